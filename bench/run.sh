#!/usr/bin/env bash
# Runs every benchmark and prints the program's figures against bare Qt floors measured in the same
# run (medians, the sides alternating), then instruction counts under callgrind when valgrind is
# installed. Usage: bench/run.sh [runs]   (default 21)
# Runs on the offscreen platform with its own HOME and XDG folders; the tables are also left in
# build-bench/results.md.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
link_runs=7
build=build-bench
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "==> Building (Release) in $build" >&2
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRAV_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target kestrav-financial-astrology bench_one_label bench_bare_window \
    bench_replica_window bench_capture kestrav_bench_probe bench_launch bench_window_times \
    bench_session_memory bench_text_paths >&2

program="$PWD/$build/kestrav-financial-astrology"
bin="$PWD/$build/bench"
probe="$bin/libkestrav_bench_probe.so"

home=$(mktemp -d /tmp/kestrav-bench-home.XXXXXX)
# The runtime folder (the single-instance lock) on a tmpfs, as a desktop session's /run/user/<uid> is:
# QLockFile syncs the lock to disk, which on a disk-backed folder costs milliseconds at every start.
run=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)/kestrav-bench-run.XXXXXX")
trap 'rm -rf "$home" "$run"' EXIT
mkdir -p "$home/config" "$home/cache" "$home/data" "$home/counts"
chmod 700 "$run"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS || true

