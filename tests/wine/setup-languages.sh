#!/usr/bin/env bash
# The setup in the user's language under Wine, in one fresh prefix made as a German Windows:
#  1. programs get German as the display language (GetUserDefaultUILanguage 0x0407), or the test fails;
#  2. a silent setup installs in German: the file type's name is German, the Add/Remove entry keeps the
#     product's name, and Qt's own German and Spanish texts are in the program folder;
#  3. by hand, while the program runs (a stand-in holds its name), the Choose Users page, the question to
#     close the program and the Finish page speak German; once it is closed, Retry installs;
#  4. the uninstaller asks in German too while the program runs, and Cancel ends it with 10; a setup
#     given both /CurrentUser and /AllUsers says why it refuses in German;
#  5. with Spanish as the display language but the German regional format kept, a silent setup installs
#     in Spanish (the display language counts, not the format), by hand the Choose Users page is Spanish
#     and Cancel leaves it, and a silent uninstall removes the program.
# The English setup is held by installer.sh.
# Usage: setup-languages.sh SETUP_DIR BUILD_DIR PROBE.exe
#   SETUP_DIR  where tests/wine/build-setups.sh put the setups
#   PROBE.exe  tests/wine/setup_probe.cpp, built for Windows
set -euo pipefail
SETUP_DIR=$(cd "$1" && pwd)
SETUP_PROBE=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
SETUP=$SETUP_DIR/KestravFinancialAstrology-1.10-setup.exe
[ -f "$SETUP" ] || { echo "FAIL: no setup in $SETUP_DIR" >&2; exit 1; }
[ -f "$SETUP_PROBE" ] || { echo "FAIL: no probe at $SETUP_PROBE" >&2; exit 1; }
wine_session setup-languages "$2" de_DE.UTF-8

PRODUCT="Kestrav Financial Astrology"
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology'
READING_KEY='HKCU\Software\Classes\KestravFinancialAstrology.Reading'
instdir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/$PRODUCT"
INSTDIR_WIN="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\$PRODUCT"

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
