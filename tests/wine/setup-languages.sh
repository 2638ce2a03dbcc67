#!/usr/bin/env bash
# The setup, and the program it installs, in the user's language under Wine, in one fresh prefix made as a
# German Windows:
#  1. programs get German as the display language (GetUserDefaultUILanguage 0x0407), or the test fails;
#  2. a silent setup installs in German: the file type's name is German, the Add/Remove entry keeps the
#     product's name, and Qt's own German and Spanish texts are in the program folder;
#  2a. the installed program, started from its Start-menu entry with its update reminder due, asks in
#     German; its windows are named in German through UI Automation, its sign too. Its windows are then
#     walked by keyboard-walk.de.txt and held against their German tables, the reminder's box with its
#     text from our catalog and Qt's buttons "Ja" and "Nein" from Qt's catalog beside the program. Under
#     Wine 8.0, which cannot walk below the program's own windows, the twin (mta_twin.cpp) is walked in a
#     copy of the installed folder, so it loads the installed Qt, plugins, qt.conf and catalogs;
#  3. by hand, while the program runs (a stand-in holds its name), the Choose Users page, the question to
#     close the program and the Finish page speak German; once it is closed, Retry installs;
#  4. the uninstaller asks in German too while the program runs, and Cancel ends it with 10; a setup
#     given both /CurrentUser and /AllUsers says why it refuses in German;
#  5. with Spanish as the display language but the German regional format kept, a silent setup installs
#     in Spanish (the display language counts, not the format), and so does the program: its
#     birth-details window is named in Spanish, and read as in 2a, its controls and the reminder's
#     buttons "Sí" and "No" are Spanish; by hand the Choose Users page is Spanish and Cancel leaves it,
#     and a silent uninstall removes the program.
# The English setup is held by installer.sh.
# Usage: setup-languages.sh SETUP_DIR BUILD_DIR PROBE.exe UIA_PROBE.exe TWIN.exe
#   SETUP_DIR      where tests/wine/build-setups.sh put the setups
#   PROBE.exe      tests/wine/setup_probe.cpp, built for Windows
#   UIA_PROBE.exe  tests/wine/uia_probe.cpp, built for Windows
#   TWIN.exe       tests/wine/mta_twin.cpp, built for Windows
set -euo pipefail
SETUP_DIR=$(cd "$1" && pwd)
SETUP_PROBE=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
UIA_PROBE=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
TWIN=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
SETUP=$SETUP_DIR/KestravFinancialAstrology-1.10-setup.exe
[ -f "$SETUP" ] || { echo "FAIL: no setup in $SETUP_DIR" >&2; exit 1; }
for file in "$SETUP_PROBE" "$UIA_PROBE" "$TWIN"; do
    [ -f "$file" ] || { echo "FAIL: no $file" >&2; exit 1; }
done
wine_session setup-languages "$2" de_DE.UTF-8

PRODUCT="Kestrav Financial Astrology"
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology'
READING_KEY='HKCU\Software\Classes\KestravFinancialAstrology.Reading'
instdir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/$PRODUCT"
INSTDIR_WIN="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\$PRODUCT"
shortcut="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
# The update reminder's last date, where the program keeps it (src/shell/UpdateReminder.cpp): the value
# "Duration" under Settings, its name and data each moved up by 14 in Windows-1252 (TextScrambler.cpp), so
# "Duration" is "Rƒ€o‚w}|" (u is 0x83, r 0x80, t 0x82).
SETTINGS_KEY='HKCU\Software\kestrav-financial-astrology\kestrav-financial-astrology\Settings'
REMINDER_NAME='Rƒ€o‚w}|'

