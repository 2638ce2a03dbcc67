# Shared helpers for the end-to-end tests: a private X server with a window manager, a private
# session and accessibility bus, isolated settings folders, bounded waits and screenshots.
# Sourced by the test scripts; they call e2e_start first (the Wayland tests, wayland_start). The
# outside processes are started as outside.sh starts them.
#
# The tests see the program as a user and a screen reader do: xdotool types and clicks on the X
# server, and a11y.py reads the windows' accessibility tree (role, name, state, position) over
# AT-SPI, and presses through it where no pointer is wanted.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_PYTHON=/usr/bin/python3
[ -x "$E2E_PYTHON" ] || E2E_PYTHON=python3
CAPTION="Kestrav Financial Astrology v1.10"
TITLE="Kestrav Financial Astrology"
APP_PID=""
source "$E2E_DIR/outside.sh"

log() { printf '[%s] %s\n' "${E2E_NAME:-e2e}" "$*"; }

# Stops everything this test started, newest first.
e2e_cleanup() {
    if declare -F e2e_extra_cleanup >/dev/null; then e2e_extra_cleanup || true; fi
    stop_processes
}

# e2e_session NAME BUILD_DIR START_DISPLAY [DIR...]: what every end-to-end test sets up around its
# display server: isolated settings and runtime folders (and DIRs below $WORK), the recording browser,
# then START_DISPLAY (a function that starts the server and exports where it is, or skips), then a
# private session bus with its accessibility bus and registry, which find the display in the
# environment they start in.
e2e_session() {
    E2E_NAME=$1
    local build_dir=$2 start_display=$3 dir
    shift 3
    WORK="$build_dir/e2e-work/$E2E_NAME"
    SHOTS="$build_dir/e2e-screenshots/$E2E_NAME"
    rm -rf "$WORK" "$SHOTS"
    mkdir -p "$WORK/home/config" "$WORK/home/run" "$SHOTS"
    for dir in "$@"; do mkdir -p "$WORK/$dir"; done
    chmod 700 "$WORK/home/run"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_RUNTIME_DIR="$WORK/home/run"
    # Nothing reaches the desktop the tests were started from: its display, compositor or buses.
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME SESSION_MANAGER
    # Qt talks to the accessibility bus only when asked to or when a screen reader runs.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    SHOT_NUMBER=0
    trap 'E2E_STATUS=$?; e2e_cleanup' EXIT

    # The browser is a recorder first on PATH: Qt hands web addresses to xdg-open when no desktop
    # portal or desktop environment is in the way, and each address it is given lands in $OPENED.
    # Anything else (a reading file a test opens) goes on to the real xdg-open.
    OPENED="$WORK/opened-addresses"
    : >"$OPENED"
    mkdir -p "$WORK/bin"
    local real_opener
    real_opener=$(command -v xdg-open || echo false)
    cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
case "\$1" in
http://*|https://*|www.*) printf '%s\n' "\$@" >>"$OPENED" ;;
*) exec "$real_opener" "\$@" ;;
esac
EOF
    chmod +x "$WORK/bin/xdg-open"
    export PATH="$WORK/bin:$PATH"
    unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

    need_programs dbus-daemon dbus-send
    "$E2E_PYTHON" -c "import dbus" 2>/dev/null || not_installed " python3-dbus"

    # A machine's first run builds the font cache at the first program start; build it here, where no
    # window is waited for, so every start of the program finds it ready.
    fc-cache >/dev/null 2>&1 || true

    "$start_display"

    # A private session bus, so the accessibility bus and its registry are this test's own. It prints
    # its address once it listens.
    start_process "the session bus (dbus-daemon)" "address printed" 10 "$WORK/session-bus.log" session_bus_ready \
        run_session_bus
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListActivatableNames | grep '"org.a11y.Bus"' >/dev/null ||
        not_installed " at-spi2-core (the session bus cannot start the accessibility bus)"
    # The session bus starts the accessibility bus when first asked for it, and that bus its registry,
    # slowly on a fresh machine; programs must find the registry answering.
    start_process "the accessibility bus and registry" "answer from the registry" 60 "$WORK/session-bus.log" \
        a11y_ready
}
run_session_bus() {
    : >"$WORK/session-bus-address"
    exec dbus-daemon --session --nofork --print-address=3 3>"$WORK/session-bus-address"
}
session_bus_ready() { [ "$(wc -l <"$WORK/session-bus-address")" -ge 1 ]; }
a11y_ready() { "$E2E_PYTHON" "$E2E_DIR/a11y.py" ready; }

