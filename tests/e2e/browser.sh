#!/usr/bin/env bash
# What leaves the program for the browser: the addresses handed to xdg-open (a recorder first on
# PATH) for a page command (Help > Online Help), a link in the report and a referral from the exit
# screen, each exactly as written here.
# Usage: browser.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
e2e_start browser "$2"

# Written for the default host; a build for another host swaps only the host in.
host=$(sed -n 's/^KESTRAV_MAKER_HOST:[A-Z]*=//p' "$2/CMakeCache.txt")
for_this_build() { printf '%s\n' "${1//www.velmorasoftwares.example/${host:-www.velmorasoftwares.example}}"; }
help_page=$(for_this_build "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=help-web-page")
report_link=$(for_this_build "http://www.velmorasoftwares.example")
referral=$(for_this_build "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=qvtx-refer-a-friend&taf1=Ann%20Lee&taf2=ann%40example.com&taf3=Your%20Message%0D%0A&taf4=Bo%20Quill&taf5=bo%40example.org&taf6=http%3A%2F%2Fwww.velmorasoftwares.example%2Fkestrav-free-financial-astrology%2F")

report_window() { a11y_window "push button" "Save"; }
opened() { sed -n "${1}p" "$OPENED"; }

app_start
wait_until 20 "the birth-details window" main_window
wait_until 10 "the birth-details window to take the focus" main_active
choose_birth_details "Ada Lovelace" January 12 1975
keys alt+g
expect_sign Capricorn

# A page command from the menu.
wait_until 10 "the result window to take the focus" result_active
keys alt+h
wait_until 10 "the Help menu" a11y_has "menu item" "Online Help"
keys o
wait_until 10 "the help page to reach the browser" opened_count 1
[ "$(opened 1)" = "$help_page" ] || fail "Help > Online Help handed over \"$(opened 1)\", not \"$help_page\""

# A link in the report: the address in the first credit line, pressed with the mouse.
wait_until 10 "the result window to take the focus again" result_active
keys alt+p
wait_until 20 "the report window" report_window
wait_until 10 "the report window to take the focus" window_active "push button" "Save"
act_until "the report's link to reach the browser" 'click_text "$report_link"' opened_count 2
shot_window report-link "push button" "Save"
[ "$(opened 2)" = "$report_link" ] || fail "the report's link handed over \"$(opened 2)\", not \"$report_link\""
keys Escape
wait_until 10 "the report window to close" not_shown report_window

# A referral: the form filled in as a user does, box by box.
wait_until 10 "the result window to take the focus" result_active
keys alt+x
wait_until 20 "the exit screen" exit_screen
fill_box() { # fill_box PLACEHOLDER TEXT
    box=$1
    act_until "the focus in the box \"$1\"" 'click_object text "$box"' a11y_has text "$1" focused
    type_text "$2"
    wait_until 10 "\"$2\" in the box \"$1\"" a11y_find_text "$1" "$2"
}
a11y_find_text() { a11y_find text "$1" | cut -f6 | grep -Fx "$2"; }
fill_box "Your Name" "Ann Lee"
fill_box "Your Email Address" "ann@example.com"
fill_box "Friend's Name" "Bo Quill"
fill_box "Friend's Email Address" "bo@example.org"
act_until "the referral to reach the browser" 'a11y_press "push button" "Refer A Friend Now"' opened_count 3
shot_window referral "push button" "Refer A Friend Now"
[ "$(opened 3)" = "$referral" ] || fail "the referral handed over \"$(opened 3)\", not \"$referral\""
# Nothing else went out: one line for each of the three.
[ "$(wc -l <"$OPENED")" -eq 3 ] || fail "the browser was handed more: $(cat "$OPENED")"

leave_by_exit_button
log "passed; screenshots in $SHOTS"
