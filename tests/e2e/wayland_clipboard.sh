#!/usr/bin/env bash
# Reading text is not left to paste on a Wayland desktop (weston, with a seat). The financial paragraph
# of the result window, selected and copied with the keyboard, is in the clipboard for another program
# (wl-paste); once the report window opens, which empties the clipboard, there is nothing to paste.
# weston keeps a copy of whatever text was copied and offers it again when the clipboard becomes empty,
# so this holds only when the program leaves an offer of nothing in its place.
# Usage: wayland_clipboard.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland_lib.sh"
wayland_seat_start wayland_clipboard "$2"
need_programs wl-paste

PROCEED="Get My Financial Astrology Reading"
report_window() { a11y_window "push button" "Save"; }
e2e_extra_cleanup() {
    ((${E2E_STATUS:-0} != 0)) || return 0
    [ -f "$WORK/pasted" ] && echo "--- the last paste gave: \"$(head -c 200 "$WORK/pasted")\" $(cat "$WORK/pasted.err" 2>/dev/null)" >&2
    shot failure 2>/dev/null && echo "screenshot: $LAST_SHOT" >&2
    [ -s "$WORK/app.log" ] && { echo "--- the program's output:" >&2; tail -n 20 "$WORK/app.log" >&2; }
    return 0
}
# result_focused: the result window has the keyboard again. wl-paste takes it while it reads, and
# weston does not always hand it back; weston's window switcher (Super+Tab) does.
result_focused() { act_until "the result window to have the keyboard" 'wx key super+Tab' result_active; }

app_start
wait_until 30 "the birth-details window" main_window
a11y_set_text text Name "Ada Lovelace" || fail "the name box took no text"
wait_until 10 "the name in the name box" text_is text Name "Ada Lovelace"
a11y_do "push button" "$PROCEED" Press || fail "no Proceed button to press"
expect_sign Capricorn
wait_until 10 "the result window to have the keyboard" result_active

# The financial paragraph, by keyboard: the tab, the box, all of it, copied.
wx key --delay 80 ctrl+Tab
wait_until 10 "the Financial Profile tab to be selected" tab_selected "Financial Profile"
act_until "the keyboard in the financial paragraph" 'wx key Tab' a11y_has text "Financial profile" focused
wx key --delay 80 ctrl+a ctrl+c
wait_until 10 "the paragraph in the clipboard" wl_pastes_start "The Capricorn is an extremely efficient fund manager"
shot copied

result_focused
wx key alt+p
wait_until 20 "the report window" report_window
wait_until 10 "nothing to paste once the report opened" wl_nothing_to_paste
shot report-opened

# The accessibility tree reaches the result window's Exit past the modal report, as a screen reader can.
a11y_do "push button" "Exit" Press || fail "no Exit button to press"
wait_until 20 "the exit screen" exit_screen
a11y_do "push button" "Exit" Press || fail "no Exit button on the exit screen"
app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
log "passed; screenshots in $SHOTS"