# e2e_start NAME BUILD_DIR: the test's session on Xvfb, with openbox.
e2e_start() {
    e2e_session "$1" "$2" start_x_desktop
    log "display $DISPLAY ready"
}
start_x_desktop() {
    need_programs xdotool import
    start_xvfb
    start_openbox
}

# The window manager beside the X server; it is ready once it has claimed the screen.
start_openbox() {
    need_programs openbox xprop
    start_process openbox "window manager on the screen (_NET_SUPPORTING_WM_CHECK)" 15 "$WORK/openbox.log" \
        wm_running openbox --sm-disable
}

# A private X server on a display number no other server uses. It writes the number once it listens,
# and is ready once a client on that display has had an answer; DISPLAY names it. (It does not reset
# when that client leaves, so the next one does not meet a server starting over.)
start_xvfb() {
    need_programs Xvfb xprop
    start_process Xvfb "answer to a client on the display it wrote" 15 "$WORK/xvfb.log" xvfb_ready run_xvfb
    export DISPLAY=":$(sed -n 1p "$WORK/display")"
}
run_xvfb() {
    : >"$WORK/display"
    exec Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display"
}
xvfb_ready() {
    [ "$(wc -l <"$WORK/display")" -ge 1 ] || { echo "no display number written yet"; return 1; }
    local display
    display=":$(sed -n 1p "$WORK/display")"
    xprop -display "$display" -root _NET_SUPPORTED >/dev/null 2>&1 || { echo "no answer on $display"; return 1; }
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }

# shot NAME [X-WINDOW]: screenshot of the screen (or of one window with its frame) into SHOTS.
shot() {
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    LAST_SHOT=$(printf '%s/%02d-%s.png' "$SHOTS" "$SHOT_NUMBER" "$1")
    if [ -n "${2:-}" ]; then
        import -frame -window "$2" "$LAST_SHOT" 2>/dev/null || import -window root "$LAST_SHOT"
    else
        import -window root "$LAST_SHOT"
    fi
}

fail() {
    echo "FAIL [${E2E_NAME:-e2e}]: $*" >&2
    ended_processes >&2
    if [ -n "${DISPLAY:-}" ] && shot failure 2>/dev/null; then
        echo "screenshot: $LAST_SHOT" >&2
    fi
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        echo "--- what the program's windows show (accessibility tree):" >&2
        a11y "$APP_PID" | grep -v "list item" | cut -f1-6 >&2 || true
    fi
    exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds; fails after SECONDS
# (times E2E_PATIENCE, see outside.sh).
wait_until() {
    local limit=$(($1 * E2E_PATIENCE)) what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited $limit s for $what"
        sleep 0.1
    done
}

# act_until DESCRIPTION ACTION CHECK...: runs the command line ACTION, which looks its window up
# afresh, then waits for CHECK. A window can move, be rebuilt or go away between looking and acting;
# when CHECK does not come, the action is tried again, three times at most.
act_until() {
    local what=$1 action=$2 attempt deadline
    shift 2
    for attempt in 1 2 3; do
        eval "$action" >/dev/null 2>&1 || true
        deadline=$((SECONDS + 10 * E2E_PATIENCE))
        until "$@" >/dev/null 2>&1; do
            ((SECONDS < deadline)) || break
            sleep 0.1
        done
        "$@" >/dev/null 2>&1 && return 0
        log "no $what after try $attempt"
    done
    fail "no $what after three tries"
}

# need_locale LOCALE: LOCALE_ENV is what programs need in their environment (NAME=VALUE words) to find
# the locale LOCALE ("de_DE.UTF-8"), as on a system set up in that language, where it is generated. One
# the system does not have is compiled from its source (the locales package) into the test's own folder;
# only the programs given LOCPATH look there, so this script's own locale stays as it was.
need_locale() {
    local name=${1%%.*} generated
    LOCALE_ENV=()
    generated=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]') || true
    grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name").utf8" <<<"$generated" && return 0
    [ -f "/usr/share/i18n/locales/$name" ] || not_installed " locales (the source of the $1 locale)"
    need_programs localedef
    mkdir -p "$WORK/locale"
    localedef -i "$name" -f UTF-8 "$WORK/locale/$1" >"$WORK/localedef.log" 2>&1 ||
        fail "localedef could not compile $1$(log_tail "$WORK/localedef.log")"
    LOCALE_ENV=("LOCPATH=$WORK/locale")
}

