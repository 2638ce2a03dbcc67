#!/usr/bin/env bash
# The Windows setup under Wine, in one fresh prefix per way of installing (MODE user: the default, for the
# current user; MODE machine: /AllUsers), as a user meets it over time:
#  1. an older version (1.9, which shipped a file and a folder 1.10 has not) installed silently;
#  2. a reading opened with it, and while the program runs, the new setup and the old uninstaller both
#     refuse silently with exit code 10 and change nothing;
#  3. the program closed, the new setup upgrades in place: one Add/Remove entry with 1.10, exactly the new
#     files, the user's settings and reading file untouched, nothing in the other mode's places;
#  4. a reading opened through the file type starts the new program, which loads its DLLs and plugins
#     from its own folder only; for the current user, the setup run again by hand while it runs asks to
#     close it: Cancel ends it with 10, Retry asks again while the program runs and installs once it is
#     closed, and the Finish page starts the program;
#  5. a silent uninstall leaves the prefix as it was, but for the user's settings.
# Wine runs every program as an administrator, so what rights the setup asks for is held by the test of
# its manifest (resources.sh); here the per-user setup must simply stay out of the machine's places.
# Usage: installer.sh MODE SETUP_DIR BUILD_DIR
#   SETUP_DIR  where tests/wine/build-setups.sh put the setups (old/ holds the older one)
set -euo pipefail
MODE=$1
SETUP_DIR=$(cd "$2" && pwd)
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
SETUP=$SETUP_DIR/KestravFinancialAstrology-1.10-setup.exe
OLD_SETUP=$SETUP_DIR/old/KestravFinancialAstrology-1.9-setup.exe
[ -f "$SETUP" ] && [ -f "$OLD_SETUP" ] || { echo "FAIL: no setups in $SETUP_DIR" >&2; exit 1; }
case "$MODE" in
user) wine_session installer "$3" ;;
machine) wine_session installer-all-users "$3" ;;
*) echo "usage: $0 user|machine SETUP_DIR BUILD_DIR" >&2; exit 2 ;;
esac

PRODUCT="Kestrav Financial Astrology"
USER_NAME=$(id -un)
USER_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology'
MACHINE_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology'
SETTINGS_KEY='HKCU\Software\kestrav-financial-astrology'
drive_c="$WINEPREFIX/drive_c"
if [ "$MODE" = user ]; then
    INSTDIR_WIN="C:\\users\\$USER_NAME\\AppData\\Local\\Programs\\$PRODUCT"
    instdir="$drive_c/users/$USER_NAME/AppData/Local/Programs/$PRODUCT"
    shortcut="$drive_c/users/$USER_NAME/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
    UNINSTALL_KEY=$USER_KEY OTHER_KEY=$MACHINE_KEY CLASSES='HKCU\Software\Classes' OTHER_CLASSES='HKLM\Software\Classes'
    other_instdir="$drive_c/Program Files/$PRODUCT"
    other_shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
    SWITCH=()
else
    INSTDIR_WIN="C:\\Program Files\\$PRODUCT"
    instdir="$drive_c/Program Files/$PRODUCT"
    shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
    UNINSTALL_KEY=$MACHINE_KEY OTHER_KEY=$USER_KEY CLASSES='HKLM\Software\Classes' OTHER_CLASSES='HKCU\Software\Classes'
    other_instdir="$drive_c/users/$USER_NAME/AppData/Local/Programs/$PRODUCT"
    other_shortcut="$drive_c/users/$USER_NAME/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
    SWITCH=(/AllUsers)
fi
NEW_FILES="Qt6Core.dll
Qt6Gui.dll
Qt6PrintSupport.dll
Qt6Widgets.dll
installed-files.txt
kestrav-financial-astrology.exe
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
plugins/imageformats/qjpeg.dll
plugins/platforms/qwindows.dll
plugins/styles/qwindowsvistastyle.dll
qt.conf
translations/qtbase_de.qm
translations/qtbase_es.qm
uninstall.exe"
# 1.9 shipped these besides (build-setups.sh).
OLD_ONLY_FILES="docs/notes.txt
old-notes.txt"

