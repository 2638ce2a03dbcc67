#!/usr/bin/env bash
# Print shows the report window; its Save writes a reading file through the file dialog; the file
# opens again through "Open Previously Saved Reading" and as the program's only argument, giving
# the same reading (saving it again gives the same bytes).
# Usage: save_open.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
e2e_start save_open "$2"
first_file="$WORK/ada.zod"
second_file="$WORK/ada-again.zod"

report_window() { a11y_window "push button" "Save"; }
file_dialog() { a11y_find dialog "$1" | grep . >/dev/null; }
top_named() { a11y | awk -F'\t' -v n="$1" '$1 == 1 && $3 == n && index($4, "showing") && index($4, "active")' | grep . >/dev/null; }

# save_reading PATH: Print, then Save in the report window, typing PATH into the file dialog.
save_reading() {
    wait_until 10 "the result window to take the focus" result_active
    keys alt+p
    wait_until 20 "the report window" report_window
    wait_until 10 "the report window to take the focus" window_active "push button" "Save"
    shot_window report "push button" "Save"
    keys alt+s
    wait_until 20 "the save dialog" top_named "Save Your Zodiac Signs Result ...."
    shot save-dialog
    # The file name box of the dialog has the focus; a full path goes straight to that file.
    type_text "$1"
    keys Return
    wait_until 20 "the saved file $1" test -s "$1"
    wait_until 10 "the report window again after saving" window_active "push button" "Save"
    keys Escape
    wait_until 10 "the report window to close" not_shown report_window
}

leave_program() {
    wait_until 10 "the result window to take the focus" result_active
    keys alt+x
    leave_by_exit_button
}

app_start
choose_birth_details "Ada Lovelace" June 5 1990
keys alt+g
expect_sign Gemini
save_reading "$first_file"
content=$(read_zod "$first_file") || fail "the reading file is not four CR LF lines: $(od -c "$first_file" | head)"
[ "$content" = "Ada Lovelace|June|5|1990" ] || fail "the reading file holds \"$content\""
grep "Ada Lovelace" "$first_file" >/dev/null && fail "the reading file holds the plain name"
leave_program

# Open Previously Saved Reading, then save that reading again: same bytes.
app_start
wait_until 20 "the birth-details window" main_window
wait_until 10 "the birth-details window to take the focus" main_active
keys alt+o
wait_until 20 "the open dialog" top_named "Select the source file"
type_text "$first_file"
keys Return
expect_sign Gemini
save_reading "$second_file"
cmp "$first_file" "$second_file" || fail "saving the opened reading gave other bytes"
leave_program

# The file as the only argument opens straight into the result window.
app_start "$first_file"
expect_sign Gemini
shot opened-from-argument
main_window >/dev/null && fail "the birth-details window is still shown after opening from the argument"
leave_program
log "passed; screenshots in $SHOTS"