# app_start ARGS...: starts the program in the background; APP_PID is its process id. APP_WITH, when
# the test sets it, is the command line the program is started through (env with its language).
APP_WITH=()
app_start() {
    "${APP_WITH[@]}" "$APP" "$@" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# app_wait_exit SECONDS: waits for the program to end and sets APP_STATUS to its exit code.
app_wait_exit() {
    wait_until "$1" "the program to end" not_running "$APP_PID"
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
}
not_running() { ! kill -0 "$1" 2>/dev/null; }

# a11y [PID]: the accessibility tree of the program, one object a line:
# depth, role, name, states, x,y,w,h, text (tab separated).
a11y() { "$E2E_PYTHON" "$E2E_DIR/a11y.py" dump "${1:-$APP_PID}" 2>/dev/null; }

# a11y_find ROLE NAME [STATE] [PID]: lines of shown objects with that role and name (any letter
# case; "*" for any name), optionally with STATE.
a11y_find() {
    a11y "${4:-$APP_PID}" | awk -F'\t' -v r="$1" -v n="$2" -v s="${3:-}" '
        $2 == r && (n == "*" || tolower($3) == tolower(n)) && index($4, "showing") && (s == "" || index($4, s))'
}
a11y_has() { [ -n "$(a11y_find "$@")" ]; }
# a11y_list ITEM [STATE]: a shown list whose current item is ITEM (any letter case), optionally with
# STATE. A list is named by its caption alone, so it is found by what it shows.
a11y_list() {
    a11y "$APP_PID" | awk -F'\t' -v n="$1" -v s="${2:-}" '
        $2 == "combo box" && tolower($6) == tolower(n) && index($4, "showing") && (s == "" || index($4, s))' | grep -q .
}

# a11y_window ROLE NAME [PID]: the shown top-level window that holds such an object, as
# "x,y,w,h<TAB>states"; the tests tell the program's windows apart by what they hold.
a11y_window() {
    a11y "${3:-$APP_PID}" | awk -F'\t' -v r="$1" -v n="$2" '
        $1 == 1 { top = (index($4, "showing") ? $5 "\t" $4 : "") }
        $1 > 1 && $2 == r && tolower($3) == tolower(n) && top != "" && found == "" { found = top }
        END { if (found != "") print found }' | grep .
}
# window_active ROLE NAME: that window is shown and has the keyboard focus.
window_active() { a11y_window "$@" | cut -f2 | grep active >/dev/null; }

# a11y_click ROLE NAME: clicks the middle of a shown object, like a user with a mouse.
a11y_click() { click_object "$@" || fail "nothing to click: $1 \"$2\""; }
# click_object ROLE NAME: the same, with code 1 when there is no such object (for act_until).
click_object() {
    local where x y w h
    where=$(a11y_find "$1" "$2" | sed -n 1p | cut -f5)
    [ -n "$where" ] || return 1
    IFS=, read -r x y w h <<<"$where"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}

# a11y_press ROLE NAME: presses a shown object through its accessible action, as a screen reader
# does; no position and no window id are involved. Code 1 when there is no such object.
a11y_press() { "$E2E_PYTHON" "$E2E_DIR/a11y.py" press "$APP_PID" "$1" "$2" 2>/dev/null; }

# click_text TEXT: clicks on the first place TEXT stands in a shown text of the program.
click_text() {
    local where x y w h
    where=$("$E2E_PYTHON" "$E2E_DIR/a11y.py" charat "$APP_PID" "$1" 2>/dev/null) || return 1
    IFS=, read -r x y w h <<<"$where"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}

# select_text TEXT FIRST LAST: selects characters FIRST to LAST (from 0) of the first place TEXT stands
# in a shown text of the program, by dragging the mouse over them with the left button down.
select_text() {
    local from to x1 y1 w1 h1 x2 y2 w2 h2
    from=$("$E2E_PYTHON" "$E2E_DIR/a11y.py" charat "$APP_PID" "$1" "$2" 2>/dev/null) || return 1
    to=$("$E2E_PYTHON" "$E2E_DIR/a11y.py" charat "$APP_PID" "$1" "$3" 2>/dev/null) || return 1
    IFS=, read -r x1 y1 w1 h1 <<<"$from"
    IFS=, read -r x2 y2 w2 h2 <<<"$to"
    xdotool mousemove --sync $((x1 + 1)) $((y1 + h1 / 2)) mousedown 1 \
        mousemove --sync $(((x1 + x2) / 2)) $((y1 + h1 / 2)) mousemove --sync $((x2 + w2 - 1)) $((y2 + h2 / 2)) mouseup 1
}

# select_text_out TEXT FIRST: drags from character FIRST of TEXT down and out of the window it stands in,
# and lets go there.
select_text_out() {
    local from x y w h
    from=$("$E2E_PYTHON" "$E2E_DIR/a11y.py" charat "$APP_PID" "$1" "$2" 2>/dev/null) || return 1
    IFS=, read -r x y w h <<<"$from"
    xdotool mousemove --sync $((x + 1)) $((y + h / 2)) mousedown 1 mousemove --sync $((x + 40)) $((y + 200)) \
        mousemove --sync $((x + 60)) $((y + 2000)) mouseup 1
}

# pasted SELECTION: what another program pastes from SELECTION ("clipboard", or "primary", which a
# middle click pastes), as xclip reads it, into $WORK/pasted. Code 1 when there is nothing to paste, 2
# when xclip could not ask the X server (its words in $WORK/pasted.err).
pasted() {
    if xclip -o -selection "$1" >"$WORK/pasted" 2>"$WORK/pasted.err"; then
        return 0
    fi
    # No owner, or an owner with no text to give.
    grep -q "not available" "$WORK/pasted.err" && return 1
    return 2
}
# pastes SELECTION TEXT: a paste from SELECTION gives exactly TEXT.
pastes() { pasted "$1" && [ "$(cat "$WORK/pasted")" = "$2" ]; }
# nothing_to_paste SELECTION...: there is nothing to paste from any of them.
nothing_to_paste() {
    local selection status
    for selection in "$@"; do
        status=0
        pasted "$selection" || status=$?
        [ "$status" -eq 1 ] || return 1
    done
}

# leave_by_exit_button: the exit screen's Exit ends the program with code 0.
leave_by_exit_button() {
    wait_until 20 "the exit screen" exit_screen
    act_until "end of the program after Exit" 'a11y_press "push button" Exit' not_running "$APP_PID"
    app_wait_exit 20
    [ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
}

# opened_count N: the browser has been handed at least N addresses.
opened_count() { [ "$(wc -l <"$OPENED")" -ge "$1" ]; }

# x_windows PID TITLE: the shown X windows of that process titled exactly TITLE. (xdotool matches
# any one of its conditions unless told --all: without it, every window of the process would match.)
x_windows() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | grep .; }

# wm_active TITLE: the window manager's active window is titled exactly TITLE.
wm_active() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }

