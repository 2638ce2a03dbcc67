#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one from its committed seeds (fuzz/corpus/<target>).
# Usage: fuzz/run.sh [--build DIR] <seconds> [target...]      each target for that many seconds
#        fuzz/run.sh [--build DIR] --runs <count> [target...]  each target for that many inputs
# Targets: reading_file scrambler referral; DIR: build-fuzz unless given.
# A timed run keeps the inputs it learns in DIR/corpus/<target>, for the next run to start from. A counted
# run (the test command's sanitizer leg) starts from the committed seeds alone and keeps nothing, so that
# each run does the same amount of work on any machine. Crashes go to DIR/findings/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/lib/legs.sh

usage="usage: fuzz/run.sh [--build DIR] <seconds> | --runs <count> [target...]"
build="build-fuzz"
if [ "${1:-}" = --build ]; then
    build=${2:?$usage}
    shift 2
fi
seconds="" runs=""
if [ "${1:-}" = --runs ]; then
    runs=${2:?$usage}
    shift 2
else
    seconds=${1:?$usage}
    shift
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(reading_file scrambler referral)
fi
# The step times go in the test command's table under the leg that runs this.
leg=${KESTRAV_LEG:-fuzz}

scripts/deps.sh fuzz

launcher=""
if command -v ccache >/dev/null; then
    launcher=ccache
    # A compiler cache of its own, as each leg of the test command has (see scripts/test.sh).
    export CCACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/kestrav/ccache/fuzz CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_MAXSIZE=2G CCACHE_INODECACHE=1
    ccache --zero-stats >/dev/null
fi

# The instrumentation and the sanitizers come with KESTRAV_FUZZ (CMakeLists.txt), for every file alike.
# In the test command this build takes a turn of its own (scripts/test.sh).
echo "==> Building the fuzz targets with clang ($build)"
export KESTRAV_TURN=$leg-fuzz
built=$SECONDS
status=0
compiling bash -c 'cmake -S . -B "$0" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
                       -DKESTRAV_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER_LAUNCHER="$2" >/dev/null &&
                   cmake --build "$0" -j "$1" --target "${@:3}"' \
    "$build" "$(nproc)" "$launcher" "${targets[@]/#/fuzz_}" || status=$?
leg_record "$leg" "fuzz build" $((SECONDS - built - LEG_WAITED)) "${launcher:+$(ccache_rate)}"
[ "$status" -eq 0 ] || exit "$status"

# A stack trace with each runtime error, as the sanitizers give for the others.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# run_target TARGET: one target's run; its whole output goes to DIR/fuzz_TARGET.log.
run_target() {
    local target=$1 corpus findings=$build/findings/$1 log=$build/fuzz_$1.log limit
    if [ -n "$runs" ]; then
        # New inputs are written into the first folder: a fresh one, never the committed seeds. A fixed
        # random seed keeps the inputs tried close from one run to the next.
        corpus=$build/runs/$target
        rm -rf "$corpus"
        limit=(-runs="$runs" -seed=1)
        echo "==> fuzz_$target for $runs runs"
    else
        corpus=$build/corpus/$target
        limit=(-max_total_time="$seconds")
        echo "==> fuzz_$target for ${seconds}s"
    fi
    mkdir -p "$corpus" "$findings"
    if "$build/fuzz/fuzz_$target" "${limit[@]}" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E "^stat::number_of_executed_units|^stat::new_units_added|^Done" "$log" | sed 's/^/    /' || true
        return 0
    fi
    if ! grep -q "^INFO: Seed:" "$log"; then
        echo "FAIL: fuzz_$target ended before fuzzing began (the whole output is in $log):" >&2
        tail -n 20 "$log" | sed 's/^/    /' >&2
        return 1
    fi
    # The report, from its first line (a sanitizer's, a failed check's or libFuzzer's own) to its summary,
    # and where the input that did it went.
    echo "FAIL: fuzz_$target found a problem; the input is in $findings, the whole output in $log:" >&2
    awk '!from && /ERROR|runtime error:|^property broken:/ { from = 1 }
         from && !to { print } from && /^SUMMARY:/ { to = 1 }
         /Test unit written to/ { print }' "$log" | head -n 80 | sed 's/^/    /' >&2
    return 1
}

run_all() {
    local target status=0
    for target in "${targets[@]}"; do
        run_target "$target" || status=1
    done
    return "$status"
}
leg_step "$leg" "fuzz runs" run_all
