# Helpers for end-to-end tests on Wayland: weston on its headless backend, screenshots taken by the
# compositor, and acting on the program through its accessibility tree. Sourced by the Wayland test
# scripts after lib.sh (whose session set-up, waits, window finders and program start they share);
# they call wayland_start first.
#
# weston's headless backend has no seat: no keyboard, no pointer, no clipboard, and windows get no
# global position. So nothing here types or clicks: controls are found by role and name and
# driven through AT-SPI actions and editable text, as a screen reader drives them.

# wayland_start NAME BUILD_DIR: the test's session (lib.sh's e2e_session) on weston. The program
# started afterwards runs on Wayland.
wayland_start() {
    e2e_session "$1" "$2" start_weston shooter
    log "weston on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ready"
}

# wayland_seat_start NAME BUILD_DIR: the same session, on weston with a seat. weston runs as a window
# on a private X server (its X11 backend) and takes its keyboard and pointer from there: keys sent with
# `wx key` on that server reach the focused Wayland window, and the seat carries the clipboard that the
# headless backend lacks. The program still sees only the compositor.
wayland_seat_start() {
    e2e_session "$1" "$2" start_weston_with_seat shooter
    log "weston with a seat on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY (its X server $WESTON_X_DISPLAY) ready"
}
start_weston_with_seat() {
    unset QT_IM_MODULE
    need_programs weston weston-screenshooter xdotool
    wayland_plugin >/dev/null || not_installed " Qt's Wayland platform plugin (qt6-wayland)"
    start_xvfb
    WESTON_X_DISPLAY=$DISPLAY
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="kestrav-$E2E_NAME"
    start_process weston "socket with a first frame to take a screenshot of" 20 "$WORK/weston.log" weston_ready \
        run_weston_with_seat
    unset DISPLAY
    # The pointer waits on the compositor's panel, where no window of the program is placed, so that no
    # move of it reaches the program unasked; the keyboard follows it into weston's window.
    wx mousemove --sync 1 1
}
run_weston_with_seat() {
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY.lock"
    exec weston --backend=x11-backend.so --use-pixman --debug --no-config --idle-time=0 \
        --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY"
}
# wx ARGS...: xdotool on the X server weston takes its input from.
wx() { DISPLAY=$WESTON_X_DISPLAY xdotool "$@"; }

# wl_pasted: what another Wayland program pastes from the clipboard, as wl-paste reads it, into
# $WORK/pasted. Code 1 when there is nothing to paste (no selection, or none with text), 2 when wl-paste
# could not ask the compositor (its words in $WORK/pasted.err). wl-paste takes the keyboard focus while
# it reads, as a Wayland client must to see the clipboard.
# An offer of no types at all is nothing to paste: its types are asked first, as wl-paste of Debian 13
# fails an assertion of its own on such an offer instead of saying so.
wl_pasted() {
    : >"$WORK/pasted"
    if ! wl-paste --list-types >"$WORK/pasted.types" 2>"$WORK/pasted.err"; then
        grep -q -e "No selection" "$WORK/pasted.err" && return 1
        return 2
    fi
    grep -q '^text/' "$WORK/pasted.types" || return 1
    if wl-paste --no-newline >"$WORK/pasted" 2>"$WORK/pasted.err"; then
        return 0
    fi
    grep -q -e "No selection" -e "No suitable type of content" "$WORK/pasted.err" && return 1
    return 2
}
# wl_pastes_start TEXT: a paste from the clipboard begins with TEXT.
wl_pastes_start() { wl_pasted && [ "$(head -c ${#1} "$WORK/pasted")" = "$1" ]; }
wl_nothing_to_paste() {
    local status=0
    wl_pasted || status=$?
    [ "$status" -eq 1 ]
}

# weston on its headless backend; WAYLAND_DISPLAY names it, and nothing may fall back to X: without
# DISPLAY a program that cannot use Wayland fails to start.
start_weston() {
    unset DISPLAY QT_IM_MODULE
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="kestrav-$E2E_NAME"

    need_programs weston weston-screenshooter
    wayland_plugin >/dev/null || not_installed " Qt's Wayland platform plugin (qt6-wayland)"
    # Ready once its socket is there and it has drawn a first frame.
    start_process weston "socket with a first frame to take a screenshot of" 20 "$WORK/weston.log" weston_ready run_weston
}
run_weston() {
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY.lock"
    exec weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
        --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY"
}
weston_ready() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && compositor_ready; }

# The platform plugin that lets Qt programs talk to a Wayland compositor.
wayland_plugin() {
    local dir
    dir=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null) || dir=/usr/lib/$(gcc -dumpmachine 2>/dev/null)/qt6/plugins
    ls "$dir"/platforms/libqwayland-*.so 2>/dev/null | grep .
}

# The compositor answers: a screenshot can be taken (the desktop shell has drawn its first frame).
compositor_ready() { (cd "$WORK/shooter" && weston-screenshooter >/dev/null 2>&1 && rm -f ./*.png); }

# shot NAME: the whole output, as the compositor shows it, into SHOTS.
shot() {
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    LAST_SHOT=$(printf '%s/%02d-%s.png' "$SHOTS" "$SHOT_NUMBER" "$1")
    rm -f "$WORK/shooter"/*.png
    (cd "$WORK/shooter" && weston-screenshooter) || { log "no screenshot: weston-screenshooter failed"; return 1; }
    mv "$WORK/shooter"/*.png "$LAST_SHOT"
}

# On failure: what the screen and the program's log showed.
e2e_extra_cleanup() {
    ((${E2E_STATUS:-0} != 0)) || return 0
    shot failure 2>/dev/null && echo "screenshot: $LAST_SHOT" >&2
    [ -s "$WORK/app.log" ] && { echo "--- the program's output:" >&2; tail -n 20 "$WORK/app.log" >&2; }
    return 0
}

# a11y_do ROLE NAME ACTION: runs an AT-SPI action ("Press", ...) of a shown object.
a11y_do() { "$E2E_PYTHON" "$E2E_DIR/a11y.py" do "$APP_PID" "$@"; }
# a11y_set_text ROLE NAME TEXT: replaces the text of a shown editable object.
a11y_set_text() { "$E2E_PYTHON" "$E2E_DIR/a11y.py" settext "$APP_PID" "$@"; }
# a11y_text ROLE NAME: the text content of a shown object.
a11y_text() { a11y_find "$1" "$2" | sed -n 1p | cut -f6; }
# text_is ROLE NAME TEXT: that object holds exactly TEXT.
text_is() { [ "$(a11y_text "$1" "$2")" = "$3" ]; }

# write_zod PATH NAME MONTH DAY YEAR: a reading file, as the program saves one (each character moved
# up by 14 in Windows-1252, each line ended by CR LF).
write_zod() { "$E2E_PYTHON" - "$@" <<'EOF'
import sys
path, *fields = sys.argv[1:]
with open(path, "wb") as out:
    for field in fields:
        out.write(bytes(c + 14 for c in field.encode("cp1252")) + b"\r\n")
EOF
}

# unexpected_output: lines the program wrote that are not the compositor's known lack of a seat, nor
# Qt 6.8's note that the accessibility client asked after an object already gone (its cache outlives
# the windows that close on the way).
unexpected_output() {
    grep -v -e "Can't set clipboard contents with no wl_seats available" \
        -e "qt.accessibility.atspi: Could not find accessible on path" "$WORK/app.log" || true
}
