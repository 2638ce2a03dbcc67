#!/usr/bin/env bash
# The program on a Wayland desktop (weston, headless): a name and the date in, the result window
# with the sign, both tabs, Back, Print opening the report, closing showing the exit screen, and
# its Exit button ending the program with code 0; screenshots from the compositor. Driven through
# the accessibility tree only, since the compositor has no input devices.
# Usage: wayland_session.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland_lib.sh"
wayland_start wayland_session "$2"

PROCEED="Get My Financial Astrology Reading"
report_window() { a11y_window "push button" "Save"; }
# window_size ROLE NAME: "width,height" of the shown window that holds that object. Wayland lets
# the compositor place windows (they cannot centre themselves there), but sizes are the program's.
window_size() { a11y_window "$1" "$2" | cut -f1 | cut -d, -f3,4; }
# report_shows TEXT: the report window's view holds TEXT.
report_shows() { a11y | awk -F'\t' -v t="$1" '$2 == "text" && index($4, "showing") && index($6, t)' | grep . >/dev/null; }

# leave_through_exit_screen: Exit on the result window; the exit screen comes, its Exit ends the program.
leave_through_exit_screen() {
    a11y_do "push button" "Exit" Press || fail "no Exit button to press"
    wait_until 20 "the exit screen" exit_screen
    wait_until 10 "the result window to close" not_shown result_window
    [ "$(window_size "push button" "Refer A Friend Now")" = "741,315" ] ||
        fail "the exit screen is $(window_size "push button" "Refer A Friend Now"), not 741,315"
    not_shown report_window || fail "the report window is still shown beside the exit screen"
    shot "$1"
    a11y_do "push button" "Exit" Press || fail "no Exit button on the exit screen"
    app_wait_exit 20
    [ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
    [ -z "$(unexpected_output)" ] || fail "the program wrote: $(unexpected_output | head -n 5)"
}

# A name typed in, the date left at 1 January 1900: Capricorn.
app_start
wait_until 30 "the birth-details window" main_window
wait_until 10 "the empty name box" text_is text Name "-"
[ "$(window_size "push button" "$PROCEED")" = "481,369" ] ||
    fail "the birth-details window is $(window_size "push button" "$PROCEED"), not 481,369"
a11y_set_text text Name "Ada Lovelace" || fail "the name box took no text"
wait_until 10 "the name in the name box" text_is text Name "Ada Lovelace"
shot birth-details
a11y_do "push button" "$PROCEED" Press || fail "no Proceed button to press"
expect_sign Capricorn
wait_until 10 "the birth-details window to close" not_shown main_window
# The picture is named by the sign it shows.
a11y_has graphic Capricorn || fail "the sign picture is not shown"
tab_selected "Sun Sign Profile" || fail "the result window did not open on the Sun Sign Profile tab"
shot result-sun-sign

a11y_do "page tab" "Financial Profile" Press || fail "no Financial Profile tab to press"
wait_until 10 "the Financial Profile tab to be selected" tab_selected "Financial Profile"
wait_until 10 "the money attributes" a11y_has label "Financial Planning"
shot result-financial

# Back gives a fresh birth-details window and no exit screen.
a11y_do "push button" "Back" Press || fail "no Back button to press"
wait_until 20 "the birth-details window after Back" main_window
wait_until 10 "the result window to close" not_shown result_window
not_shown exit_screen || fail "the exit screen showed after Back"
text_is text Name "-" || fail "the name box kept \"$(a11y_text text Name)\" after Back"

a11y_set_text text Name "Grace Hopper" || fail "the name box took no text"
wait_until 10 "the name in the name box" text_is text Name "Grace Hopper"
a11y_do "push button" "$PROCEED" Press || fail "no Proceed button to press"
expect_sign Capricorn
tab_selected "Sun Sign Profile" || fail "the new reading did not open on the Sun Sign Profile tab"
leave_through_exit_screen exit-screen

# A reading file handed to the program (5 June 1990: Gemini); Print opens the report. The
# compositor cannot close the modal report window for us (no Escape key, no title-bar click), but
# the accessibility tree still reaches the result window's Exit, as a screen reader can.
reading="$WORK/ada.zod"
write_zod "$reading" "Ada Lovelace" June 5 1990
app_start "$reading"
expect_sign Gemini
a11y_do "push button" "Print" Press || fail "no Print button to press"
wait_until 20 "the report window" report_window
wait_until 10 "the report of Ada Lovelace's reading" report_shows "Ada Lovelace"
report_shows "Gemini" || fail "the report does not name the sign Gemini"
shot report
leave_through_exit_screen exit-screen-after-report
log "passed; screenshots in $SHOTS"
