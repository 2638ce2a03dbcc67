#!/usr/bin/env bash
# Builds and runs every test: once as a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then on Debian 13 in a throw-away system, then for Windows under Wine.
# Installs what is missing first. Fails on any failing test, sanitizer report or compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths relative to the clone, so that another clone of the same sources finds its objects cached.
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
jobs=$(nproc)

echo "==> Building and testing (build/test)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAV_WERROR=ON "${launcher[@]}"
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "==> Building and testing under AddressSanitizer + UndefinedBehaviorSanitizer (build/asan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRAV_SANITIZE=ON -DKESTRAV_WERROR=ON "${launcher[@]}"
cmake --build build/asan -j "$jobs"
# intercept_tls_get_addr=0: the leak checker of GCC 12's sanitizer runtime takes some malloc'd
# blocks for an old glibc's dynamic-TLS header and, about one exit in two, its tracer crashes
# on the bogus range ("Tracer caught signal 11") after every test case has passed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE "e2e|package|cups|soak"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "==> Debian 13 (trixie): building and testing in a throw-away system"
scripts/other-release.sh trixie

echo "==> Building for Windows and testing under Wine (build/windows)"
scripts/windows.sh
echo "==> All tests passed."
