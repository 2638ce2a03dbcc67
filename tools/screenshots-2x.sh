#!/usr/bin/env bash
# Takes the windows' pictures on a screen scaled by 2 (Qt's offscreen platform, QT_SCALE_FACTOR=2),
# one PNG per window in screen pixels, into docs/screenshots/2x/. They come from the scaling test,
# which checks on the way that no text is cut. Usage: tools/screenshots-2x.sh [BUILD_DIR]
# (default: build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir=$(realpath -m "${1:-build/test}")
out="$root/docs/screenshots/2x"

if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" --target test_scaling
mkdir -p "$out"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 KESTRAV_SCREENSHOT_DIR="$out" \
    "$build_dir/tests/windows/test_scaling" noTextCut >/dev/null
ls "$out"/*.png | sed "s|^$root/|wrote |"
