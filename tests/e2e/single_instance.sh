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
box_id=""
find_box() { box_id=$(xdotool search --onlyvisible --pid "$second" --name "^$TITLE\$" 2>/dev/null | sed -n 1p) && [ -n "$box_id" ]; }
wait_until 10 "the message box window titled \"$TITLE\"" find_box
shot second-copy-message "$box_id"
main_window >/dev/null && fail "the second copy showed a birth-details window"
# xdotool takes the window's process from _NET_WM_PID; make sure the box is the one with the focus.
xdotool windowactivate --sync "$box_id" 2>/dev/null || true
wait_until 10 "the message box to take the focus" window_active label "Application is already running"
keys Return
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
