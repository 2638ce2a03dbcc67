#!/usr/bin/env bash
# Builds and runs every test, in four legs: Debian 12 with warnings as errors; the same under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets built with clang and each run for
# a fixed number of inputs from its committed seeds; Debian 13 in a throw-away system; Windows under Wine.
# The Debian 12 and Windows legs also build their release files a second time and compare them with
# those their tests built (scripts/reproducible.sh).
# Installs what is missing first. Fails on any failing test, sanitizer report or compiler warning.
#
# The legs run side by side: their compile steps take turns at the processors (one at a time, each
# with all of them), while the tests of a leg that is built run beside the next leg's compiling, and
# making the Debian 13 system (mostly downloading) runs from the start. The builds go in the order of
# the legs below, longest tests first, skipping a leg that is not ready to build yet; then the small fuzz
# build, then the second builds. Each line a leg prints starts
# with its name; the whole log of each leg is in build/logs/. A table of each step's time comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/lib/legs.sh

started=$SECONDS
scripts/deps.sh test windows release fuzz
installed=$SECONDS

mkdir -p build/logs
export KESTRAV_TIMES=$root/build/logs/times KESTRAV_BUILD_QUEUE=$root/build/logs/build-queue
: >"$KESTRAV_TIMES"
rm -rf "$KESTRAV_BUILD_QUEUE"
mkdir -p "$KESTRAV_BUILD_QUEUE"
leg_record setup "installing packages" $((installed - started))

# One compiler cache per leg, so each leg's hit rate is its own. Paths relative to the clone, so that
# another clone of the same sources finds its objects cached; the precompiled headers need the
# sloppiness (they are checked by their contents instead). Each hit hashes the precompiled header again,
# some hundred megabytes, unless the inode cache keeps its hash from one file to the next.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kestrav
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_MAXSIZE=2G \
    CCACHE_INODECACHE=1
jobs=$(nproc)
# The time the release files carry, in both builds the reproducibility test compares.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)}
export SOURCE_DATE_EPOCH

# again KIND FIRST_DIR PATTERN... -- TEST...: runs TEST... while scripts/reproducible.sh builds KIND's
# release files a second time (its compile taking a turn after the first builds), then compares them with
# those TEST... made in FIRST_DIR.
again() {
    local kind=$1 first=$2 patterns=() status=0 again_status=0 pid
    shift 2
    while [ "$1" != -- ]; do patterns+=("$1"); shift; done
    shift
    scripts/reproducible.sh "$kind" "build/reproducible/$kind-out" &
    pid=$!
    "$@" || status=$?
    # The second build may wait for the first (scripts/reproducible.sh); one that never came, because the
    # leg failed before compiling, must not keep it waiting for a leg that waits for it.
    touch "$KESTRAV_BUILD_QUEUE/$KESTRAV_LEG.ended"
    wait "$pid" || again_status=$?
    if [ "$again_status" -eq 0 ]; then
        leg_step "$KESTRAV_LEG" "comparing two builds" \
            scripts/reproducible.sh compare "$first" "build/reproducible/$kind-out" "${patterns[@]}" || status=1
    else
        echo "FAIL: the second build of the $kind release files failed" >&2
        status=1
    fi
    return "$status"
}

# linux_build LEG DIR CMAKE_ARGS...: configures and builds DIR with warnings as errors.
# A leg function runs with errexit off (its caller tests its status), so a failed build is returned,
# lest the tests of an earlier build run and pass.
linux_build() {
    local leg=$1 dir=$2 from=$SECONDS status=0
    shift 2
    export CCACHE_DIR=$cache/ccache/$leg
    ccache --zero-stats >/dev/null
    # Configuring in the same turn, so that the leg is ready for its turn from the start.
    compiling bash -c 'cmake -S . -B "$0" -G Ninja -DKESTRAV_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${@:2}" &&
                       cmake --build "$0" -j "$1"' "$dir" "$jobs" "$@" || status=$?
    leg_record "$leg" build $((SECONDS - from - LEG_WAITED)) "$(ccache_rate)"
    return "$status"
}

leg_debian12() {
    echo "==> Building and testing (build/test)"
    linux_build debian12 build/test "${TEST_BUILD[@]}" || return
    # The package test builds the Debian package as root only; then so does the reproducibility test.
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: the Debian package is built twice and compared only as root, as the package test builds it"
        leg_step debian12 tests ctest --test-dir build/test --output-on-failure -j "$jobs"
        return
    fi
    again debian build/test/e2e-work/package_deb/source '*.deb' -- \
        leg_step debian12 tests ctest --test-dir build/test --output-on-failure -j "$jobs"
}