# snapshot NAME: every file and folder of drive C: and the registry's software branches, as text.
# Temporary folders are left out: Windows empties them itself, and Wine's own programs use them.
snapshot() {
    (cd "$drive_c" && find . | grep -v -i -E '^\./(users/[^/]+/Temp|windows/temp)/' | LC_ALL=C sort) >"$WORK/$1.files"
    local hive
    : >"$WORK/$1.reg"
    for hive in 'HKLM\Software' 'HKCU\Software'; do
        wine_do reg export "$hive" "$WORK/export.reg" /y >"$WORK/export.log" 2>&1 ||
            fail "reg export $hive failed: $(tail -n 3 "$WORK/export.log")"
        iconv -f UTF-16 -t UTF-8 "$WORK/export.reg" | tr -d '\r' >>"$WORK/$1.reg"
    done
}
# The program folder's files, relative, sorted.
installed_files() { (cd "$instdir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
expect_files() {
    local files
    files=$(installed_files)
    [ "$files" = "$1" ] || fail "the program folder holds other files ($2): $(diff <(echo "$1") <(echo "$files") | grep '^[<>]' | tr '\n' ' ')"
}
uninstaller() {
    local command
    command=$(reg_value "$UNINSTALL_KEY" QuietUninstallString) || fail "no quiet uninstall command: $(reg_said)"
    [[ $command =~ ^\"([^\"]+)\"\ /S$ ]] || fail "the quiet uninstall command is \"$command\""
    echo "${BASH_REMATCH[1]}"
}
# shell_said FROM: what the shell's message box says, from byte FROM of the program's log on (Wine's
# message boxes trace their text); code 1 while there is none.
shell_said() { tail -c +$(($1 + 1)) "$WORK/app.log" | sed -n 's/^.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' | grep -m 1 .; }
# end_shell_start: ends this prefix's start /unix, whose shell waits on its message box (answered, start
# would only show another one of its own).
end_shell_start() {
    local pid
    for pid in $(pgrep -f 'start\.exe.* /unix'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -q -x -F "WINEPREFIX=$WINEPREFIX" && kill -KILL "$pid"
    done
    { wait "$WINE_PID"; } 2>/dev/null || true
}
# start_settled: start /unix has ended, or the shell's message box has come (from byte $from of the log).
start_settled() { ! wine_alive "$WINE_PID" || shell_said "$from" >/dev/null; }
# open_reading FILE: opens a reading as the shell does. Wine's shell reads file types from the machine's
# classes only, not from the user's, so for the per-user install the user's open command is run as given.
open_reading() {
    local command status=0 attempt from said
    if [ "$MODE" = machine ]; then
        # start hands the file to its program and ends; the program's output goes on into the log. A shell
        # that cannot start the program says why in a message box, which waits for a user to answer it.
        # Where that is Wine's "Internal error.", and no program of ours came up, Wine's process start
        # failed before the program was there: that alone is Wine not starting it, tried once more.
        for attempt in 1 2; do
            from=$(stat -c %s "$WORK/app.log" 2>/dev/null || echo 0)
            WINEDEBUG=-all,+loaddll,+msgbox wine_start "$WORK/app.log" start /unix "$1" ||
                fail "Wine did not start start /unix: $(tail -n 3 "$WORK/app.log")"
            wait_until 60 "start /unix to hand the reading over, or the shell to say why not" start_settled
            if ! said=$(shell_said "$from"); then
                wait "$WINE_PID" || status=$?
                [ "$status" -eq 0 ] || fail "start /unix ended with $status: $(tail -n 3 "$WORK/app.log")"
                return
            fi
            wait_until 10 "the shell's message box \"$said\"" xdotool search --onlyvisible --name '^Error$'
            shot shell-message
            end_shell_start
            if [[ $said != "Internal error."* ]] ||
                tail -c +$((from + 1)) "$WORK/app.log" | grep -F 'kestrav-financial-astrology.exe" at' >/dev/null; then
                fail "the shell did not open the reading: \"$said\""
            fi
            [ "$attempt" -eq 1 ] || fail "Wine did not start the program for the shell, twice (\"$said\")"
            log "Wine did not start the program for the shell (\"$said\"); opening the reading once more"
        done
    fi
    command=$(reg_value "$CLASSES\\KestravFinancialAstrology.Reading\\shell\\open\\command" "") || fail "no open command"
    [[ $command =~ ^\"([^\"]+)\"\ \"%1\"$ ]] || fail "the open command is \"$command\""
    local program=${BASH_REMATCH[1]} file
    file=$(windows_path "$1")
    WINEDEBUG=-all,+loaddll wine_program "$WORK/app.log" "$program" "$file"
}
settings() { wine_do reg export "$SETTINGS_KEY" "$WORK/settings.reg" /y >/dev/null 2>&1 && iconv -f UTF-16 -t UTF-8 "$WORK/settings.reg"; }

snapshot before
wine_wait_idle 60

log "1.9 installed silently (${SWITCH[*]:-no switch})"
run_setup 0 "the 1.9 setup" "$OLD_SETUP" /S "${SWITCH[@]}"
wine_wait_idle 60
expect_value "$UNINSTALL_KEY" DisplayVersion 1.9
expect_files "$(LC_ALL=C sort <<<"$NEW_FILES"$'\n'"$OLD_ONLY_FILES")" "1.9"

# A folder with a space in its name, so the "%1" quoting counts.
mkdir -p "$WORK/My Readings"
reading="$WORK/My Readings/ada.zod"
write_zod "$reading" "Ada Lovelace" June 5 1990
reading_sum=$(md5sum <"$reading")
log "a reading opened with 1.9; while it runs, setup and uninstaller refuse"
open_reading "$reading"
expect_sign_shown gemini
# Without a switch the new setup follows the installed copy, so this also checks where it looks.
run_setup 10 "the 1.10 setup while the program runs" "$SETUP" /S
run_setup 10 "the 1.10 setup with ${SWITCH[*]:-/CurrentUser} while the program runs" "$SETUP" /S "${SWITCH[@]:-/CurrentUser}"
# Run in place (_?=FOLDER, which NSIS takes unquoted only, so through a batch file), the uninstaller's own
# exit code comes back; run plainly it hands over to a copy of itself in the temporary folder and ends at once.
printf '@"%s" /S _?=%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$(uninstaller)" "$INSTDIR_WIN" >"$WORK/uninstall-in-place.bat"
run_setup 10 "the uninstaller while the program runs" cmd /c "$(windows_path "$WORK/uninstall-in-place.bat")"
expect_value "$UNINSTALL_KEY" DisplayVersion 1.9
expect_files "$(LC_ALL=C sort <<<"$NEW_FILES"$'\n'"$OLD_ONLY_FILES")" "after the refused setups"
program_window "$RESULT_SIZE" >/dev/null || fail "the program is gone after the refused setups"
leave_through_exit_screen
wine_wait_idle 60
reg_has_key "$SETTINGS_KEY" || fail "the program wrote no settings under $SETTINGS_KEY"
settings_before=$(settings)

log "upgraded in place to 1.10"
run_setup 0 "the 1.10 setup over 1.9" "$SETUP" /S
wine_wait_idle 60
expect_files "$NEW_FILES" "after the upgrade"
[ ! -e "$instdir/docs" ] || fail "the upgrade left 1.9's folder docs"
[ -s "$shortcut" ] || fail "no Start-menu entry at $shortcut"
[ "$(settings)" = "$settings_before" ] || fail "the upgrade changed the user's settings"
[ "$(md5sum <"$reading")" = "$reading_sum" ] || fail "the upgrade changed the reading file"
# A Windows program, not a console one: subsystem 2.
x86_64-w64-mingw32-objdump -p "$instdir/kestrav-financial-astrology.exe" | grep -E '^Subsystem[[:space:]]+0*2[[:space:]]' >/dev/null ||
    fail "the program is not a Windows GUI program: $(x86_64-w64-mingw32-objdump -p "$instdir/kestrav-financial-astrology.exe" | grep ^Subsystem)"

# Add/Remove Programs: one entry, in this mode's registry.
expect_value "$UNINSTALL_KEY" DisplayName "$PRODUCT"
expect_value "$UNINSTALL_KEY" DisplayVersion 1.10
expect_value "$UNINSTALL_KEY" Publisher "Velmora Softwares"
expect_value "$UNINSTALL_KEY" DisplayIcon "$INSTDIR_WIN\\kestrav-financial-astrology.exe,0"
expect_value "$UNINSTALL_KEY" UninstallString "\"$INSTDIR_WIN\\uninstall.exe\""
expect_value "$UNINSTALL_KEY" QuietUninstallString "\"$INSTDIR_WIN\\uninstall.exe\" /S"
expect_value "$UNINSTALL_KEY" InstallLocation "$INSTDIR_WIN"
expect_value "$UNINSTALL_KEY" NoModify 0x1
expect_value "$UNINSTALL_KEY" NoRepair 0x1
# The file type.
expect_value "$CLASSES\\.zod" "" KestravFinancialAstrology.Reading
expect_value "$CLASSES\\KestravFinancialAstrology.Reading" "" "Kestrav Financial Astrology Reading"
expect_value "$CLASSES\\KestravFinancialAstrology.Reading\\DefaultIcon" "" "$INSTDIR_WIN\\kestrav-financial-astrology.exe,1"
expect_value "$CLASSES\\KestravFinancialAstrology.Reading\\shell\\open\\command" "" \
    "\"$INSTDIR_WIN\\kestrav-financial-astrology.exe\" \"%1\""
# Nothing in the other mode's places.
for key in "$OTHER_KEY" "$OTHER_CLASSES\\.zod" "$OTHER_CLASSES\\KestravFinancialAstrology.Reading"; do
    ! reg_has_key "$key" || fail "the setup wrote $key"
done
[ ! -e "$other_instdir" ] || fail "the setup wrote into $other_instdir"
[ ! -e "$other_shortcut" ] || fail "the setup wrote $other_shortcut"

log "opening $(windows_path "$reading") through its file type"
: >"$WORK/app.log"
open_reading "$reading"
expect_sign_shown gemini
wait_until 10 "the birth-details window to stay away" not_shown program_window "$MAIN_SIZE"
shot_of "$RESULT_SIZE" opened-through-file-type
# What it loaded of its own: every DLL and plugin it ships, each from its own folder, nothing else.
loaded=$(grep ': native$' "$WORK/app.log" | sed -n 's/.*Loaded L"\(.*\)" at .*/\1/p' | sed 's/\\\\/\\/g' | LC_ALL=C sort -u)
expected_loaded=$(grep -E '\.(dll|exe)$' <<<"$NEW_FILES" | grep -v '^uninstall.exe$' | while read -r file; do
    printf '%s\\%s\n' "$INSTDIR_WIN" "${file//\//\\}"
done | LC_ALL=C sort)
[ "$loaded" = "$expected_loaded" ] ||
    fail "the program loaded other files than it ships: $(diff <(echo "$expected_loaded") <(echo "$loaded") | grep '^[<>]' | tr '\n' ' ')"

# setup_by_hand: starts the setup with no switch and goes Welcome, Licence, Choose Users, Choose Install
# Location, Install, as a user does with the default choices; SETUP_PID is its process.
setup_by_hand() {
    start_setup "$SETUP"
    wait_until 30 "the setup's window" wizard_window
    shot setup-welcome "$(wizard_window)"
    WELCOME_SIDE=$(side_picture)
    local page
    for page in licence users folder; do
        next_page
        shot "setup-$page" "$(wizard_window)"
    done
    focus wizard_window
    keys Return
}

if [ "$MODE" = user ]; then
    log "the setup by hand while the program runs: it asks to close it; Cancel ends it with 10"
    setup_by_hand
    wait_until 30 "the question to close the program" question_window
    shot setup-program-running "$(question_window)"
    focus question_window
    keys Escape
    setup_ended 10
    expect_files "$NEW_FILES" "after Cancel"

    log "again: Retry while it runs asks again; closed, Retry installs and Finish starts the program"
    setup_by_hand
    wait_until 30 "the question to close the program" question_window
    question=$(question_window)
    focus question_window
    keys Return
    wait_until 30 "the question again" question_is_new "$question"
    # The window manager gives a new window the focus; that is let happen before the program takes it.
    focus question_window
    leave_through_exit_screen
    focus question_window
    keys Return
    wait_until 60 "the question to go" not_shown question_window
    # Installed, the setup moves on to its Finish page by itself.
    wait_until 60 "the Finish page" side_picture_is "$WELCOME_SIDE"
    shot setup-finish "$(wizard_window)"
    expect_files "$NEW_FILES" "after the setup by hand"
    focus wizard_window
    keys Return
    setup_ended 0
    # Started by the Finish page: the birth-details window.
    focus_window "$MAIN_SIZE"
    keys alt+F4
    focus_window "$EXIT_SIZE"
    act_until "end of the program after Exit" 'keys alt+x' no_program_window
    wine_wait_idle 60
else
    leave_through_exit_screen
    wine_wait_idle 60
fi

log "silent uninstall"
# As Add/Remove Programs runs it: the uninstaller copies itself out of the folder and runs from there.
run_setup 0 "the uninstaller" "$(uninstaller)" /S
wine_wait_idle 120
reg_has_key "$SETTINGS_KEY" || fail "the uninstaller removed the user's settings"
[ "$(md5sum <"$reading")" = "$reading_sum" ] || fail "the uninstaller changed the reading file"
# A restart, as Windows does after uninstalls: it deletes the uninstaller's copy in the temporary folder.
WINE_TIMEOUT=$((60 * E2E_PATIENCE)) wine_do wineboot -r >>"$WORK/wineboot.log" 2>&1 || fail "wineboot -r failed"
wine_wait_idle 60
snapshot after
wine_wait_idle 60
# A program that crashes under Wine says so where its output goes, and Wine's debugger, starting for it,
# keeps its settings in a key of its own. A crash of ours (the program, a setup, an uninstaller) fails;
# one of Wine's own processes (its services, whose output goes with the prefix's keeper) is told, and
# its debugger's key is not taken for a change of the setup's.
crashes=$(grep -a -h 'wine: Unhandled' "$WORK/app.log" "$WORK/setup.log" 2>/dev/null) &&
    fail "a program crashed under Wine: $crashes"
wine_crashes=$(cat "$WORK/keeper/keeper-before.out" "$WORK/keeper/keeper.out" "$WORK/keeper/desktop.out" 2>/dev/null |
    grep -a -o 'wine: Unhandled[^,]*' | paste -s -d ';' -) || true
[ -z "$wine_crashes" ] || log "one of Wine's own processes crashed (not the program, a setup or an uninstaller): $wine_crashes"
# The user's settings, the one thing expected to differ; and the debugger's key, in both snapshots: a
# Wine process may have crashed before the first one as well.
without_settings() {
    awk '/^\[HKEY_CURRENT_USER\\Software\\kestrav-financial-astrology/ || $0 == "[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]" {
             skip = 1; next } /^\[/ { skip = 0 } !skip' "$1"
}
without_settings "$WORK/after.reg" >"$WORK/after-without-settings.reg"
without_settings "$WORK/before.reg" >"$WORK/before.reg.tmp" && mv "$WORK/before.reg.tmp" "$WORK/before.reg"
# Two keys of Windows' own, which every Windows has and a fresh Wine prefix has not: the user's classes and
# the user's Add/Remove entries. A per-user setup makes them; they stay, empty.
windows_keys() {
    awk '$0 == "[HKEY_CURRENT_USER\\Software\\Classes]" ||
         $0 == "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]" { drop = 1; next }
         drop && $0 == "" { drop = 0; next } { drop = 0; print }' "$1" >"$1.tmp" && mv "$1.tmp" "$1"
}
windows_keys "$WORK/before.reg"
windows_keys "$WORK/after-without-settings.reg"
# The program's own per-user folder (its single-instance lock) is the user's, like the settings.
# The user's programs folder is one of Windows' own (it makes it on demand), so the setup leaves it.
grep -v -F "./users/$USER_NAME/AppData/Local/kestrav-financial-astrology" "$WORK/after.files" |
    grep -v -x -F "./users/$USER_NAME/AppData/Local/Programs" >"$WORK/after-without-user.files" || true
diff "$WORK/before.files" "$WORK/after-without-user.files" >"$WORK/files.diff" ||
    fail "files left or removed by install, upgrade and uninstall: $(head -n 20 "$WORK/files.diff" | tr '\n' ' ')"
diff "$WORK/before.reg" "$WORK/after-without-settings.reg" >"$WORK/registry.diff" ||
    fail "registry changes left by install, upgrade and uninstall: $(head -n 20 "$WORK/registry.diff" | tr '\n' ' ')"

log "both /CurrentUser and /AllUsers: refused, nothing written"
run_setup 12 "the setup with both switches" "$SETUP" /S /CurrentUser /AllUsers
wine_wait_idle 60
! reg_has_key "$UNINSTALL_KEY" || fail "the setup with both switches installed"
log "passed; screenshots in $SHOTS"
