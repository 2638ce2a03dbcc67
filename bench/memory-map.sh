#!/usr/bin/env bash
# Where the start-up memory goes: the resident memory of each mapping (library, font file, heap,
# anonymous) when the birth-details window has been painted, against the one-label floor and the
# same-widgets copy at their first paint. Run after bench/run.sh has built build-bench.
# Usage: bench/memory-map.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$PWD/build-bench/bench"
probe="$bin/libkestrav_bench_probe.so"
work=$(mktemp -d /tmp/kestrav-bench-maps.XXXXXX)
run=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)/kestrav-bench-run.XXXXXX")
trap 'rm -rf "$work" "$run"' EXIT
mkdir -p "$work/config"
chmod 700 "$run"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen

"$bin/bench_capture" "$work/frmMain.layout"
snapshot() { # <name> <window> <program...>
    local name=$1 window=$2
    shift 2
    rm -f "$run/"*.lock
    KESTRAV_BENCH_SMAPS="$work/$name" KESTRAV_BENCH_WINDOW="$window" "$bin/bench_launch" "$probe" "$@" >/dev/null
}
snapshot program frmMain "$PWD/build-bench/kestrav-financial-astrology"
snapshot program frmMain "$PWD/build-bench/kestrav-financial-astrology" # the first start writes the reminder date
snapshot label "" "$bin/bench_one_label"
snapshot copy "" "$bin/bench_replica_window" "$work/frmMain.layout"

# Resident KiB per mapped file (anonymous mappings and the heap by their own names).
per_file() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { n = ($6 == "") ? "[anonymous]" : $6; sub(/.*\//, "", n) }
         /^Rss:/ { rss[n] += $2 }
         END { for (n in rss) print n, rss[n] }' "$1" | sort
}
per_file "$work/program" >"$work/program.rss"
per_file "$work/label" >"$work/label.rss"
per_file "$work/copy" >"$work/copy.rss"
echo "| Mapping | Program KiB | One label KiB | Program - one label | Same-widgets copy KiB |"
echo "|---|---|---|---|---|"
join -a1 -a2 -e 0 -o 0,1.2,2.2 "$work/program.rss" "$work/label.rss" | join -a1 -e 0 -o 0,1.2,1.3,2.2 - "$work/copy.rss" |
    awk '{ d = $2 - $3; if (d >= 32 || d <= -32) print d, $0 }' | sort -rn |
    awk '{ printf "| %s | %d | %d | %+d | %d |\n", $2, $3, $4, $1, $5 }'
total() { awk '{ t += $2 } END { print t }' "$work/$1.rss"; }
echo
echo "Totals: program $(total program) KiB, one label $(total label) KiB, same-widgets copy $(total copy) KiB."
