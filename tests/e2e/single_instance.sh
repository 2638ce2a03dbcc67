#!/usr/bin/env bash
# One copy at a time: a second copy only says so and ends, the first goes on where it was; after the
# first copy is killed outright, a new start works.
# Usage: single_instance.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
e2e_start single_instance "$2"

app_start
first=$APP_PID
wait_until 20 "the first copy's window" main_window
first_where=$(main_window | cut -f1)
first_id=$(xwindow_at "$first_where") || fail "no X window for the first copy"

app_start
second=$APP_PID
wait_until 20 "the second copy's message" a11y_has label "Application is already running"
find_box() { x_windows "$second" "$TITLE"; }
wait_until 10 "the message box window titled \"$TITLE\"" find_box
shot_window second-copy-message label "Application is already running"
main_window >/dev/null && fail "the second copy showed a birth-details window"
act_until "the second copy to end after OK" 'a11y_press "push button" OK' not_running "$second"
app_wait_exit 20
log "the second copy ended with code $APP_STATUS"

APP_PID=$first
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"
[ "$(main_window | cut -f1)" = "$first_where" ] || fail "the first copy's window moved or went: $(main_window | cut -f1) != $first_where"
xdotool getwindowname "$first_id" >/dev/null 2>&1 || fail "the first copy's X window is gone"

# A copy that dies without cleaning up must not lock the program out.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
app_start
wait_until 20 "a new copy's window after the first was killed" main_window
shot after-kill
log "passed; screenshots in $SHOTS"
