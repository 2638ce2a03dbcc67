#!/usr/bin/env bash
# Takes the README's screenshots, one PNG per window.
#   tools/screenshots.sh [BUILD_DIR]        from the real program on a private X server, into
#                                           docs/screenshots/ (default BUILD_DIR: build/release)
#   tools/screenshots.sh --2x [BUILD_DIR]   on a screen scaled by 2 (Qt's offscreen platform,
#                                           QT_SCALE_FACTOR=2), in screen pixels, into docs/screenshots/2x/;
#                                           they come from the scaling test, which checks on the way that
#                                           no text is cut (default BUILD_DIR: build/test)
#   tools/screenshots.sh --language LANGUAGE [BUILD_DIR]
#                                           every window in that language (de, es), at 1x into
#                                           docs/screenshots/LANGUAGE/ and at 2x into .../LANGUAGE/2x/, from
#                                           the scaling test in that language (default BUILD_DIR: build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
twice=false
if [ "${1:-}" = --language ]; then
    language=${2:?usage: $0 --language LANGUAGE [BUILD_DIR]}
    build_dir=$(realpath -m "${3:-build/test}")
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build_dir" --target test_scaling
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    for factor in 1 2; do
        out="$root/docs/screenshots/$language"
        [ "$factor" = 1 ] || out="$out/${factor}x"
        mkdir -p "$out"
        XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor KESTRAV_LANGUAGE=$language \
            KESTRAV_SCREENSHOT_DIR="$out" "$build_dir/tests/windows/test_scaling" noTextCut >/dev/null
        ls "$out"/*.png | sed "s|^$root/|wrote |"
    done
    exit 0
fi
if [ "${1:-}" = --2x ]; then
    twice=true
    shift
    build_dir=$(realpath -m "${1:-build/test}")
    out="$root/docs/screenshots/2x"
    configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    target=test_scaling
else
    build_dir=$(realpath -m "${1:-build/release}")
    out="$root/docs/screenshots"
    configure=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
    target=kestrav-financial-astrology
fi

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja "${configure[@]}"
fi
cmake --build "$build_dir" --target "$target"
mkdir -p "$out"

if $twice; then
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 KESTRAV_SCREENSHOT_DIR="$out" \
        "$build_dir/tests/windows/test_scaling" noTextCut >/dev/null
    ls "$out"/*.png | sed "s|^$root/|wrote |"
    exit 0
fi

APP="$build_dir/kestrav-financial-astrology"
source "$root/tests/e2e/lib.sh"
e2e_start screenshots "$build_dir"

# keep NAME: copies the last screenshot into the docs folder under NAME.
keep() { cp "$LAST_SHOT" "$out/$1.png"; echo "wrote docs/screenshots/$1.png"; }

app_start
wait_until 20 "the birth-details window" main_window
wait_until 10 "the birth-details window to take the focus" main_active
choose_birth_details "Ada Lovelace" December 10 1915
shot_window birth-details "push button" "Get My Financial Astrology Reading" && keep birth-details
keys alt+g
expect_sign Sagittarius
shot_window result "page tab" "Sun Sign Profile" && keep result-sun-sign
a11y_click "page tab" "Financial Profile"
wait_until 10 "the Financial Profile tab" tab_selected "Financial Profile"
shot_window result "page tab" "Sun Sign Profile" && keep result-financial

wait_until 10 "the result window to take the focus" result_active
keys alt+p
wait_until 20 "the report window" a11y_window "push button" "Save"
shot_window report "push button" "Save" && keep report
keys Escape
wait_until 10 "the report window to close" not_shown a11y_window "push button" "Save"

wait_until 10 "the result window to take the focus" result_active
keys alt+h
wait_until 10 "the Help menu" a11y_has "menu item" "About Software"
keys a
wait_until 20 "the about window" a11y_window "push button" "OK"
shot_window about "push button" "OK" && keep about
a11y_click "push button" "OK"
wait_until 10 "the about window to close" not_shown a11y_window "push button" "OK"

wait_until 10 "the result window to take the focus" result_active
keys alt+x
wait_until 20 "the exit screen" exit_screen
shot_window exit-screen "push button" "Refer A Friend Now" && keep exit-screen
a11y_click "push button" "Exit"
app_wait_exit 20
