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

message_box() { x_windows "$APP_PID" "$TITLE"; }

# check_case NAME PATH MESSAGE: the program shows MESSAGE, then after OK its birth-details window,
# and ends normally through the exit screen.
check_case() {
    log "case $1: $2"
    app_start "$2"
    wait_until 20 "the message \"$3\" ($1)" a11y_has label "$3"
    shot "$1-message"
    message_box >/dev/null || fail "the message has no window titled \"$TITLE\" ($1)"
    act_until "the message \"$3\" to close after OK ($1)" 'a11y_press "push button" OK' not_shown a11y_has label "$3"
    wait_until 20 "the birth-details window to take the focus ($1)" main_active
    # Alt+F4 is the window manager's: it closes the window the manager has made active, which it
    # learns of after the program does.
    wait_until 20 "the window manager to make the birth-details window active ($1)" wm_active "$CAPTION"
    act_until "exit screen after Alt+F4 ($1)" 'keys alt+F4' exit_screen
    leave_by_exit_button
}

check_case missing "$WORK/missing.zod" "Please Enter Your Name"
check_case folder "$WORK/folder.zod" "Please Enter Your Name"
check_case other-extension "$WORK/reading.txt" "Please Check The File."

if [ "$(id -u)" -ne 0 ]; then
    check_case unreadable "$WORK/locked.zod" "Please Enter Your Name"
elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    # Root reads every file, so this case runs the program as nobody. The build tree may lie where
    # nobody cannot go (a private temporary folder, say), so the program, the file and a home for
    # nobody are copied to a folder of their own. Nobody cannot reach this test's session bus, so the
    # check is made on the X server alone: the message box (the window titled without the version)
    # and then the birth-details window, with no crash.
    ALONE=$(mktemp -d /tmp/kestrav-e2e-nobody.XXXXXX)
    e2e_extra_cleanup() { rm -rf "$ALONE"; }
    chmod 755 "$ALONE"
    cp "$APP" "$ALONE/"
    cp -p "$WORK/locked.zod" "$ALONE/"
    mkdir -p "$ALONE/home/config" "$ALONE/home/run"
    chmod 700 "$ALONE/home/run"
    chown -R nobody "$ALONE/home"
    log "case unreadable: $ALONE/locked.zod (as nobody)"
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env env DISPLAY="$DISPLAY" \
        HOME="$ALONE/home" XDG_CONFIG_HOME="$ALONE/home/config" XDG_RUNTIME_DIR="$ALONE/home/run" \
        "$ALONE/$(basename "$APP")" "$ALONE/locked.zod" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_until 20 "a message box (unreadable)" message_box
    shot unreadable-message
    x_answer_box "$APP_PID" "$TITLE"
    main_by_title() { x_windows "$APP_PID" "$CAPTION"; }
    wait_until 20 "the birth-details window (unreadable)" main_by_title
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended (unreadable)"
    kill "$APP_PID"
else
    log "case unreadable left out: running as root without setpriv"
fi
log "passed; screenshots in $SHOTS"
