#!/usr/bin/env bash
# Reading text is not left to paste on Windows: the program under Wine, its clipboard read as another
# Windows program pastes (clipboard_probe.exe). The result window's financial paragraph, copied by
# keyboard, can be pasted until the report window opens, which empties the clipboard; the report, copied,
# is gone once the mouse moves over it.
# Usage: clipboard.sh PROGRAM.exe QT_DIR BUILD_DIR PROBE.exe
set -euo pipefail
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
QT_DIR=$(cd "$2" && pwd)
PROBE=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
wine_session clipboard "$3"
wine_use_qt "$QT_DIR"

# probe_read: what a paste gives another Windows program, into $WORK/pasted; code 1 when there is no
# text to paste, 2 when the clipboard was held open by another program. Wine not starting the probe
# fails the test.
probe_read() { wine_do "$PROBE" >"$WORK/pasted" 2>"$WORK/pasted.err"; }
# pastes_start TEXT: a paste gives text that begins with TEXT.
pastes_start() { probe_read && [ "$(head -c ${#1} "$WORK/pasted")" = "$1" ]; }
nothing_to_paste() {
    local status=0
    probe_read || status=$?
    [ "$status" -eq 1 ]
}
# move_over_report: the mouse across the report's text in six steps, without a button pressed. Wine can
# leave the first moves into a window unseen by the program (seen: two in a row), as a hand's movement
# over the text would not be.
move_over_report() {
    local geometry X Y WIDTH HEIGHT SCREEN WINDOW step
    geometry=$(xdotool getwindowgeometry --shell "$(program_window "$REPORT_SIZE")") || return 1
    eval "$geometry"
    # The view lies 2,32 from the window's corner, 511 x 409.
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --sync $((X + 60 * step)) $((Y + 100 + 30 * step))
    done
}
e2e_extra_cleanup() {
    ((${E2E_STATUS:-0} != 0)) || return 0
    [ -f "$WORK/pasted" ] && echo "--- the last paste gave: \"$(head -c 200 "$WORK/pasted")\" $(tr -d '\r' <"$WORK/pasted.err" 2>/dev/null)" >&2
    return 0
}

# The pointer waits in a corner, where no window of the program opens, so that it moves over none unasked.
xdotool mousemove --sync 5 5
wine_program "$WORK/app.log" "$APP"
focus_window "$MAIN_SIZE"
fill_birth_details
keys alt+g
expect_sign_shown gemini

log "the financial paragraph, copied by keyboard"
focus_window "$RESULT_SIZE"
keys ctrl+Tab Tab ctrl+a ctrl+c
wait_until 20 "the paragraph in the clipboard" pastes_start "Gemini people and money are related to one another"
shot_of "$RESULT_SIZE" copied
focus_window "$RESULT_SIZE"
keys alt+p
focus_window "$REPORT_SIZE"
wait_until 20 "nothing to paste once the report opened" nothing_to_paste

log "the report, copied by keyboard"
keys ctrl+a ctrl+c
wait_until 20 "the report in the clipboard" pastes_start "Name: Ada Lovelace"
shot_of "$REPORT_SIZE" report-copied
act_until "nothing to paste once the mouse moved over the report" move_over_report nothing_to_paste

focus_window "$REPORT_SIZE"
keys Escape
wait_until 10 "the report window to close" not_shown program_window "$REPORT_SIZE"
leave_through_exit_screen
app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
log "passed; screenshots in $SHOTS"