# reminder_due DATE: the reminder last came on the scrambled DATE, long ago, so it comes at the next start.
reminder_due() {
    wine_do reg add "$SETTINGS_KEY" /v "$REMINDER_NAME" /t REG_SZ /d "$1" /f >>"$WORK/reg.log" 2>&1 ||
        fail "reg add did not store the reminder's date: $(tail -n 3 "$WORK/reg.log")"
}
# The update reminder: a box captioned with the program's name alone, over no other window of the program.
box_window() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | grep .; }
box_focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(box_window | head -n 1)" ]; }
# answer_reminder_no: No to the reminder's box, by keyboard; the box goes.
answer_reminder_no() {
    act_until "focus on the reminder's box" 'timeout 10 xdotool windowactivate --sync "$(box_window | head -n 1)"' box_focused
    # Escape is the box's No.
    keys Escape
    wait_until 20 "the reminder's box to go" not_shown box_window
}
# start_with_reminder PROGRAM.exe: starts the program, whose reminder is due (reminder_due), and holds the
# reminder's box against the table update-reminder-$LANGUAGE_CODE (text, and Qt's own buttons from Qt's
# catalog beside the program); answered No, the program goes on to its birth-details window.
start_with_reminder() {
    wine_program "$WORK/app.log" "$1"
    wait_until 60 "the update reminder's box" box_window
    shot "reminder-$LANGUAGE_CODE" "$(box_window | head -n 1)"
    uia_ask hold "update-reminder-$LANGUAGE_CODE" box
    uia_held "the update reminder's box"
    answer_reminder_no
}
# started_from_menu: what the installed program's Start-menu entry starts, as the shell reads it; fails
# unless that is the installed program.
started_from_menu() {
    local target
    target=$(wine_do "$SETUP_PROBE" link-target "$(windows_path "$shortcut")" 2>"$WORK/probe.err" | tr -d '\r') ||
        fail "the probe read no target from the Start-menu entry: $target $(cat "$WORK/probe.err")"
    [ "$target" = "$INSTDIR_WIN\\kestrav-financial-astrology.exe" ] || fail "the Start-menu entry starts \"$target\""
    printf '%s\n' "$target"
}
# installed_twin: the installed program's folder copied as it is (its Qt, plugins, qt.conf and Qt's own
# catalogs), with the twin (mta_twin.cpp) as its program, under the same name, so that it keeps the same
# settings; the path of that program. Under Wine 8.0 UI Automation cannot walk the program's own windows
# (see uia.sh); the twin's are the same windows, built by the same code.
installed_twin() {
    rm -rf "$WORK/installed-twin"
    cp -a "$instdir" "$WORK/installed-twin"
    cp "$TWIN" "$WORK/installed-twin/kestrav-financial-astrology.exe"
    echo "$WORK/installed-twin/kestrav-financial-astrology.exe"
}
# end_twin: the twin is ended (it is not walked to its end: see uia_walk) and its windows go.
end_twin() {
    kill "$APP_PID"
    wait_until 20 "the twin to end" not_running "$APP_PID"
    wait_until 20 "its windows to go" no_program_window
}
# walk_held: fails when a table or focus of the UI Automation walks so far did not hold.
walk_held() {
    [ ${#UIA_FAILED[@]} -eq 0 ] || fail "the UI Automation walk does not hold at: $(printf '\n  %s' "${UIA_FAILED[@]}")"
}
# Wine 8.0 never answers a step below the program's own windows (wine_uia shows it at every run), so
# there the twin is walked straight away instead of after that wait.
case $("$WINE" --version 2>/dev/null) in
wine-8.*) WALK_TWIN=1 ;;
*) WALK_TWIN="" ;;
esac

# next_page_to CHECK...: Return on the wizard, then waits until CHECK holds (a text of the next page shows).
next_page_to() {
    focus wizard_window
    act_until "the setup's next page ($*)" 'keys Return' "$@"
}

expect_ui_language 0407 "German"

log "silent setup in German"
run_setup 0 "the silent setup" "$SETUP" /S
wine_wait_idle 60
expect_value "$READING_KEY" "" "Kestrav Financial Astrology-Deutung"
expect_value "$UNINSTALL_KEY" DisplayName "$PRODUCT"
# As make-installer.sh staged them (resources.sh holds them against Debian's).
for file in translations/qtbase_de.qm translations/qtbase_es.qm; do
    cmp -s "$instdir/$file" "$SETUP_DIR/installer-stage/app/$file" || fail "the program folder lacks Qt's $file"
