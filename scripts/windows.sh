#!/usr/bin/env bash
# Builds the program and its tests for 64-bit Windows with MinGW-w64 against the prebuilt Qt beside the
# repository (../shared/windows), then runs the tests under Wine in a Wine prefix made afresh in the build folder.
# Usage: scripts/windows.sh [--build-only | --program-only]
#   --program-only  builds only the program the setup ships (scripts/reproducible.sh builds it a second time,
#                   with its own compiler cache folder in KESTRAV_CCACHE_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/lib/legs.sh

scripts/deps.sh windows

qt_archive=${KESTRAV_QT_MINGW_ARCHIVE:-$root/../shared/windows/qt6-mingw-6.4.2.tar.xz}
build=$root/build/windows
qt_dir=$build/qt6-mingw
prefix=$build/wine-prefix
jobs=$(nproc)

# Unpack Qt only when this version is not there yet: unpacking takes time and the archive never changes.
qt_version=$(basename "$qt_archive" .tar.xz)
stamp=$qt_dir/.unpacked-from-$qt_version
unpack_qt() {
    echo "==> Unpacking $qt_archive into $build"
    rm -rf "$qt_dir"
    mkdir -p "$build"
    tar -C "$build" -xf "$qt_archive"
    touch "$stamp"
}
if [ ! -e "$stamp" ]; then
    leg_step windows "unpacking Qt" unpack_qt
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_DIR=${KESTRAV_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrav/ccache/windows} CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_MAXSIZE=2G CCACHE_INODECACHE=1
    ccache --zero-stats >/dev/null
fi

# No debug information: nothing reads it under Wine, and it is most of the compiler's work for Windows.
# The program built here is also the one the setup ships.
echo "==> Configuring and building for Windows (build/windows)"
built=$SECONDS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DKESTRAV_WERROR=ON "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_dir/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-test.sh;$qt_dir;$prefix"
targets=()
[ "${1:-}" != --program-only ] || targets=(--target kestrav-financial-astrology)
compiling cmake --build "$build" -j "$jobs" "${targets[@]}"
leg_record windows "build${targets:+ of the program}" $((SECONDS - built - LEG_WAITED)) "$(command -v ccache >/dev/null && ccache_rate)"
# The Debian 13 leg runs the UI Automation test on these programs under its own Wine, once they are there.
[ -n "${targets:-}" ] || [ -z "${KESTRAV_BUILD_QUEUE:-}" ] || touch "$KESTRAV_BUILD_QUEUE/windows.programs-built"

if [ "${1:-}" = --build-only ] || [ "${1:-}" = --program-only ]; then
    exit 0
fi

. scripts/lib/wine.sh
make_prefix() {
    echo "==> Making a fresh Wine prefix ($prefix)"
    rm -rf "$prefix"
    WINEPREFIX=$prefix wine_run wineboot --init
    WINEPREFIX=$prefix "$WINESERVER" --wait
}
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
leg_step windows "Wine prefix" make_prefix

echo "==> Testing under Wine"
# The unit tests share that prefix: its keeper holds its server up from one test program to the next.
# The server may be gone by itself already once the keeper has ended; that is no failure.
trap 'WINEPREFIX=$prefix wine_let_down; WINEPREFIX=$prefix "$WINESERVER" --kill 2>/dev/null || true' EXIT
WINEPREFIX=$prefix wine_keep_up "$build/wine-keeper"
status=0
leg_step windows tests ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
exit "$status"
