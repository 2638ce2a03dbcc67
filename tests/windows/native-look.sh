#!/usr/bin/env bash
# Runs a test program on Qt's real windows platform with the windowsvista style, as the setup ships them:
# under Wine, on a private X server, in a fresh Wine prefix of its own (the desktop theme a new prefix
# gets). Skips (code 77) where Wine or Xvfb is missing.
# Usage: native-look.sh WINE_TEST_SH QT_DIR WORK_DIR PROGRAM.exe [ARGS...]
set -uo pipefail
wine_test=$1 qt_dir=$2 WORK=$3
shift 3
source "$(dirname "$0")/../../scripts/lib/wine.sh"
if [ ! -x "$WINE" ]; then
    echo "SKIP: Wine ($WINE) is not installed"
    exit 77
fi
source "$(dirname "$0")/../e2e/lib.sh"
# The look under test is the platform's own, unscaled.
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR
prefix=$WORK/prefix
[ -d "$prefix" ] && WINEPREFIX=$prefix "$WINESERVER" -k 2>/dev/null
rm -rf "$WORK"
mkdir -p "$WORK"
trap 'wine_let_down; WINEPREFIX=$prefix "$WINESERVER" -k 2>/dev/null; e2e_cleanup' EXIT
start_xvfb

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
if ! WINE_TIMEOUT=300 wine_run wineboot -i >"$WORK/wineboot.log" 2>&1 || ! wine_idle 120; then
    echo "FAIL: the Wine prefix was not made: $(tail -n 3 "$WORK/wineboot.log")"
    exit 1
fi
# Its keeper holds its server up from one run of the program to the next.
wine_keep_up "$WORK/keeper" desktop || { echo "FAIL: the prefix's keeper or desktop did not start"; exit 1; }
# wine-test.sh hands each QT_* on to the Windows program, which Wine would otherwise keep from it.
status=0
run() { QT_QPA_PLATFORM=windows QT_STYLE_OVERRIDE=windowsvista bash "$wine_test" "$qt_dir" "$prefix" "$@" || status=1; }
echo "== every window, one after the other"
run "$@"
# Styles keep what they drew before: each window also as the first one a program shows.
for window in frmMain frmFinancialResult frmSave frmAbout frmExitScreen; do
    echo "== $window alone"
    KESTRAV_LOOK_WINDOW=$window run "$@"
done
exit "$status"
