#!/usr/bin/env bash
# The Windows setup under Wine, in a fresh prefix: a silent install puts the program, its Start-menu
# entry, the .zod file type and the Add/Remove Programs entry in place; a reading file opened through
# the file type starts the installed program, which loads its DLLs and plugins from its own folder only
# and shows the reading; a silent uninstall leaves the prefix as it was, but for the user's settings.
# Usage: installer.sh SETUP_EXE BUILD_DIR
set -euo pipefail
SETUP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
[ -f "$SETUP" ] || { echo "FAIL: no setup at $SETUP" >&2; exit 1; }
wine_session installer "$2"

PRODUCT="Kestrav Financial Astrology"
INSTDIR_WIN="C:\\Program Files\\$PRODUCT"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology'
SETTINGS_KEY='HKCU\Software\kestrav-financial-astrology'
INSTALLED_FILES="Qt6Core.dll
Qt6Gui.dll
Qt6PrintSupport.dll
Qt6Widgets.dll
kestrav-financial-astrology.exe
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
plugins/imageformats/qjpeg.dll
plugins/platforms/qwindows.dll
plugins/styles/qwindowsvistastyle.dll
qt.conf
uninstall.exe"

drive_c="$WINEPREFIX/drive_c"
instdir="$drive_c/Program Files/$PRODUCT"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"

# snapshot NAME: every file and folder of drive C: and the registry's software branches, as text.
# Temporary folders are left out: Windows empties them itself, and Wine's own programs use them.
snapshot() {
    (cd "$drive_c" && find . | grep -v -i -E '^\./(users/[^/]+/Temp|windows/temp)/' | LC_ALL=C sort) >"$WORK/$1.files"
    local hive attempt
    : >"$WORK/$1.reg"
    for hive in 'HKLM\Software' 'HKCU\Software'; do
        # Started just as the last server of the prefix shuts down, reg can miss it; then it is tried again.
        for attempt in 1 2 3; do
            "$WINE" reg export "$hive" "$WORK/export.reg" /y >"$WORK/export.log" 2>&1 && break
            log "reg export $hive failed (try $attempt): $(tail -n 1 "$WORK/export.log")"
            [ "$attempt" -lt 3 ] || fail "reg export $hive failed three times"
            wine_wait_idle 30
        done
        iconv -f UTF-16 -t UTF-8 "$WORK/export.reg" | tr -d '\r' >>"$WORK/$1.reg"
    done
}

snapshot before
wine_wait_idle 60

log "silent install"
started=$SECONDS
timeout $((120 * E2E_PATIENCE)) "$WINE" "$SETUP" /S >>"$WORK/setup.log" 2>&1 || fail "setup /S failed: $(tail -n 3 "$WORK/setup.log")"
wine_wait_idle 60
log "installed in $((SECONDS - started)) s"

[ -d "$instdir" ] || fail "nothing in $INSTDIR_WIN"
files=$(cd "$instdir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$files" = "$INSTALLED_FILES" ] || fail "the install folder holds other files: $(diff <(echo "$INSTALLED_FILES") <(echo "$files") | grep '^[<>]' | tr '\n' ' ')"
[ -s "$shortcut" ] || fail "no Start-menu entry at $shortcut"
# A Windows program, not a console one: subsystem 2.
x86_64-w64-mingw32-objdump -p "$instdir/kestrav-financial-astrology.exe" | grep -E '^Subsystem[[:space:]]+0*2[[:space:]]' >/dev/null ||
    fail "the program is not a Windows GUI program: $(x86_64-w64-mingw32-objdump -p "$instdir/kestrav-financial-astrology.exe" | grep ^Subsystem)"

# Add/Remove Programs.
expect_value "$UNINSTALL_KEY" DisplayName "$PRODUCT"
expect_value "$UNINSTALL_KEY" DisplayVersion 1.10
expect_value "$UNINSTALL_KEY" Publisher "Velmora Softwares"
expect_value "$UNINSTALL_KEY" DisplayIcon "C:\\Program Files\\Kestrav Financial Astrology\\kestrav-financial-astrology.exe,0"
expect_value "$UNINSTALL_KEY" UninstallString '"C:\Program Files\Kestrav Financial Astrology\uninstall.exe"'
expect_value "$UNINSTALL_KEY" QuietUninstallString '"C:\Program Files\Kestrav Financial Astrology\uninstall.exe" /S'
expect_value "$UNINSTALL_KEY" InstallLocation "C:\\Program Files\\Kestrav Financial Astrology"