# Median of column $1 of the lines on standard input.
median() {
    awk -v c="${1:-1}" '{ print $c }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g) ? "met" : "MISSED" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

# The program leaves its lock behind when the probe ends it; a real start finds none.
start_program() { rm -f "$run/"*.lock; KESTRAV_BENCH_WINDOW=frmMain "$bin/bench_launch" "$probe" "$program"; }
start_label() { KESTRAV_BENCH_WINDOW= "$bin/bench_launch" "$probe" "$bin/bench_one_label"; }
start_copy() { KESTRAV_BENCH_WINDOW= "$bin/bench_launch" "$probe" "$bin/bench_replica_window" "$home/frmMain.layout"; }
start_bare() { KESTRAV_BENCH_WINDOW= "$bin/bench_launch" "$probe" "$bin/bench_bare_window"; }

echo "==> Start-up and memory: $runs runs of each, alternating" >&2
# The same-widgets copy of the birth-details window is read off the real window first.
"$bin/bench_capture" "$home/frmMain.layout"
# One of each first, not counted: the first start writes the reminder date, caches warm up.
start_program >/dev/null
start_label >/dev/null
start_copy >/dev/null
start_bare >/dev/null
for side in program label copy bare session; do : >"$home/start-$side"; done
for ((i = 0; i < runs; i++)); do
    start_program >>"$home/start-program"
    start_label >>"$home/start-label"
    start_copy >>"$home/start-copy"
    start_bare >>"$home/start-bare"
    "$bin/bench_session_memory" >>"$home/start-session"
done
for side in program label copy bare; do
    declare "start_${side}_ms=$(median 1 <"$home/start-$side")"
    declare "start_${side}_kb=$(median 2 <"$home/start-$side")"
    declare "start_${side}_cpu=$(median 3 <"$home/start-$side")"
done
session_kb=$(median 1 <"$home/start-session")

echo "==> Window openings: $runs runs of each, alternating; link marking: $link_runs" >&2
"$bin/bench_window_times" "$runs" "$link_runs" >"$home/windows"
read -r _ _ proceed_a proceed_b proceed_c proceed_a_cpu proceed_b_cpu proceed_c_cpu < <(grep '^proceed' "$home/windows")
read -r _ _ report_a report_b report_c report_a_cpu report_b_cpu report_c_cpu < <(grep '^report' "$home/windows")

echo "==> Text paths (CPU time)" >&2
"$bin/bench_text_paths" >"$home/text"

counted=no
if command -v valgrind >/dev/null; then
    counted=yes
    echo "==> Instructions under callgrind" >&2
    # Start-up: the whole process until its first painted window.
    count_start() {
        local out="$home/counts/start.out"
        rm -f "$out" "$run/"*.lock
        KESTRAV_BENCH_OUT=/dev/null LD_PRELOAD="$probe" valgrind --tool=callgrind --callgrind-out-file="$out" \
            "$@" >/dev/null 2>&1 || true
        awk '/^summary:|^totals:/ { print $2; exit }' "$out"
    }
    instr_program=$(KESTRAV_BENCH_WINDOW=frmMain count_start "$program")
    instr_label=$(KESTRAV_BENCH_WINDOW= count_start "$bin/bench_one_label")
    instr_copy=$(KESTRAV_BENCH_WINDOW= count_start "$bin/bench_replica_window" "$home/frmMain.layout")
    # Windows and text paths: one counted call per case, dumped under its label.
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect=bench_measured_opening \
        --callgrind-out-file="$home/counts/window.out" "$bin/bench_window_times" --count >/dev/null 2>&1
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect=bench_measured_call \
        --callgrind-out-file="$home/counts/text.out" "$bin/bench_text_paths" --count >/dev/null 2>&1
    for f in "$home/counts/"window.out.* "$home/counts/"text.out.*; do
        awk '/^desc: Trigger: Client Request:/ { sub(/^desc: Trigger: Client Request: /, ""); label = $0 }
             /^summary:|^totals:/ { print label "|" $2; exit }' "$f"
    done >"$home/counts/labelled"
fi
count() { awk -F'|' -v l="$1" '$1 == l { print $2 }' "$home/counts/labelled" 2>/dev/null; }
millions() { awk -v n="$1" 'BEGIN { if (n == "") print "n/a"; else printf "%.1f M", n / 1e6 }'; }

r_start=$(ratio "$start_program_ms" "$start_label_ms")
r_mem=$(ratio "$start_program_kb" "$start_label_kb")
r_proceed=$(ratio "$proceed_a" "$proceed_b")
r_report=$(ratio "$report_a" "$report_b")
read -r _ _ _ links32_a links32_b _ _ < <(grep '^links 32000' "$home/windows")
r_links=$(ratio "$links32_a" "$links32_b")

{
    echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC'); machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo); load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6); platform offscreen; medians of $runs alternating runs (link marking: $link_runs)"
    echo
    echo "### Goals"
    echo
    echo "| Figure | Program | Floor | Ratio | Goal | Ratio in CPU time |"
    echo "|---|---|---|---|---|---|"
    echo "| Start until the birth-details window is shown and painted | $start_program_ms ms | $start_label_ms ms (one label of bold text in the program's font) | $r_start× | ≤ 1.15×: $(verdict "$r_start" 1.15) | $(ratio "$start_program_cpu" "$start_label_cpu")× ($start_program_cpu / $start_label_cpu ms) |"
    echo "| Peak resident memory at that moment | $(mib "$start_program_kb") ($start_program_kb KiB) | $(mib "$start_label_kb") ($start_label_kb KiB) | $r_mem× | ≤ 1.1×: $(verdict "$r_mem" 1.1) | |"
    echo "| Proceed until the result window is shown and painted | $proceed_a ms | $proceed_b ms (the same widgets and texts, no program logic) | $r_proceed× | ≤ 1.3×: $(verdict "$r_proceed" 1.3) | $(ratio "$proceed_a_cpu" "$proceed_b_cpu")× ($proceed_a_cpu / $proceed_b_cpu ms) |"
    echo "| Report window (link hook, 26 sections, links, shown and painted) | $report_a ms | $report_b ms (QTextEdit given the same rich text) | $r_report× | ≤ 1.3×: $(verdict "$r_report" 1.3) | $(ratio "$report_a_cpu" "$report_b_cpu")× ($report_a_cpu / $report_b_cpu ms) |"
    echo "| Report window, a name of 32,000 characters of web addresses | $links32_a ms | $links32_b ms (a name of plain words as long) | $r_links× | ≤ 3×: $(verdict "$r_links" 3) | see below |"
    echo
    echo "### The start-up against the same widgets"
    echo
    echo "The birth-details window's own widgets, texts, fonts and colours, read off the real window and built"
    echo "by a bare Qt program with none of the program's code (\`bench_replica_window\`):"
    echo
    echo "| | Program | Same-widgets copy | Ratio | One label |"
    echo "|---|---|---|---|---|"
    echo "| Start until painted (wall) | $start_program_ms ms | $start_copy_ms ms | $(ratio "$start_program_ms" "$start_copy_ms")× | $start_label_ms ms |"
    echo "| Start until painted (CPU) | $start_program_cpu ms | $start_copy_cpu ms | $(ratio "$start_program_cpu" "$start_copy_cpu")× | $start_label_cpu ms |"
    echo "| Peak resident memory | $start_program_kb KiB | $start_copy_kb KiB | $(ratio "$start_program_kb" "$start_copy_kb")× | $start_label_kb KiB |"
    if [ "$counted" = yes ]; then
        echo "| Instructions (callgrind) | $(millions "$instr_program") | $(millions "$instr_copy") | $(ratio "$instr_program" "$instr_copy")× | $(millions "$instr_label") ($(ratio "$instr_program" "$instr_label")× of it) |"
    fi
    echo
    echo "### Link marking against the length of the name"
    echo
    echo "| Characters | Addresses (wall) | Plain words (wall) | Ratio | Addresses (CPU) | Plain words (CPU) | Ratio (CPU) | Instructions: addresses / words |"
    echo "|---|---|---|---|---|---|---|---|"
    while read -r _ n _ a b ac bc; do
        echo "| $n | $a ms | $b ms | $(ratio "$a" "$b")× | $ac ms | $bc ms | $(ratio "$ac" "$bc")× | $(millions "$(count "links addresses $n")") / $(millions "$(count "links words $n")") |"
    done < <(grep '^links' "$home/windows")
    echo
    echo "A reading file whose name is as long, opened from the birth-details window until the result window"
    echo "is painted (decoding, the name box, the Proceed flow):"
    echo
    echo "| Characters | Addresses (wall) | Plain words (wall) | Addresses (CPU) | Plain words (CPU) |"
    echo "|---|---|---|---|---|"
    while read -r _ n _ a b ac bc; do
        echo "| $n | $a ms | $b ms | $ac ms | $bc ms |"
    done < <(grep '^open' "$home/windows")
    if [ "$counted" = yes ]; then
        echo
        echo "### Instructions of the window figures (callgrind, one opening each)"
        echo
        echo "| Figure | Program | Floor | Ratio |"
        echo "|---|---|---|---|"
        for f in proceed report; do
            a=$(count "$f program")
            b=$(count "$f floor")
            echo "| $f | $(millions "$a") | $(millions "$b") | $(ratio "$a" "$b")× |"
        done
    fi
    echo
    echo "### Paths that take outside text"
    echo
    echo "CPU time per call (median of 7 batches) and, in brackets, instructions of one call (callgrind)."
    echo
    echo "| Path | Input | 4,000 characters | 16,000 | 32,000 | 32,000 / 4,000 |"
    echo "|---|---|---|---|---|---|"
    awk '{ print $2, $3 }' "$home/text" | sort -u -k1,1 -k2,2 | while read -r path input; do
        row="| $path | $input"
        first=""
        last=""
        for n in 4000 16000 32000; do
            us=$(awk -v p="$path" -v i="$input" -v n="$n" '$2 == p && $3 == i && $4 == n { print $5 }' "$home/text")
            instr=$(count "$path $input $n")
            row="$row | $us µs ($(millions "$instr"))"
            [ -z "$first" ] && first=$instr
            last=$instr
        done
        if [ -n "$first" ] && [ "$first" != 0 ]; then
            row="$row | $(ratio "$last" "$first")× |"
        else
            row="$row | n/a |"
        fi
        echo "$row"
    done
    echo
    echo "### The old floors (footnote)"
    echo
    echo "| Figure | Program | Old floor | Ratio |"
    echo "|---|---|---|---|"
    echo "| Start until painted | $start_program_ms ms | $start_bare_ms ms (one empty window) | $(ratio "$start_program_ms" "$start_bare_ms")× |"
    echo "| Peak memory, start | $start_program_kb KiB | $start_bare_kb KiB (one empty window) | $(ratio "$start_program_kb" "$start_bare_kb")× |"
    echo "| Peak memory of a session (start, reading, report) | $session_kb KiB | $start_bare_kb KiB (one empty window) | $(ratio "$session_kb" "$start_bare_kb")× |"
    echo "| Proceed | $proceed_a ms | $proceed_c ms (empty QMainWindow) | $(ratio "$proceed_a" "$proceed_c")× |"
    echo "| Report window | $report_a ms | $report_c ms (QTextEdit, plain text) | $(ratio "$report_a" "$report_c")× |"
} | tee "$build/results.md"
