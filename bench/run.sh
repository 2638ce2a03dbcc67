#!/usr/bin/env bash
# Runs every benchmark and prints a table of the program's figures against bare Qt baselines measured
# in the same run (medians, the two sides alternating). Usage: bench/run.sh [runs]   (default 21)
# Runs on the offscreen platform with its own HOME and XDG folders; the table is also left in
# build-bench/results.md.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
build=build-bench
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "==> Building (Release) in $build" >&2
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAV_BENCH=ON \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --target kestrav-financial-astrology bench_bare_window kestrav_bench_probe bench_launch \
    bench_window_times bench_session_memory >&2

program="$PWD/$build/kestrav-financial-astrology"
bare="$PWD/$build/bench/bench_bare_window"
probe="$PWD/$build/bench/libkestrav_bench_probe.so"
launch="$PWD/$build/bench/bench_launch"

home=$(mktemp -d /tmp/kestrav-bench-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/cache" "$home/data" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS || true

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g) ? "met" : "MISSED" }'; }

# The program leaves its lock behind when the probe ends it; a real start finds none.
start_program() { rm -f "$home/run/"*.lock; KESTRAV_BENCH_WINDOW=frmMain "$launch" "$probe" "$program"; }
start_bare() { KESTRAV_BENCH_WINDOW= "$launch" "$probe" "$bare"; }

echo "==> Start-up and memory: $runs runs each, alternating" >&2
# One of each first, not counted: the first start writes the reminder date, caches warm up.
start_program >/dev/null
start_bare >/dev/null
: >"$home/start-a"; : >"$home/start-b"; : >"$home/mem-a"; : >"$home/mem-b"
for ((i = 0; i < runs; i++)); do
    start_program | awk '{ print $1 }' >>"$home/start-a"
    start_bare | tee -a "$home/mem-b" | awk '{ print $1 }' >>"$home/start-b"
    "$build/bench/bench_session_memory" >>"$home/mem-a"
done
start_a=$(median <"$home/start-a")
start_b=$(median <"$home/start-b")
mem_a=$(median <"$home/mem-a")
mem_b=$(awk '{ print $2 }' "$home/mem-b" | median)

echo "==> Window openings: $runs runs each, alternating" >&2
"$build/bench/bench_window_times" "$runs" >"$home/windows"
read -r _ proceed_a proceed_b _ < <(grep '^proceed' "$home/windows")
read -r _ report_a report_b _ < <(grep '^report' "$home/windows")

instr_a="n/a"; instr_b="n/a"; instr_ratio="n/a"
if command -v valgrind >/dev/null; then
    echo "==> Start-up instructions under callgrind" >&2
    run_counted() {
        local out="$home/callgrind.out"
        rm -f "$out" "$home/run/"*.lock
        KESTRAV_BENCH_OUT=/dev/null LD_PRELOAD="$probe" valgrind --tool=callgrind --callgrind-out-file="$out" \
            "$@" >/dev/null 2>&1 || true
        awk '/^summary:|^totals:/ { print $2; exit }' "$out"
    }
    instr_a=$(KESTRAV_BENCH_WINDOW=frmMain run_counted "$program")
    instr_b=$(KESTRAV_BENCH_WINDOW= run_counted "$bare")
    instr_ratio=$(ratio "$instr_a" "$instr_b")
fi

r_start=$(ratio "$start_a" "$start_b")
r_proceed=$(ratio "$proceed_a" "$proceed_b")
r_report=$(ratio "$report_a" "$report_b")
r_mem=$(ratio "$mem_a" "$mem_b")

{
    echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC'); machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo); Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6); platform offscreen; medians of $runs runs"
    echo
    echo "| Figure | Program | Baseline | Ratio | Goal |"
    echo "|---|---|---|---|---|"
    echo "| Process start until the birth-details window is shown and painted | $start_a ms | $start_b ms (bare window program) | $r_start× | ≤ 1.3×: $(verdict "$r_start" 1.3) |"
    echo "| Proceed until the result window is shown and painted | $proceed_a ms | $proceed_b ms (empty QMainWindow) | $r_proceed× | ≤ 3×: $(verdict "$r_proceed" 3) |"
    echo "| Report window open (hook, 26 sections, link detection, shown) | $report_a ms | $report_b ms (QTextEdit, setPlainText) | $r_report× | ≤ 3×: $(verdict "$r_report" 3) |"
    echo "| Peak resident memory after a full reading and a report | $((mem_a / 1024)) MiB ($mem_a KiB) | $((mem_b / 1024)) MiB ($mem_b KiB) (bare window program) | $r_mem× | ≤ 1.25×: $(verdict "$r_mem" 1.25) |"
    echo "| Start-up instructions (callgrind, to the first painted window) | $instr_a | $instr_b (bare window program) | $instr_ratio× | watched for growth |"
} | tee "$build/results.md"
