#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds.
# Usage: fuzz/run.sh <seconds> [target...]   (targets: reading_file scrambler referral)
# New inputs go to build-fuzz/corpus/<target>; crashes to build-fuzz/findings/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh <seconds> [target...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(reading_file scrambler referral)
fi

build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKESTRAV_FUZZ=ON -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "==> fuzz_$target for ${seconds}s"
    log="$build/fuzz_$target.log"
    # The committed seeds are read but never written; what the run learns stays in the build folder.
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        status=1
        echo "    FOUND A PROBLEM: see $log and $findings"
    fi
    grep -E "^stat::number_of_executed_units|^stat::new_units_added|^Done" "$log" | sed 's/^/    /' || true
done
exit $status
