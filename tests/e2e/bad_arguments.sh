#!/usr/bin/env bash
# A bad path as the only argument is answered with a message, never a crash: the file does not
# exist, is a folder, has another extension, or cannot be read. The birth-details window stays.
# Usage: bad_arguments.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
e2e_start bad_arguments "$2"

mkdir -p "$WORK/folder.zod"
# A good reading under a name that is not a reading file's.
printf 'Oro.Z}\204szoqs\r\nX\203|s\r\nC\r\n?GG>\r\n' >"$WORK/reading.txt"
cp "$WORK/reading.txt" "$WORK/locked.zod"
chmod 000 "$WORK/locked.zod"

message_box() { xdotool search --onlyvisible --pid "$APP_PID" --name "^$TITLE\$" 2>/dev/null | sed -n 1p | grep .; }

# check_case NAME PATH MESSAGE: the program shows MESSAGE, then after OK its birth-details window,
# and ends normally through the exit screen.
check_case() {
    log "case $1: $2"
    app_start "$2"
    wait_until 20 "the message \"$3\" ($1)" a11y_has label "$3"
    shot "$1-message"
    local box
    box=$(message_box) || fail "the message has no window titled \"$TITLE\" ($1)"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    wait_until 10 "the message box to take the focus ($1)" window_active label "$3"
    keys Return
    wait_until 20 "the birth-details window after the message ($1)" main_window
    a11y_has label "$3" && fail "the message stayed after OK ($1)"
    wait_until 10 "the birth-details window to take the focus ($1)" main_active
    keys alt+F4
    wait_until 20 "the exit screen ($1)" exit_screen
    a11y_click "push button" "Exit"
    app_wait_exit 20
    [ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS ($1)"
}

check_case missing "$WORK/missing.zod" "Please Enter Your Name"
check_case folder "$WORK/folder.zod" "Please Enter Your Name"
check_case other-extension "$WORK/reading.txt" "Please Check The File."

if [ "$(id -u)" -ne 0 ]; then
    check_case unreadable "$WORK/locked.zod" "Please Enter Your Name"
elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    # Root reads every file, so this case runs the program as nobody. Nobody cannot reach this
    # test's session bus, so the check is made on the X server alone: the message box (the
    # window titled without the version) and then the birth-details window, with no crash.
    log "case unreadable: $WORK/locked.zod (as nobody)"
    chown -R nobody "$HOME"
    chmod o+x "$WORK" "$WORK/.." "$WORK/../.." 2>/dev/null || true
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env env DISPLAY="$DISPLAY" HOME="$HOME" \
        XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "$APP" "$WORK/locked.zod" \
        >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    box=""
    find_box() { box=$(message_box); }
    wait_until 20 "a message box (unreadable)" find_box
    shot unreadable-message
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --window "$box" Return
    main_by_title() { xdotool search --onlyvisible --pid "$APP_PID" --name "^$CAPTION\$" 2>/dev/null | grep . >/dev/null; }
    wait_until 20 "the birth-details window (unreadable)" main_by_title
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended (unreadable)"
    kill "$APP_PID"
else
    log "case unreadable left out: running as root without setpriv"
fi
log "passed; screenshots in $SHOTS"
