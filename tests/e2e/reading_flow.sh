#!/usr/bin/env bash
# A whole session with the keyboard: a reading, both tabs, File > Back, a second reading, Exit,
# the exit screen on top, and its Exit button ending the program with code 0.
# Usage: reading_flow.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
e2e_start reading_flow "$2"

app_start
wait_until 20 "the birth-details window" main_window
wait_until 10 "the birth-details window to take the focus" main_active
choose_birth_details "Ada Lovelace" January 12 1975
shot_window birth-details "push button" "Get My Financial Astrology Reading"
keys alt+g
expect_sign Capricorn
wait_until 5 "the birth-details window to close" not_shown main_window
shot_window result-sun-sign "page tab" "Sun Sign Profile"

# The second tab, by a click on it as a user would.
act_until "the Financial Profile tab to be selected" 'click_object "page tab" "Financial Profile"' tab_selected "Financial Profile"
shot_window result-financial "page tab" "Sun Sign Profile"

# File > Back gives a fresh birth-details window and no exit screen.
wait_until 10 "the result window to take the focus" result_active
keys alt+f
wait_until 10 "the File menu" a11y_has "menu item" "Back"
keys b
wait_until 20 "the birth-details window after Back" main_window
exit_screen >/dev/null && fail "the exit screen showed after File > Back"
a11y_list January || fail "the month list did not start again on January"

choose_birth_details "Grace Hopper" June 5 1990
keys alt+g
expect_sign Gemini
tab_selected "Sun Sign Profile" || fail "the new reading did not open on the Sun Sign Profile tab"

# Exit: the result window goes, the exit screen shows above other windows.
wait_until 10 "the result window to take the focus" result_active
keys alt+x
wait_until 20 "the exit screen" exit_screen
wait_until 5 "the result window to close" not_shown result_window
# Looked up afresh on every try: the window manager may still be placing the new window.
exit_screen_above() {
    local id
    id=$(xwindow_at "$(exit_screen | cut -f1)") && xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep _NET_WM_STATE_ABOVE
}
wait_until 10 "the exit screen to be kept above other windows" exit_screen_above
shot_window exit-screen "push button" "Refer A Friend Now"

leave_by_exit_button
log "passed; screenshots in $SHOTS"
