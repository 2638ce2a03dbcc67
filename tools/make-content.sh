#!/bin/sh
# Builds the picture generator and redraws the sign pictures and icons into the source tree.
# BUILD_DIR picks the build folder (default: build-tools next to the sources).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-tools}

cmake -S "$root" -B "$build" -G Ninja -DKESTRAV_TOOLS=ON >/dev/null
cmake --build "$build" --target make_sign_pictures

regular=$(fc-match -f '%{file}' 'DejaVu Sans:style=Book')
QT_QPA_PLATFORM=offscreen "$build/tools/make_sign_pictures" "$root" "$regular"
echo "Pictures and icons written under $root/src/content and $root/packaging/icons"
