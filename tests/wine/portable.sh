#!/usr/bin/env bash
# The portable zip under Wine, in a fresh prefix: unpacked into a new folder (with a space in its name),
# the program starts from there without any setup, gives a reading typed by keyboard and ends through the
# exit screen with code 0. It writes nothing into its folder; its settings go to the user's registry.
# Usage: portable.sh ZIP BUILD_DIR
set -euo pipefail
ZIP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
[ -f "$ZIP" ] || { echo "FAIL: no zip at $ZIP" >&2; exit 1; }
wine_session portable "$2"
SETTINGS_KEY='HKCU\Software\kestrav-financial-astrology'

folder="$WINEPREFIX/drive_c/users/$(id -un)/Downloads/Unpacked Here"
mkdir -p "$folder"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$ZIP" "$folder" ||
    fail "the zip could not be unpacked"
program="$folder/Kestrav Financial Astrology 1.10/kestrav-financial-astrology.exe"
[ -f "$program" ] || fail "no program at $program"
unpacked=$(cd "$folder" && find . | LC_ALL=C sort)
! reg_has_key "$SETTINGS_KEY" || fail "settings before the first start"

log "a reading from the unpacked folder"
# Started as Explorer starts it: from its own folder, with no Qt or compiler folders on the path.
program_win=$(windows_path "$program")
WINEDEBUG=-all,+loaddll wine_program "$WORK/app.log" "$program_win"
focus_window "$MAIN_SIZE"
fill_birth_details
keys alt+g
expect_sign_shown gemini
shot_of "$RESULT_SIZE" result
leave_through_exit_screen
app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
wine_wait_idle 60

# Its own DLLs and plugins, from the unpacked folder.
loaded=$(grep ': native$' "$WORK/app.log" | sed -n 's/.*Loaded L"\(.*\)" at .*/\1/p' | sed 's/\\\\/\\/g' | LC_ALL=C sort -u)
here_win=$(windows_path "$folder/Kestrav Financial Astrology 1.10")
expected_loaded=$(printf '%s\n' Qt6Core.dll Qt6Gui.dll Qt6PrintSupport.dll Qt6Widgets.dll kestrav-financial-astrology.exe \
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll 'plugins\imageformats\qjpeg.dll' \
    'plugins\platforms\qwindows.dll' 'plugins\styles\qwindowsvistastyle.dll' | sed "s|^|$(sed 's/[\\|&]/\\&/g' <<<"$here_win")\\\\|" | LC_ALL=C sort)
[ "$loaded" = "$expected_loaded" ] ||
    fail "the program loaded other files than the zip holds: $(diff <(echo "$expected_loaded") <(echo "$loaded") | grep '^[<>]' | tr '\n' ' ')"
[ "$(cd "$folder" && find . | LC_ALL=C sort)" = "$unpacked" ] || fail "the program wrote into its folder"
# Its one setting, in the user's registry as from an installed copy.
reg_has_key "$SETTINGS_KEY\\kestrav-financial-astrology\\Settings" || fail "no settings under $SETTINGS_KEY after a run"
log "passed; screenshots in $SHOTS"
