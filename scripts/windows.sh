#!/usr/bin/env bash
# Builds the program and its tests for 64-bit Windows with MinGW-w64 against the prebuilt Qt beside the
# repository (../shared/windows), then runs the tests under Wine in a Wine prefix made afresh in the build folder.
# Usage: scripts/windows.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh windows

qt_archive=${KESTRAV_QT_MINGW_ARCHIVE:-$root/../shared/windows/qt6-mingw-6.4.2.tar.xz}
build=$root/build/windows
qt_dir=$build/qt6-mingw
prefix=$build/wine-prefix
jobs=$(nproc)

# Unpack Qt only when this version is not there yet: unpacking takes time and the archive never changes.
qt_version=$(basename "$qt_archive" .tar.xz)
stamp=$qt_dir/.unpacked-from-$qt_version
if [ ! -e "$stamp" ]; then
    echo "==> Unpacking $qt_archive into $build"
    rm -rf "$qt_dir"
    mkdir -p "$build"
    tar -C "$build" -xf "$qt_archive"
    touch "$stamp"
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

echo "==> Configuring and building for Windows (build/windows)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAV_WERROR=ON "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_dir/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-test.sh;$qt_dir;$prefix"
cmake --build "$build" -j "$jobs"

if [ "${1:-}" = --build-only ]; then
    exit 0
fi

echo "==> Making a fresh Wine prefix ($prefix)"
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
WINEPREFIX=$prefix /usr/lib/wine/wine64 wineboot --init
WINEPREFIX=$prefix /usr/lib/wine/wineserver --wait

echo "==> Testing under Wine"
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
WINEPREFIX=$prefix /usr/lib/wine/wineserver --kill || true
exit "$status"
