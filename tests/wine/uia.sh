#!/usr/bin/env bash
# The Windows program's accessibility tree as UI Automation hands it to a screen reader: our own UIA
# client (uia_probe.exe) reads the birth-details window, the result window and the report window of one
# program run under Wine, and holds each against its table. The windows are reached by keyboard.
# Usage: uia.sh PROGRAM.exe QT_DIR BUILD_DIR PROBE.exe
set -euo pipefail
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
QT_DIR=$(cd "$2" && pwd)
PROBE=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
wine_session uia "$3"
export WINEPATH QT_PLUGIN_PATH
WINEPATH=$(windows_path "$QT_DIR/bin")
QT_PLUGIN_PATH=$(windows_path "$QT_DIR/plugins")

# probe WINDOW SIZE: the probe's reading of that window, kept in the work folder; a window whose rows
# do not hold is counted and the run goes on, so that one run shows every window. The walk below the
# window's element is tried until the program once does not answer it (Wine 8.0 leaves the program's
# UI thread waiting for ever there); from then on each window's own element is read alone.
FAILED=()
HOW=walk
probe() {
    local status=0
    log "the $1 window through UI Automation ($HOW)"
    wait_until 30 "the window of size $2" program_window "$2"
    timeout $((120 * E2E_PATIENCE)) "$WINE" "$PROBE" "$1" "$2" "$HOW" $((10 * E2E_PATIENCE)) \
        >"$WORK/uia-$1.txt" 2>&1 || status=$?
    cat "$WORK/uia-$1.txt"
    [ "$status" -eq 0 ] || FAILED+=("$1 (probe exit code $status)")
    if grep -q '^BLOCKED' "$WORK/uia-$1.txt"; then
        HOW=root
        return 1
    fi
}

program_start() {
    "$WINE" "$APP" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}
# The birth details by keyboard: the name box has the focus at start; the lists find an entry from what
# is typed.
fill_in() {
    focus_window "$MAIN_SIZE"
    type_text "Ada Lovelace"
    keys Tab
    type_text June
    keys Tab
    type_text 5
    keys Tab
    type_text 1990
}

program_start
fill_in
shot_of "$MAIN_SIZE" birth-details
if ! probe birth-details "$MAIN_SIZE"; then
    log "the program no longer answers; it is ended and started again"
    kill "$APP_PID"
    wait_until 20 "the blocked program to end" not_running "$APP_PID"
    wait_until 20 "its window to go" no_program_window
    program_start
    fill_in
fi

focus_window "$MAIN_SIZE"
keys alt+g
expect_sign_shown gemini
shot_of "$RESULT_SIZE" result
probe result "$RESULT_SIZE" || fail "the result window blocked the walk, so the report window cannot be reached"

focus_window "$RESULT_SIZE"
keys alt+p
focus_window "$REPORT_SIZE"
shot_of "$REPORT_SIZE" report
stuck=no
probe report "$REPORT_SIZE" || stuck=yes

# A program left waiting by the walk is ended with the session.
if [ "$stuck" = no ]; then
    focus_window "$REPORT_SIZE"
    keys Escape
    wait_until 10 "the report window to close" not_shown program_window "$REPORT_SIZE"
    leave_through_exit_screen
    app_wait_exit 20
    [ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
fi
[ ${#FAILED[@]} -eq 0 ] || fail "the UI Automation tree does not hold in: ${FAILED[*]}"
log "passed; the probe's readings in $WORK, screenshots in $SHOTS"
