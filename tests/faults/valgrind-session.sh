#!/usr/bin/env bash
# Runs a full session (tests/faults/test_fault_session) under valgrind memcheck and fails on a definite
# leak or a memory error whose stack passes through the program's own code (src/). Leaks and errors
# wholly inside Qt, fontconfig and other system libraries are listed but not counted.
# Usage: valgrind-session.sh <test_fault_session executable>
set -euo pipefail

program=${1:?usage: valgrind-session.sh <test program>}
src="$(cd "$(dirname "$0")/../../src" && pwd)"
log=$(mktemp /tmp/kestrav-valgrind.XXXXXX)
trap 'rm -f "$log" "$log.ours"' EXIT

# Frames in our code: with debug information valgrind names the source file, "(frmMain.cpp:75)";
# without, the binary our libraries are linked into, "(in /path/to/test_fault_session)".
names=$(cd "$src" && find . -name '*.cpp' -o -name '*.h' | sed 's#.*/##; s#[.]#[.]#g' | sort -u | paste -sd'|' -)
binary=$(readlink -f "$program" | sed 's#[.+*?(){}|$]#[&]#g')
ours="[(]($names):[0-9]+[)]|[(]in $binary[)]"

status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --num-callers=40 --track-origins=no --log-file="$log" "$program" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the session itself failed under valgrind (exit $status):"
    cat "$log"
    exit 1
fi

# Each report is a block of "==pid== " lines ending at an empty one.
awk -v ours="$ours" '
    { sub(/^==[0-9]+== ?/, "") }
    /^$/ {
        if (block != "" && counted(block) && block ~ ours) { print block; found++ }
        block = ""; next
    }
    { block = block $0 "\n" }
    function counted(b) {
        return b ~ /definitely lost in/ ||
               b ~ /^(Invalid (read|write|free)|Mismatched free|Conditional jump|Use of uninitialised)/ ||
               b ~ /^(Syscall param|Source and destination overlap)/
    }
    END { exit found ? 1 : 0 }
' "$log" >"$log.ours" || true

summary=$(grep -E "definitely lost:|ERROR SUMMARY" "$log" | sed 's/^==[0-9]*== /    /')
if [ -s "$log.ours" ]; then
    echo "valgrind found problems in the program's own code:"
    cat "$log.ours"
    echo "$summary"
    exit 1
fi
echo "valgrind: nothing from src/ (whole process, including system libraries):"
echo "$summary"
