# Helpers for end-to-end tests on Wayland: weston on its headless backend, a private session and
# accessibility bus, isolated settings folders, screenshots taken by the compositor, and acting on
# the program through its accessibility tree. Sourced by the Wayland test scripts after lib.sh
# (whose waits, window finders and program start they share); they call wayland_start first.
#
# weston's headless backend has no seat: no keyboard, no pointer, no clipboard, and windows get no
# global position. So nothing here types or clicks: controls are found by role and name and
# driven through AT-SPI actions and editable text, as a screen reader drives them.

WAYLAND_STATUS=0

# wayland_start NAME BUILD_DIR: isolated folders, weston (skip when it is not installed, outside
# CI), the session and accessibility buses. The program started afterwards runs on Wayland.
wayland_start() {
    E2E_NAME=$1
    local build_dir=$2
    WORK="$build_dir/e2e-work/$E2E_NAME"
    SHOTS="$build_dir/e2e-screenshots/$E2E_NAME"
    rm -rf "$WORK" "$SHOTS"
    mkdir -p "$WORK/home/config" "$WORK/home/run" "$WORK/shooter" "$SHOTS"
    chmod 700 "$WORK/home/run"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_RUNTIME_DIR="$WORK/home/run"
    # Nothing may fall back to X: without DISPLAY a program that cannot use Wayland fails to start.
    unset DISPLAY QT_QPA_PLATFORMTHEME SESSION_MANAGER QT_IM_MODULE
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="kestrav-$E2E_NAME"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    SHOT_NUMBER=0
    trap 'WAYLAND_STATUS=$?; e2e_cleanup' EXIT

    local missing=""
    command -v weston >/dev/null || missing+=" weston"
    command -v weston-screenshooter >/dev/null || missing+=" weston-screenshooter"
    wayland_plugin >/dev/null || missing+=" Qt's Wayland platform plugin (qt6-wayland)"
    if [ -n "$missing" ]; then
        # scripts/deps.sh installs all of these, so in CI a missing piece is a fault, not a skip.
        [ "${CI:-}" = true ] && fail "not installed:$missing"
        echo "SKIP: not installed:$missing"
        exit 77
    fi

    weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
        --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" --log="$WORK/weston.log" \
        >>"$WORK/weston.out" 2>&1 &
    E2E_PIDS+=($!)
    local weston=$! deadline=$((SECONDS + 20))
    until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && compositor_ready; do
        kill -0 "$weston" 2>/dev/null || fail "weston ended: $(tail -n 5 "$WORK/weston.log" "$WORK/weston.out")"
        ((SECONDS < deadline)) || fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
        sleep 0.1
    done

    # A private session bus, so the accessibility bus and its registry are this test's own.
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    E2E_PIDS+=("${bus##*$'\n'}")
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "the accessibility bus did not start"
    log "weston on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ready"
}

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
    ((WAYLAND_STATUS != 0)) || return 0
    shot failure 2>/dev/null && echo "screenshot: $LAST_SHOT" >&2
    [ -s "$WORK/app.log" ] && { echo "--- the program's output:" >&2; tail -n 20 "$WORK/app.log" >&2; }
    return 0
}

# a11y_do ROLE NAME ACTION: runs an AT-SPI action ("Press", ...) of a shown object.
a11y_do() { "$E2E_PYTHON" "$E2E_DIR/a11y_act.py" do "$APP_PID" "$@"; }
# a11y_set_text ROLE NAME TEXT: replaces the text of a shown editable object.
a11y_set_text() { "$E2E_PYTHON" "$E2E_DIR/a11y_act.py" settext "$APP_PID" "$@"; }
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

# unexpected_output: lines the program wrote that are not the compositor's known lack of a seat.
unexpected_output() {
    grep -v -e "Can't set clipboard contents with no wl_seats available" "$WORK/app.log" || true
}
