#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build
echo "==> Configuring and building in build/release"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target kestrav-financial-astrology
echo "==> Starting Kestrav Financial Astrology"
exec build/release/kestrav-financial-astrology "$@"