leg_sanitizers() {
    local status=0
    echo "==> Building and testing under AddressSanitizer + UndefinedBehaviorSanitizer (build/asan)"
    # Line tables only here too (scripts/lib/legs.sh).
    linux_build sanitizers build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKESTRAV_SANITIZE=ON || return
    # intercept_tls_get_addr=0: the leak checker of GCC 12's sanitizer runtime takes some malloc'd
    # blocks for an old glibc's dynamic-TLS header and, about one exit in two, its tracer crashes
    # on the bogus range ("Tracer caught signal 11") after every test case has passed. These options
    # are the tests' only: the fuzz targets run as fuzz/run.sh runs them anywhere.
    # The sanitizer build has no end-to-end, package, CUPS or soak tests (see tests/CMakeLists.txt).
    leg_step sanitizers tests env ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:intercept_tls_get_addr=0" \
        LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE "e2e|package|cups|soak" || status=$?
    # The code that reads outside input, also under inputs nobody wrote: the fuzz targets, each for a
    # fixed number of inputs from its committed seeds (a few seconds each), with a compile turn of their own.
    echo "==> Building the fuzz targets with clang and running each from its seeds (build/fuzz)"
    fuzz/run.sh --build build/fuzz --runs 10000 || status=$?
    return "$status"
}

leg_debian13() {
    echo "==> Debian 13 (trixie): building and testing in a throw-away system"
    scripts/other-release.sh trixie
}

leg_windows() {
    echo "==> Building for Windows and testing under Wine (build/windows)"
    again windows build/windows/setup 'KestravFinancialAstrology-*-setup.exe' 'KestravFinancialAstrology-*-portable.zip' -- \
        scripts/windows.sh
}

# Every process a leg started, deepest first.
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}
legs=(debian12 debian13 windows sanitizers)
pids=()
declare -A pid_of
stop_legs() {
    local pid
    for pid in "${pids[@]}"; do
        # TERM first, so that the Debian 13 leg removes its system; whatever is left goes after it.
        kill -TERM "$pid" $(descendants "$pid") 2>/dev/null || true
    done
    sleep 15 &
    wait $! 2>/dev/null || true
    for pid in "${pids[@]}"; do
        kill -KILL $(descendants "$pid") "$pid" 2>/dev/null || true
    done
}
trap 'trap - INT TERM; echo "==> Interrupted: stopping every leg" >&2; stop_legs; exit 130' INT TERM

for leg in "${legs[@]}"; do
    (
        set -euo pipefail
        export KESTRAV_LEG=$leg
        from=$SECONDS
        status=0
        "leg_$leg" || status=$?
        # A leg waiting for another's build learns here that it will not come.
        touch "$KESTRAV_BUILD_QUEUE/$leg.ended"
        leg_record "$leg" "whole leg" $((SECONDS - from)) "$([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)")"
        exit "$status"
    ) > >(sed -u "s/^/[$leg] /" | tee "build/logs/$leg.log") 2>&1 &
    pids+=($!)
    pid_of[$leg]=$!
done

# Hands the processors to one build at a time: the first leg in order that is ready to build, once the
# build before it has ended (or its leg has); then the sanitizer leg's fuzz build (sanitizers-fuzz, fuzz/run.sh),
# the shortest of the rest, so that those behind it wait least; a leg's second build (LEG-again) after every
# other. A turn's leg is its name up to the first "-".
queue=$KESTRAV_BUILD_QUEUE
turns=("${legs[@]}" sanitizers-fuzz "${legs[@]/%/-again}")
schedule_builds() {
    local turn current="" running
    while :; do
        if [ -n "$current" ] && { [ -e "$queue/$current.built" ] || ! kill -0 "${pid_of[${current%%-*}]}" 2>/dev/null; }; then
            current=""
        fi
        running=0
        for turn in "${turns[@]}"; do
            kill -0 "${pid_of[${turn%%-*}]}" 2>/dev/null && running=1
            if [ -z "$current" ] && [ -e "$queue/$turn.ready" ] && [ ! -e "$queue/$turn.go" ]; then
                touch "$queue/$turn.go"
                current=$turn
            fi
        done
        [ "$running" -eq 1 ] || return 0
        sleep 1
    done
}
schedule_builds &
pids+=($!)

failed=()
for i in "${!legs[@]}"; do
    wait "${pids[i]}" || failed+=("${legs[i]}")
done
sleep 1 # the last lines of each leg's log

echo
echo "==> Where the time went (build/logs/times)"
awk -F'\t' '{ printf "  %-11s %-26s %6d s  %s\n", $1, $2, $3, $4 }' "$KESTRAV_TIMES"
printf '  %-11s %-26s %6d s\n' all "wall time" $((SECONDS - started))
if [ ${#failed[@]} -gt 0 ]; then
    echo "==> FAILED: ${failed[*]} (the whole logs are in build/logs/)" >&2
    exit 1
fi
echo "==> All tests passed."
