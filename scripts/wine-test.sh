#!/usr/bin/env bash
# Runs one Windows test program under Wine for ctest (CMAKE_CROSSCOMPILING_EMULATOR); when Wine did not
# start it, it is started once more (scripts/lib/wine.sh), never when it ran.
# Usage: wine-test.sh QT_DIR WINE_PREFIX PROGRAM.exe [ARGS...]
# Qt's DLLs and plugins come from QT_DIR (the unpacked MinGW Qt). QtTest's report reaches the terminal under
# Wine only through a file, so the program writes it to one and this script prints it afterwards.
# Wine keeps the Linux QT_* variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR ...) away from Windows programs and
# passes WINEQT_* on as QT_* instead, so each QT_* of the test's environment is handed on under that name.
set -uo pipefail
qt_dir=$1 prefix=$2 program=$3
shift 3

windows_path() { # an absolute Linux path as Wine's Z: drive sees it
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export WINEPATH
WINEPATH=$(windows_path "$qt_dir/bin")
export QT_PLUGIN_PATH
QT_PLUGIN_PATH=$(windows_path "$qt_dir/plugins")
# Qt's offscreen platform on Windows reads fonts from a folder, not from the system: it gets the same
# DejaVu fonts the Linux tests fall back to.
if [ -z "${QT_QPA_FONTDIR:-}" ] && [ -d /usr/share/fonts/truetype/dejavu ]; then
    QT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/dejavu)
fi
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep '^QT_[A-Z0-9_]*=')

report=$(mktemp "${TMPDIR:-/tmp}/kestrav-wine-test.XXXXXX")
trap 'rm -f "$report"' EXIT
source "$(dirname "$0")/lib/wine.sh"
status=0
wine_run "$program" "$@" -o "$(windows_path "$report"),txt" || status=$?
cat "$report"
exit "$status"