# x_answer_box PID TITLE: answers the message box titled TITLE with Return, with X tools alone (for a
# program that cannot reach the accessibility bus). The box is looked up afresh before every try and
# only a box that has the focus gets the key, so no key is ever sent to a window that went away.
x_answer_box() {
    local pid=$1 title=$2 attempt id deadline
    for attempt in 1 2 3; do
        id=$(x_windows "$pid" "$title" | tail -n 1) || true
        [ -n "$id" ] || return 0
        timeout 10 xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
        if wm_active "$title"; then
            keys Return
        fi
        deadline=$((SECONDS + 10 * E2E_PATIENCE))
        while x_windows "$pid" "$title" >/dev/null; do
            ((SECONDS < deadline)) || break
            sleep 0.1
        done
    done
    x_windows "$pid" "$title" >/dev/null &&
        fail "the message box \"$title\" stayed after three tries"
    return 0
}

# xwindow_at "x,y,w,h" [PID]: the X window of the program with that geometry (the accessibility
# tree gives a window's frame position and client size; X gives the client position).
xwindow_at() {
    local x y w h id X Y WIDTH HEIGHT SCREEN WINDOW
    IFS=, read -r x y w h <<<"$1"
    for id in $(xdotool search --onlyvisible --pid "${2:-$APP_PID}" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        if ((WIDTH == w && HEIGHT == h && X >= x && X - x <= 16 && Y >= y && Y - y <= 64)); then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# shot_window NAME ROLE NAME: screenshot of the window that holds that object.
shot_window() {
    local where id
    where=$(a11y_window "$2" "$3" | cut -f1)
    id=$(xwindow_at "$where") || id=""
    shot "$1" "$id"
}

# The windows, told apart by a control each of them holds.
main_window() { a11y_window "push button" "Get My Financial Astrology Reading"; }
result_window() { a11y_window "page tab" "Sun Sign Profile"; }
main_active() { window_active "push button" "Get My Financial Astrology Reading"; }
result_active() { window_active "page tab" "Sun Sign Profile"; }
# tab_selected NAME: the result window's tab NAME is the current one.
tab_selected() { a11y_find "page tab" "$1" | cut -f4 | grep -E 'selected|focused' >/dev/null; }
exit_screen() { a11y_window "push button" "Refer A Friend Now"; }

# type_text TEXT: types like a person (slowly enough for list boxes' type-to-find).
type_text() { xdotool type --delay 60 "$1"; }
keys() { xdotool key --delay 80 "$@"; }

# choose_birth_details NAME MONTH DAY YEAR: fills the birth-details window with the keyboard only.
choose_birth_details() {
    wait_until 20 "the birth-details window with the focus in the name box" a11y_has text "*" focused
    type_text "$1"
    keys Tab
    wait_until 10 "the month list to take the focus" a11y_list January focused
    type_text "$2"
    wait_until 10 "the month list to show $2" a11y_list "$2"
    keys Tab
    wait_until 10 "the day list to take the focus" a11y_list 1 focused
    type_text "$3"
    wait_until 10 "the day list to show $3" a11y_list "$3"
    keys Tab
    wait_until 10 "the year list to take the focus" a11y_list 1900 focused
    type_text "$4"
    wait_until 10 "the year list to show $4" a11y_list "$4"
}

# expect_sign SIGN: the result window shows that sign name.
expect_sign() {
    wait_until 20 "the result window" result_window
    wait_until 10 "the sign \"$1\" in the result window" a11y_has label "$1"
}

# Reading files hold four lines, each byte moved up by 14 and each ended by CR LF; a line is UTF-8 when its
# bytes are UTF-8 beyond ASCII, and Windows-1252 otherwise.
read_zod() { "$E2E_PYTHON" - "$1" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
lines = data.split(b"\r\n")
assert lines[-1] == b"" and len(lines) == 5, "not four CR LF lines: %r" % data
def text(line):
    plain = bytes(c - 14 for c in line)
    try:
        if max(plain, default=0) >= 0x80:
            return plain.decode("utf-8")
    except UnicodeDecodeError:
        pass
    return plain.decode("cp1252")
print("|".join(text(line) for line in lines[:4]))
EOF
}
# zod_hex FILE: the file's bytes in hex, two digits a byte, nothing between them.
zod_hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }

# not_shown FUNCTION: the window that FUNCTION looks for is not on screen.
not_shown() { ! "$@" >/dev/null; }