# The file type, as the shell reads it (HKCR joins the machine's and the user's classes).
expect_value 'HKCR\.zod' "" KestravFinancialAstrology.Reading
expect_value 'HKCR\KestravFinancialAstrology.Reading' "" "Kestrav Financial Astrology Reading"
expect_value 'HKCR\KestravFinancialAstrology.Reading\DefaultIcon' "" \
    "C:\\Program Files\\Kestrav Financial Astrology\\kestrav-financial-astrology.exe,1"
expect_value 'HKCR\KestravFinancialAstrology.Reading\shell\open\command' "" \
    '"C:\Program Files\Kestrav Financial Astrology\kestrav-financial-astrology.exe" "%1"'

# A reading file opened as the shell opens it (ShellExecute through the file type), from a folder
# with a space in its name, so the "%1" quoting counts.
mkdir -p "$WORK/My Readings"
reading="$WORK/My Readings/ada.zod"
write_zod "$reading" "Ada Lovelace" June 5 1990
log "opening $(windows_path "$reading") through its file type"
WINEDEBUG=-all,+loaddll "$WINE" start /unix "$reading" >>"$WORK/app.log" 2>&1 || fail "start /unix failed"
expect_sign_shown gemini
wait_until 10 "the birth-details window to stay away" not_shown program_window "$MAIN_SIZE"
shot_of "$RESULT_SIZE" opened-through-file-type

# What it loaded of its own: every DLL and plugin it ships, each from its own folder, nothing else.
loaded=$(grep ': native$' "$WORK/app.log" | sed -n 's/.*Loaded L"\(.*\)" at .*/\1/p' | sed 's/\\\\/\\/g' | LC_ALL=C sort -u)
expected_loaded=$(grep -E '\.(dll|exe)$' <<<"$INSTALLED_FILES" | grep -v '^uninstall.exe$' | while read -r file; do
    printf '%s\\%s\n' "$INSTDIR_WIN" "${file//\//\\}"
done | LC_ALL=C sort)
[ "$loaded" = "$expected_loaded" ] ||
    fail "the program loaded other files than it ships: $(diff <(echo "$expected_loaded") <(echo "$loaded") | grep '^[<>]' | tr '\n' ' ')"

leave_through_exit_screen
wine_wait_idle 60
# The program's settings exist now; they belong to the user and must outlive the uninstall.
reg_has_key "$SETTINGS_KEY" || fail "the program wrote no settings under $SETTINGS_KEY"

log "silent uninstall"
started=$SECONDS
uninstall=$(reg_value "$UNINSTALL_KEY" QuietUninstallString)
# As Add/Remove Programs runs it: the uninstaller copies itself out of the folder and runs from there.
[[ $uninstall =~ ^\"([^\"]+)\"\ /S$ ]] || fail "the quiet uninstall command is \"$uninstall\""
"$WINE" "${BASH_REMATCH[1]}" /S >>"$WORK/setup.log" 2>&1 || fail "the uninstaller failed: $(tail -n 3 "$WORK/setup.log")"
wine_wait_idle 120
log "uninstalled in $((SECONDS - started)) s"

reg_has_key "$SETTINGS_KEY" || fail "the uninstaller removed the user's settings"
[ -s "$reading" ] || fail "the uninstaller removed the user's reading file"
# A restart, as Windows does after uninstalls: it deletes the uninstaller's copy in the temporary folder.
timeout $((60 * E2E_PATIENCE)) "$WINE" wineboot -r >>"$WORK/wineboot.log" 2>&1 || fail "wineboot -r failed"
wine_wait_idle 60
snapshot after
wine_wait_idle 60
# The user's settings, the one thing expected to differ.
awk '/^\[HKEY_CURRENT_USER\\Software\\kestrav-financial-astrology/ { skip = 1; next } /^\[/ { skip = 0 } !skip' \
    "$WORK/after.reg" >"$WORK/after-without-settings.reg"
# The program's own per-user folder (its single-instance lock) is the user's, like the settings: a setup
# for all users does not reach into each user's profile.
grep -v -F "./users/$(id -un)/AppData/Local/kestrav-financial-astrology" "$WORK/after.files" >"$WORK/after-without-user.files" || true
diff "$WORK/before.files" "$WORK/after-without-user.files" >"$WORK/files.diff" ||
    fail "files left or removed by install and uninstall: $(head -n 20 "$WORK/files.diff" | tr '\n' ' ')"
diff "$WORK/before.reg" "$WORK/after-without-settings.reg" >"$WORK/registry.diff" ||
    fail "registry changes left by install and uninstall: $(head -n 20 "$WORK/registry.diff" | tr '\n' ' ')"
log "passed; screenshots in $SHOTS"
