#!/usr/bin/env bash
# The Windows program under Wine with Qt's windows platform, used by keyboard as on Linux: a reading by
# name and birthday, Print, Save through the Windows file dialog, the exit screen; then the saved file
# opened through "Open Previously Saved Reading". Names beyond Windows-1252's reach are saved, opened and
# saved again the same way, byte for byte. Each window is photographed into the build folder.
# Usage: e2e.sh PROGRAM.exe QT_DIR BUILD_DIR
#   QT_DIR  Qt for Windows; its bin/ and plugins/ are what the program loads, as from a build tree.
set -euo pipefail
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
QT_DIR=$(cd "$2" && pwd)
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
wine_session e2e "$3"
wine_use_qt "$QT_DIR"
saved="$WORK/Ada Lovelace.zod"

# dialog TITLE: the shown Windows file dialog with that title.
dialog() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep .; }
dialog_focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(dialog "$1" | head -n 1)" ]; }
# in_dialog TITLE PATH: types PATH into the file name box, which has the focus, and accepts it.
in_dialog() {
    wait_until 30 "the dialog \"$1\"" dialog "$1"
    act_until "focus on the dialog \"$1\"" 'timeout 10 xdotool windowactivate --sync "$(dialog "$1" | head -n 1)"' \
        dialog_focused "$1"
    shot "dialog-$(cut -d" " -f1 <<<"$1" | tr "[:upper:]" "[:lower:]")" "$(dialog "$1" | head -n 1)"
    # The box may hold a proposed name; the whole of it is replaced.
    keys ctrl+a
    type_text "$2"
    keys Return
    wait_until 20 "the dialog \"$1\" to close" not_shown dialog "$1"
}

program_start() { wine_program "$WORK/app.log" "$APP" "$@"; }
program_end() {
    leave_through_exit_screen
    app_wait_exit 20
    [ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
}

log "a reading by keyboard"
program_start
focus_window "$MAIN_SIZE"
shot_of "$MAIN_SIZE" birth-details
fill_birth_details
shot_of "$MAIN_SIZE" birth-details-filled
keys alt+g
expect_sign_shown gemini
wait_until 10 "the birth-details window to close" not_shown program_window "$MAIN_SIZE"
shot_of "$RESULT_SIZE" result

log "Print, then Save"
focus_window "$RESULT_SIZE"
keys alt+p
focus_window "$REPORT_SIZE"
shot_of "$REPORT_SIZE" report
keys alt+s
in_dialog "Save Your Zodiac Signs Result ...." "$(windows_path "$saved")"
wait_until 20 "the saved file" test -s "$saved"
content=$(read_zod "$saved") || fail "the reading file is not four CR LF lines: $(od -c "$saved" | head)"
[ "$content" = "Ada Lovelace|June|5|1990" ] || fail "the reading file holds \"$content\""
focus_window "$REPORT_SIZE"
keys Escape
wait_until 10 "the report window to close" not_shown program_window "$REPORT_SIZE"
program_end

log "Open Previously Saved Reading"
program_start
focus_window "$MAIN_SIZE"
keys alt+o
in_dialog "Select the source file" "$(windows_path "$saved")"
expect_sign_shown gemini
shot_of "$RESULT_SIZE" result-opened
program_end

# save_from_result PATH: Print in the result window, then Save to PATH; the report window closes again.
save_from_result() {
    focus_window "$RESULT_SIZE"
    keys alt+p
    focus_window "$REPORT_SIZE"
    shot_of "$REPORT_SIZE" "report-$(basename "$1" .zod)"
    keys alt+s
    in_dialog "Save Your Zodiac Signs Result ...." "$(windows_path "$1")"
    wait_until 20 "the saved file $1" test -s "$1"
    focus_window "$REPORT_SIZE"
    keys Escape
    wait_until 10 "the report window to close" not_shown program_window "$REPORT_SIZE"
}

# Names whose letters earlier versions left out or wrote as "?" go as UTF-8, byte for byte as below; the
# file opened by keyboard and saved again gives the same bytes, so the name came back exactly.
june1990=0d0a58837c730d0a430d0a3f47473e0d0a
names=("Jürgen Müller-López" "Łukasz Żółć" "李小龍")
name_hex=(58d1ca8075737c2e5bd1ca7a7a73803b5ad1c17e7388 d38f83796f81882ed3c9d1c1d390d295 f4ab9cf3be9df7cc9b)
for i in "${!names[@]}"; do
    name=${names[$i]} file="$WORK/name-$i.zod" again="$WORK/name-$i-again.zod"
    log "the name \"$name\""
    keyboard_for "$name"
    program_start
    focus_window "$MAIN_SIZE"
    fill_birth_details "$name"
    shot_of "$MAIN_SIZE" "name-$i"
    keys alt+g
    expect_sign_shown gemini
    save_from_result "$file"
    [ "$(zod_hex "$file")" = "${name_hex[$i]}$june1990" ] ||
        fail "the reading file for \"$name\" holds the bytes $(zod_hex "$file")"
    program_end

    program_start
    focus_window "$MAIN_SIZE"
    keys alt+o
    in_dialog "Select the source file" "$(windows_path "$file")"
    expect_sign_shown gemini
    save_from_result "$again"
    cmp "$file" "$again" || fail "saving the opened reading of \"$name\" gave other bytes"
    program_end
done
log "passed; screenshots in $SHOTS"
