#!/usr/bin/env bash
# The Windows program as UI Automation hands it to a screen reader: the keyboard walk of
# tests/support/keyboard-walk.txt, key by key, with our own UIA client (uia_probe.exe) saying after each
# key which control has the keyboard focus, and holding each window against its table (names, control
# types, values, whether a control takes the focus, is enabled, is read-only) where the walk says. The same
# walk runs on the Linux widgets (test_keyboard_walk), so the two systems go the same way.
# Under Wine 8.0 the first step below the program's window never returns, and leaves the program waiting
# for ever (see mta_twin.cpp). Given a twin (the same program with its UI thread in COM's multithreaded
# apartment), the probe shows that on the program's first window; the program is then ended and the twin
# taken through the same keys instead, its windows held against their tables (the focus is the program's
# own, and not held on the twin). Where the step returns (Wine 10), the program itself is walked; without a
# twin, a program that blocks the walk fails the test.
# Usage: uia.sh PROGRAM.exe QT_DIR BUILD_DIR PROBE.exe [TWIN.exe]
set -euo pipefail
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
QT_DIR=$(cd "$2" && pwd)
UIA_PROBE=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
TWIN=""
[ -n "${5:-}" ] && TWIN=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
WALK=$(cd "$(dirname "$0")/../support" && pwd)/keyboard-walk.txt
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
wine_session uia "$3"
wine_use_qt "$QT_DIR"
log "$("$WINE" --version 2>/dev/null || echo "Wine of unknown version")"

status=0
uia_walk "$APP" "$WALK" || status=$?
if [ "$status" -eq 2 ]; then
    [ -n "$TWIN" ] || fail "the program waits for ever on the walk, and there is no twin to read instead"
    log "the program waits for ever on the walk; it is ended, and its twin walked instead"
    uia_stop
    kill "$APP_PID"
    wait_until 20 "the waiting program to end" not_running "$APP_PID"
    wait_until 20 "its window to go" no_program_window
    UIA_FAILED=()
    status=0
    uia_walk "$TWIN" "$WALK" twin || status=$?
    [ "$status" -eq 0 ] || fail "the twin too waits for ever on the walk"
fi
[ ${#UIA_FAILED[@]} -eq 0 ] || fail "the UI Automation walk does not hold at: $(printf '\n  %s' "${UIA_FAILED[@]}")"
log "passed; the probe's answers in $WORK/uia-probe.txt, screenshots in $SHOTS"
