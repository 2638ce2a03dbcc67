#!/usr/bin/env bash
# The Windows program's accessibility tree as UI Automation hands it to a screen reader: our own UIA
# client (uia_probe.exe) reads the birth-details window, the result window and the report window, which
# are reached by keyboard, and holds each against its table.
# Under Wine 8.0 the first step below the program's window never returns, and leaves the program waiting
# for ever (see mta_twin.cpp). The probe shows that on the program's first window and holds what it could
# read there (the window's own element); the program is then ended, and its twin, the same program with
# its UI thread in COM's multithreaded apartment, is read in full instead. Where the step returns, the
# program itself is read in full and the twin is not started.
# Usage: uia.sh PROGRAM.exe QT_DIR BUILD_DIR PROBE.exe TWIN.exe
set -euo pipefail
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
QT_DIR=$(cd "$2" && pwd)
PROBE=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
TWIN=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
wine_session uia "$3"
wine_use_qt "$QT_DIR"

# probe WINDOW SIZE: the probe's reading of that window, kept in the work folder as uia-WINDOW.txt; a
# window whose rows do not hold is counted and the run goes on, so that one run shows every window.
# Fails (status 1) when the program did not answer the walk and is left waiting.
FAILED=()
probe() {
    local status=0 reading
    reading="$WORK/uia-$1-$(basename "$RUNNING" .exe).txt"
    log "the $1 window of $(basename "$RUNNING") through UI Automation"
    wait_until 30 "the window of size $2" program_window "$2"
    WINE_TIMEOUT=$((120 * E2E_PATIENCE)) wine_do "$PROBE" "$1" "$2" $((10 * E2E_PATIENCE)) >"$reading" 2>&1 ||
        status=$?
    cat "$reading"
    [ "$status" -eq 0 ] || FAILED+=("$1 of $(basename "$RUNNING") (probe exit code $status)")
    ! grep -q '^BLOCKED' "$reading"
}

# start PROGRAM.exe: that program, with the birth details filled in by keyboard.
start() {
    RUNNING=$1
    wine_program "$WORK/app.log" "$RUNNING"
    focus_window "$MAIN_SIZE"
    fill_birth_details
}

start "$APP"
shot_of "$MAIN_SIZE" birth-details
if ! probe birth-details "$MAIN_SIZE"; then
    log "the program waits for ever on the walk; it is ended, and its twin read instead"
    kill "$APP_PID"
    wait_until 20 "the waiting program to end" not_running "$APP_PID"
    wait_until 20 "its window to go" no_program_window
    start "$TWIN"
    probe birth-details "$MAIN_SIZE" || fail "the twin too waits for ever on the walk"
fi

focus_window "$MAIN_SIZE"
keys alt+g
expect_sign_shown gemini
shot_of "$RESULT_SIZE" result
probe result "$RESULT_SIZE" || fail "the walk of the result window waits for ever"

focus_window "$RESULT_SIZE"
keys alt+p
focus_window "$REPORT_SIZE"
shot_of "$REPORT_SIZE" report
probe report "$REPORT_SIZE" || fail "the walk of the report window waits for ever"

# The program itself leaves as usual. The twin is ended with the session: its way out is not what it is
# for, and under Wine 8.0 it may not end after Wine's UI Automation threads have served it.
if [ "$RUNNING" = "$APP" ]; then
    focus_window "$REPORT_SIZE"
    keys Escape
    wait_until 10 "the report window to close" not_shown program_window "$REPORT_SIZE"
    leave_through_exit_screen
    app_wait_exit 20
    [ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
fi
[ ${#FAILED[@]} -eq 0 ] || fail "the UI Automation tree does not hold in: ${FAILED[*]}"
log "passed; the probe's readings in $WORK, screenshots in $SHOTS"