done
grep -x -F $'Translations = translations\r' "$instdir/qt.conf" >/dev/null || fail "qt.conf does not point Qt at its catalogs: $(cat "$instdir/qt.conf")"

log "the installed program in German, started from its Start-menu entry"
LANGUAGE_CODE=de
# As the program in German writes it: 02.01.2020.
reminder_due '>@<>?<@>@>'
program=$(started_from_menu)
uia_start
wine_program "$WORK/app.log" "$program"
wait_until 60 "the update reminder's box" box_window
shot reminder-program "$(box_window | head -n 1)"
answer_reminder_no
# Its windows' own elements only: Wine 8.0 cannot walk below them in the program itself (see uia.sh).
uia_ask name "$MAIN_SIZE" "Geburtsdaten"
uia_held "the birth-details window's name"
focus_window "$MAIN_SIZE"
type_text "Ada Lovelace"
keys Tab
type_text Juni
keys Tab
type_text 5
keys Tab
type_text 1990
keys alt+f
wait_until 30 "the result window" program_window "$RESULT_SIZE"
uia_ask name "$RESULT_SIZE" "Finanzastrologische Deutung: Zwillinge"
uia_held "the result window's name"
shot_of "$RESULT_SIZE" result-program
focus_window "$RESULT_SIZE"
keys alt+b
focus_window "$EXIT_SIZE"
act_until "end of the program after Beenden" 'keys alt+b' no_program_window
app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the installed program ended with code $APP_STATUS"
uia_stop
walk_held

log "the installed program's windows in German through UI Automation, keyboard-walk.de.txt"
reminder_due '>@<>?<@>@>'
UIA_START=start_with_reminder
if [ -n "$WALK_TWIN" ]; then
    uia_walk "$(installed_twin)" "$WINE_TESTS/../support/keyboard-walk.de.txt" twin
    end_twin
else
    uia_walk "$program" "$WINE_TESTS/../support/keyboard-walk.de.txt" || fail "the installed program waits for ever on the walk"
fi
walk_held

log "by hand in German while the program runs"
SETUP_CAPTION="Installation von $PRODUCT"
hold_program_name
start_setup "$SETUP"
wait_until 30 "the setup's window" wizard_window
shot setup-welcome "$(wizard_window)"
next_page
shot setup-licence "$(wizard_window)"
next_page_to shows "Benutzer auswählen"
expect_shown "Wählen Sie aus, für wen Kestrav Financial Astrology installiert werden soll."
expect_shown "Kestrav Financial Astrology installieren für:"
expect_shown "Nur für &mich (keine Administratorrechte nötig)" checked
expect_shown "Für &alle Benutzer dieses Computers (Administratorrechte nötig)" unchecked
shot setup-users "$(wizard_window)"
next_page_to not_shown shows "Benutzer auswählen"
shot setup-folder "$(wizard_window)"
focus wizard_window
keys Return
wait_until 30 "the question to close the program" question_window
expect_shown 'Kestrav Financial Astrology läuft gerade.\r\n\r\nSchließen Sie alle Fenster des Programms und klicken Sie dann auf „Wiederholen“.'
shot setup-program-running "$(question_window)"
release_program_name
focus question_window
keys Return
wait_until 60 "the question to go" not_shown question_window
# Installed, the setup moves on to its Finish page by itself. Its box would start the program: it is
# cleared, by keyboard, as a user who only installs does.
expect_shown "Kestrav Financial Astrology starten" checked
shot setup-finish "$(wizard_window)"
focus wizard_window
tab_to "Kestrav Financial Astrology starten"
keys space
expect_shown "Kestrav Financial Astrology starten" unchecked focused
keys Return
setup_ended 0
# A program started all the same would still run here, and be found.
wine_wait_idle 60
expect_value "$READING_KEY" "" "Kestrav Financial Astrology-Deutung"

