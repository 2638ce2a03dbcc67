#!/usr/bin/env bash
# Print shows the report window; its Save writes a reading file through the file dialog; the file
# opens again through "Open Previously Saved Reading" and as the program's only argument, giving
# the same reading (saving it again gives the same bytes). Names beyond Windows-1252's reach come back
# exactly too.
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

# report_names NAME: the report begins with that name, exactly.
report_names() {
    local text
    text=$(a11y_find text Report | sed -n 1p | cut -f6)
    [[ $text == "Name: $1 "* ]]
}

# save_reading PATH [NAME]: Print, then Save in the report window, typing PATH into the file dialog; with
# NAME, the report names it first.
save_reading() {
    wait_until 10 "the result window to take the focus" result_active
    keys alt+p
    wait_until 20 "the report window" report_window
    wait_until 10 "the report window to take the focus" window_active "push button" "Save"
    [ -z "${2:-}" ] || wait_until 10 "the report to name \"$2\"" report_names "$2"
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
# Byte for byte what earlier versions wrote.
june1990=0d0a58837c730d0a430d0a3f47473e0d0a
[ "$(zod_hex "$first_file")" = "4f726f2e5a7d84737a6f7173$june1990" ] ||
    fail "the reading file's bytes are $(zod_hex "$first_file")"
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

# Names whose letters earlier versions left out or wrote as "?": each goes as UTF-8, byte for byte as
# below, and comes back exactly when the file is opened by keyboard; saved again, it gives the same bytes.
names=("Jürgen Müller-López" "Łukasz Żółć" "李小龍")
name_hex=(58d1ca8075737c2e5bd1ca7a7a73803b5ad1c17e7388 d38f83796f81882ed3c9d1c1d390d295 f4ab9cf3be9df7cc9b)
for i in "${!names[@]}"; do
    name=${names[$i]} saved="$WORK/name-$i.zod" again="$WORK/name-$i-again.zod"
    log "the name \"$name\""
    app_start
    choose_birth_details "$name" June 5 1990
    keys alt+g
    expect_sign Gemini
    save_reading "$saved" "$name"
    [ "$(zod_hex "$saved")" = "${name_hex[$i]}$june1990" ] ||
        fail "the reading file for \"$name\" holds the bytes $(zod_hex "$saved")"
    content=$(read_zod "$saved") || fail "the reading file is not four CR LF lines: $(od -c "$saved" | head)"
    [ "$content" = "$name|June|5|1990" ] || fail "the reading file holds \"$content\""
    leave_program

    app_start
    wait_until 20 "the birth-details window" main_window
    wait_until 10 "the birth-details window to take the focus" main_active
    keys alt+o
    wait_until 20 "the open dialog" top_named "Select the source file"
    type_text "$saved"
    keys Return
    expect_sign Gemini
    save_reading "$again" "$name"
    cmp "$saved" "$again" || fail "saving the opened reading of \"$name\" gave other bytes"
    leave_program
done
log "passed; screenshots in $SHOTS"