log "the uninstaller in German while the program runs"
SETUP_CAPTION="Deinstallation von $PRODUCT"
hold_program_name
# In place (_?=FOLDER, unquoted, so through a batch file), for its own exit code (see installer.sh).
printf '@"%s\\uninstall.exe" _?=%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$INSTDIR_WIN" "$INSTDIR_WIN" >"$WORK/uninstall-in-place.bat"
start_setup cmd /c "$(windows_path "$WORK/uninstall-in-place.bat")"
wait_until 30 "the uninstaller's question to close the program" setup_windows
expect_shown 'Kestrav Financial Astrology läuft gerade.\r\n\r\nSchließen Sie alle Fenster des Programms und klicken Sie dann auf „Wiederholen“.'
shot uninstall-program-running "$(wizard_window)"
focus wizard_window
keys Escape
setup_ended 10
release_program_name
wine_wait_idle 60
expect_value "$UNINSTALL_KEY" DisplayVersion 1.10

log "both switches by hand: refused in German"
SETUP_CAPTION="Installation von $PRODUCT"
start_setup "$SETUP" /CurrentUser /AllUsers
wait_until 30 "the refusal of both switches" setup_windows
expect_shown "Geben Sie entweder /CurrentUser oder /AllUsers an, nicht beides."
focus wizard_window
keys Return
setup_ended 12

log "Spanish as the display language, the regional format still German"
wine_language de_DE.UTF-8 es_ES.UTF-8
expect_ui_language 0C0A "Spanish"
run_setup 0 "the silent setup" "$SETUP" /S
wine_wait_idle 60
expect_value "$READING_KEY" "" "Lectura de Kestrav Financial Astrology"
expect_value "$UNINSTALL_KEY" DisplayName "$PRODUCT"

log "the installed program in Spanish"
LANGUAGE_CODE=es
# As the program in Spanish writes it: 15/1/2020.
reminder_due '?C=?=@>@>'
program=$(started_from_menu)
uia_start
wine_program "$WORK/app.log" "$program"
wait_until 60 "the update reminder's box" box_window
answer_reminder_no
uia_ask name "$MAIN_SIZE" "Datos de nacimiento"
uia_held "the birth-details window's name"
focus_window "$MAIN_SIZE"
keys alt+F4
focus_window "$EXIT_SIZE"
act_until "end of the program after Salir" 'keys alt+s' no_program_window
app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the installed program ended with code $APP_STATUS"
reminder_due '?C=?=@>@>'
if [ -n "$WALK_TWIN" ]; then
    start_with_reminder "$(installed_twin)"
else
    start_with_reminder "$program"
fi
wait_until 30 "the birth-details window" program_window "$MAIN_SIZE"
shot_of "$MAIN_SIZE" birth-details-es
uia_ask hold birth-details-es "$MAIN_SIZE"
uia_held "the birth-details-es table"
uia_stop
if [ -n "$WALK_TWIN" ]; then
    end_twin
else
    focus_window "$MAIN_SIZE"
    keys alt+F4
    focus_window "$EXIT_SIZE"
    act_until "end of the program after Salir" 'keys alt+s' no_program_window
fi
walk_held

log "by hand in Spanish: the Choose Users page, then Cancel"
SETUP_CAPTION="Instalación de $PRODUCT"
start_setup "$SETUP"
wait_until 30 "the setup's window" wizard_window
shot setup-welcome-es "$(wizard_window)"
next_page
next_page_to shows "Elegir usuarios"
expect_shown "Elija para quién desea instalar Kestrav Financial Astrology."
expect_shown "Instalar Kestrav Financial Astrology para:"
expect_shown "Solo para &mí (no requiere permisos de administrador)" checked
expect_shown "Para &todos los usuarios del equipo (requiere ser administrador)" unchecked
shot setup-users-es "$(wizard_window)"
focus wizard_window
keys Escape
# Asked whether to leave (NSIS's own question, in Spanish); Yes is its default.
wait_until 30 "the question whether to leave" question_window
focus question_window
keys Return
setup_ended 1

log "silent uninstall"
run_setup 0 "the uninstaller" "$instdir/uninstall.exe" /S
wine_wait_idle 60
! reg_has_key "$UNINSTALL_KEY" || fail "the uninstaller left the Add/Remove entry"
! reg_has_key "$READING_KEY" || fail "the uninstaller left the file type"
log "passed; screenshots in $SHOTS"
