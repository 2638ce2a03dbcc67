# Shared helpers for the tests of the Windows program under Wine: a fresh Wine prefix in the build
# folder, made and used in a given language, a private X server with openbox, the program's windows found
# by title and size, and the setup's windows driven by keys and read through a probe of our own.
# Sourced by the test scripts after the end-to-end library, whose waits, keys and screenshots they use;
# they call wine_session first.
#
# Wine's windows are X windows, so xdotool and ImageMagick reach them; the accessibility tree does not
# (Qt speaks UI Automation on Windows, which Wine does not carry to AT-SPI). So the windows are told apart
# by their size, which is fixed for each of them, and what they show is checked from screenshots and files.

WINE_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Starting Wine's programs, and the keeper that holds a prefix's server up while a test uses it.
source "$WINE_TESTS/../../scripts/lib/wine.sh"

# The client sizes of the program's windows (the title is the same on all of them).
MAIN_SIZE=481x369
RESULT_SIZE=654x502
REPORT_SIZE=515x525
EXIT_SIZE=741x315

# No accessibility tree to show on failure: the screenshot and the program's log say what happened.
fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    if [ -n "${DISPLAY:-}" ] && shot failure 2>/dev/null; then
        echo "screenshot: $LAST_SHOT" >&2
    fi
    [ -s "${WORK:-/nonexistent}/app.log" ] && tail -n 20 "$WORK/app.log" >&2
    exit 1
}

wine_cleanup() {
    wine_let_down
    # Only this prefix's Wine processes: each prefix has its own server.
    [ -n "${WINEPREFIX:-}" ] && "$WINESERVER" -k 2>/dev/null || true
    e2e_cleanup
}

# wine_session NAME BUILD_DIR [LOCALE]: a fresh prefix under BUILD_DIR/wine-work/NAME on a private X
# server with openbox, made and used as on a Windows in LOCALE's language (see wine_language; English when
# not given); skips (code 77) where Wine or Xvfb is missing.
wine_session() {
    E2E_NAME=$1
    if [ ! -x "$WINE" ]; then
        echo "SKIP: Wine ($WINE) is not installed"
        exit 77
    fi
    local build_dir
    mkdir -p "$2"
    build_dir=$(cd "$2" && pwd)
    WORK="$build_dir/wine-work/$1"
    SHOTS="$build_dir/wine-screenshots/$1"
    WINE_LOCALES="$build_dir/wine-work/locales"
    # A prefix left by a run that was stopped may still have its server running.
    [ -d "$WORK/prefix" ] && WINEPREFIX="$WORK/prefix" "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$WORK" "$SHOTS"
    mkdir -p "$WORK/home" "$SHOTS"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
    export WINEPREFIX="$WORK/prefix" WINEARCH=win64 WINEDEBUG=-all
    # No .NET or HTML engine download prompts, and no Linux menu entries or file types for what the
    # program installs: those would land outside the prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
    SHOT_NUMBER=0
    trap 'E2E_STATUS=$?; wine_cleanup' EXIT
    wine_language "${3:-C.UTF-8}"

    start_xvfb
    start_openbox

    local started=$SECONDS
    WINE_TIMEOUT=$((120 * E2E_PATIENCE)) wine_run wineboot -i >>"$WORK/wineboot.log" 2>&1 ||
        fail "the Wine prefix was not made: $(tail -n 3 "$WORK/wineboot.log")"
    wine_wait_idle 60
    log "display $DISPLAY, prefix ready in $((SECONDS - started)) s"
}

# wine_language LOCALE [DISPLAY_LOCALE]: the Windows programs started from now on run as on a Windows
# with LOCALE's regional format and DISPLAY_LOCALE's display language (LOCALE's when not given), as in
# "wine_language de_DE.UTF-8". Wine takes the regional format from LANG and the display language from
# LC_MESSAGES (LANGUAGE it ignores), each only where the C library has that locale: one Debian has not made
# is made once beside the prefixes. The test's own tools keep its locale. Programs already running keep
# their language; the display language a program gets is checked with ui_language, not assumed.
wine_language() {
    local locale
    for locale in "$1" "${2:-$1}"; do
        case "$locale" in
        C.UTF-8) ;;
        *.UTF-8) wine_make_locale "$locale" ;;
        *) fail "wine_language takes UTF-8 locales (de_DE.UTF-8), not \"$locale\"" ;;
        esac
    done
    WINE_ENV=(-u LC_ALL -u LANGUAGE -u LC_CTYPE -u LC_NUMERIC -u LC_TIME -u LC_COLLATE -u LC_MONETARY
        -u LC_PAPER -u LC_NAME -u LC_ADDRESS -u LC_TELEPHONE -u LC_MEASUREMENT -u LC_IDENTIFICATION
        LOCPATH="$WINE_LOCALES" LANG="$1" LC_MESSAGES="${2:-$1}")
}
# wine_make_locale NAME.UTF-8: makes the locale into WINE_LOCALES unless it is there; tests beside this one
# may make it at the same time, so each makes it apart and the first to be done puts it in place.
wine_make_locale() {
    [ -e "$WINE_LOCALES/$1/LC_MESSAGES" ] && return 0
    mkdir -p "$WINE_LOCALES"
    local made
    made=$(mktemp -d "$WINE_LOCALES/.making.XXXXXX")
    # It warns (and ends with 1) about details of Debian's locale sources that do not matter here.
    localedef -i "${1%.UTF-8}" -f UTF-8 "$made/$1" >"$made/localedef.log" 2>&1 || true
    [ -e "$made/$1/LC_MESSAGES" ] || fail "the locale $1 could not be made: $(tail -n 3 "$made/localedef.log")"
    mv -T "$made/$1" "$WINE_LOCALES/$1" 2>/dev/null || [ -e "$WINE_LOCALES/$1/LC_MESSAGES" ] ||
        fail "the locale $1 could not be put into $WINE_LOCALES"
    rm -rf "$made"
}

# wine_program_in LOCALE LOG ARGS...: wine_program for one program in LOCALE's language (see
# wine_language), as the installed program in German: wine_program_in de_DE.UTF-8 "$WORK/app.log" PROGRAM.
wine_program_in() {
    local before=("${WINE_ENV[@]}")
    wine_language "$1"
    shift
    wine_program "$@"
    WINE_ENV=("${before[@]}")
}

# wine_wait_idle SECONDS: waits until every program of the prefix has ended and its server is gone (its
# registry saved), then starts the prefix's keeper again for the programs still to come.
wine_wait_idle() {
    wine_idle $(($1 * E2E_PATIENCE)) || fail "Wine programs still ran after $(($1 * E2E_PATIENCE)) s: $(wine_programs)"
    wine_keep_up "$WORK/keeper" desktop || fail "the prefix's keeper or desktop did not start"
}
# wine_programs: the programs of the prefix that still run, for a failure's message.
wine_programs() {
    local pid
    for pid in $(pgrep -f -- '.'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -q -x -F "WINEPREFIX=$WINEPREFIX" || continue
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$WINE")" ] || continue
        tr '\0' ' ' <"/proc/$pid/cmdline"
        echo
    done | paste -s -d ';' -
}

# wine_program LOG ARGS...: starts "$WINE" ARGS... in the background (see wine_start), its output
# appended to LOG; APP_PID is its process. Fails the test when Wine did not start it.
wine_program() {
    local log=$1
    shift
    wine_start "$log" "$@" || fail "Wine did not start $1: $(tail -n 3 "$log")"
    APP_PID=$WINE_PID
    E2E_PIDS+=("$APP_PID")
}

# wine_do ARGS...: runs "$WINE" ARGS... (see wine_run) and gives its exit code; fails the test when Wine
# did not start it.
wine_do() {
    local status=0
    wine_run "$@" || status=$?
    [ "$status" -ne 125 ] || fail "Wine did not start $1"
    return "$status"
}

# wine_use_qt QT_DIR: programs started from the build tree load Qt's DLLs and plugins from QT_DIR.
wine_use_qt() {
    export WINEPATH QT_PLUGIN_PATH
    WINEPATH=$(windows_path "$1/bin")
    QT_PLUGIN_PATH=$(windows_path "$1/plugins")
}

# windows_path UNIX_PATH: the same file as the program sees it.
windows_path() {
    local path
    path=$(wine_do winepath -w "$1" 2>/dev/null) || fail "winepath did not translate $1"
    printf '%s\n' "$path" | tr -d '\r'
}

# reg_query ARGS...: what "reg query ARGS..." prints; code 1 when reg finds no such key or value. Fails
# the test when Wine did not start reg, so that a missing key is never taken for a start that failed.
reg_query() {
    local out status=0
    out=$(wine_run reg query "$@" 2>"$WORK/reg.err") || status=$?
    [ "$status" -ne 125 ] || fail "Wine did not start reg: $(cat "$WORK/reg.err")"
    if [ "$status" -ne 0 ]; then
        # reg says why on its output, Wine on its error output.
        printf 'reg query %s ended with %s: %s %s\n' "$*" "$status" "$out" "$(cat "$WORK/reg.err")" >"$WORK/reg.said"
        return 1
    fi
    printf '%s\n' "$out" | tr -d '\r'
}
# reg_value KEY NAME: the data of value NAME ("" for the default value) under KEY, as reg prints it.
reg_value() {
    local out
    if [ -z "$2" ]; then
        out=$(reg_query "$1" /ve) || return 1
    else
        out=$(reg_query "$1" /v "$2") || return 1
    fi
    printf '%s\n' "$out" | sed -n 's/^    .*    REG_[A-Z_]*    //p;s/^    .*    REG_[A-Z_]*$//p' | head -n 1
}
reg_has_key() { reg_query "$1" >/dev/null; }
# reg_said: why the last reg query that found nothing found nothing, for a failure's message.
reg_said() { tr -d '\r' <"$WORK/reg.said" | tr '\n' ' '; }

# expect_value KEY NAME DATA: fails unless value NAME under KEY holds exactly DATA.
expect_value() {
    local got
    got=$(reg_value "$1" "$2") ||
        fail "no value \"${2:-(Default)}\" under $1: $(reg_said); asked again, the key holds: $(reg_query "$1" | tr '\n' ' ')"
    [ "$got" = "$3" ] || fail "$1 \"${2:-(Default)}\" is \"$got\", not \"$3\""
}

# program_window SIZE: the shown window of the program with that client size (WIDTHxHEIGHT).
program_window() {
    local id geometry WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --name "^$CAPTION\$" 2>/dev/null); do
        # The window may be gone by now.
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometry"
        if [ "${WIDTH}x${HEIGHT}" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# window_focused SIZE: that window is the active one, so keys go to it.
window_focused() {
    local id
    id=$(program_window "$1") || return 1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]
}
# focus_window SIZE: waits for that window and gives it the focus, as a click on it would.
focus_window() {
    wait_until 30 "the window of size $1" program_window "$1"
    # Keys one after another go to the window that has the focus already: no activation in between.
    window_focused "$1" && return 0
    act_until "focus on the window of size $1" \
        'timeout 10 xdotool windowactivate --sync "$(program_window '"$1"')"' window_focused "$1"
}
no_program_window() { ! xdotool search --onlyvisible --name "^$CAPTION\$" >/dev/null 2>&1; }

# shot_of SIZE NAME: screenshot of the window of that size with its frame.
shot_of() { shot "$2" "$(program_window "$1")"; }

# sign_shown SIZE: the name of the sign picture the result window shows, matched pixel for pixel
# against the twelve pictures (the picture lies 442,76 from the window's corner, 200 px square).
sign_shown() {
    local id geometry X Y WIDTH HEIGHT SCREEN WINDOW sign best="" best_error=1 error
    id=$(program_window "$1") || return 1
    geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || return 1
    eval "$geometry"
    import -window root -crop "200x200+$((X + 442))+$((Y + 76))" +repage "$WORK/picture.png" 2>/dev/null || return 1
    for sign in aries taurus gemini cancer leo virgo libra scorpio sagittarius capricorn aquarius pisces; do
        error=$(compare -metric RMSE "$WORK/picture.png" "$WINE_TESTS/../../src/content/images/$sign.jpg" null: 2>&1 |
            sed -n 's/.*(\(.*\)).*/\1/p')
        if awk -v e="$error" -v b="$best_error" 'BEGIN { exit !(e < b) }'; then
            best=$sign best_error=$error
        fi
    done
    # Another window over the picture, or none yet: no sign matches closely.
    awk -v e="$best_error" 'BEGIN { exit !(e < 0.05) }' || return 1
    echo "$best"
}
# expect_sign_shown SIGN: waits until the result window shows that sign's picture.
expect_sign_shown() {
    wait_until 30 "the result window" program_window "$RESULT_SIZE"
    wait_until 10 "the picture of $1 in the result window" sign_is "$1"
}
sign_is() { [ "$(sign_shown "$RESULT_SIZE")" = "$1" ]; }

# write_zod PATH NAME MONTH DAY YEAR: a reading file as the program writes it: four lines, each
# character moved up by 14 in Windows-1252, each ended by CR LF.
write_zod() {
    "$E2E_PYTHON" - "$@" <<'EOF'
import sys
path, *fields = sys.argv[1:]
open(path, "wb").write(b"".join(bytes(c + 14 for c in f.encode("cp1252")) + b"\r\n" for f in fields))
EOF
}

# keyboard_for TEXT: gives each character of TEXT that no key of the X server's keyboard types a free key of
# its own, as the keyboard layout of a language with those letters would; the keys it gave before are free
# again. xdotool otherwise binds such a character to a spare key just while it types it, and Wine, which
# reads the keys' meanings when a program starts and misses later changes, then types that key's earlier
# character ("ü" for "ó"). Wine gives extra keys a key code of its own only while it has some left (it had
# seven to spare here), so the keyboard carries the letters of one text at a time, set before the program
# starts.
keyboard_for() {
    "$E2E_PYTHON" - "$1" "$WORK/keyboard-keys" <<'EOF' || fail "the keyboard could not be given the letters of \"$1\""
import ctypes, os, sys
from ctypes import POINTER, byref, c_char_p, c_int, c_ubyte, c_ulong, c_void_p
text, record = sys.argv[1], sys.argv[2]
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = c_void_p, [c_char_p]
x.XDisplayKeycodes.argtypes = [c_void_p, POINTER(c_int), POINTER(c_int)]
x.XGetKeyboardMapping.restype = POINTER(c_ulong)
x.XGetKeyboardMapping.argtypes = [c_void_p, c_ubyte, c_int, POINTER(c_int)]
x.XChangeKeyboardMapping.argtypes = [c_void_p, c_int, c_int, POINTER(c_ulong), c_int]
x.XSync.argtypes = [c_void_p, c_int]
x.XCloseDisplay.argtypes = [c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
low, high = c_int(), c_int()
x.XDisplayKeycodes(display, byref(low), byref(high))
count, per_key = high.value - low.value + 1, c_int()
x.XGetKeyboardMapping(display, low.value, 1, byref(per_key))
n = per_key.value


def bind(key, keysym):
    x.XChangeKeyboardMapping(display, key, n, (c_ulong * n)(*([keysym] * n)), 1)


given = [int(key) for key in open(record).read().split()] if os.path.exists(record) else []
for key in given:
    bind(key, 0)
x.XSync(display, 0)
table = x.XGetKeyboardMapping(display, low.value, count, byref(per_key))
present = {table[i] for i in range(count * n)}
free = [low.value + k for k in range(count) if not any(table[k * n + j] for j in range(n))]
wanted = []
for ch in text:
    code = ord(ch)
    # Latin-1 characters have keysyms of their own value; any other character its Unicode keysym.
    keysym = code if 0x20 <= code < 0x7F or 0xA0 <= code <= 0xFF else 0x1000000 | code
    if keysym not in present and keysym not in wanted:
        wanted.append(keysym)
if len(wanted) > len(free):
    sys.exit("%d letters, %d free keys" % (len(wanted), len(free)))
for keysym, key in zip(wanted, free):
    bind(key, keysym)
open(record, "w").write(" ".join(str(key) for key in free[:len(wanted)]))
x.XSync(display, 0)
x.XCloseDisplay(display)
EOF
}

# fill_birth_details [NAME]: Ada Lovelace (or NAME), born 5 June 1990, typed into the birth-details window,
# which has the focus: the name box has it at start, and the lists find an entry from what is typed.
fill_birth_details() {
    type_text "${1:-Ada Lovelace}"
    keys Tab
    type_text June
    keys Tab
    type_text 5
    keys Tab
    type_text 1990
}

# leave_through_exit_screen: Exit in the result window, then Exit on the exit screen; the windows go.
leave_through_exit_screen() {
    # A window that another program maps meanwhile can take the keys away as they go; Exit is pressed
    # again only while the exit screen has not come, with the result window given the focus once more.
    act_until "the exit screen after Exit" \
        'program_window "$EXIT_SIZE" || { focus_window "$RESULT_SIZE" && keys alt+x; }' program_window "$EXIT_SIZE"
    focus_window "$EXIT_SIZE"
    shot_of "$EXIT_SIZE" exit-screen
    act_until "end of the program after Exit" 'keys alt+x' no_program_window
}

# --- Setups and uninstallers.

# run_setup CODE WHAT SETUP ARGS...: runs a setup or uninstaller and fails unless it ends with CODE.
run_setup() {
    local code=$1 what=$2 status=0
    shift 2
    WINE_TIMEOUT=$((120 * E2E_PATIENCE)) wine_do "$@" >>"$WORK/setup.log" 2>&1 || status=$?
    [ "$status" -eq "$code" ] || fail "$what ended with $status, not $code: $(tail -n 3 "$WORK/setup.log")"
}
# start_setup SETUP ARGS...: starts a setup (or uninstaller) to be driven by hand; SETUP_PID is its process.
start_setup() {
    wine_start "$WORK/setup.log" "$@" || fail "Wine did not start $1: $(tail -n 3 "$WORK/setup.log")"
    SETUP_PID=$WINE_PID
    E2E_PIDS+=("$SETUP_PID")
}
# setup_ended CODE: waits for the setup started by hand to end with CODE.
setup_ended() {
    local status=0
    wait_until 60 "the setup to end" not_running "$SETUP_PID"
    wait "$SETUP_PID" || status=$?
    [ "$status" -eq "$1" ] || fail "the setup ended with $status, not $1"
}

# The setup's own windows: the wizard and, over it, its questions (smaller), all with the same title, the
# setup's caption in its language: SETUP_CAPTION (which ends in a space on some pages), English by default.
SETUP_CAPTION="Kestrav Financial Astrology Setup"
setup_windows() { xdotool search --onlyvisible --name "^$SETUP_CAPTION ?\$" 2>/dev/null | grep .; }
# wizard_window: the largest of them.
wizard_window() {
    local id geometry WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(setup_windows); do
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometry"
        echo "$((WIDTH * HEIGHT)) $id"
    done | sort -n | tail -n 1 | cut -d" " -f2 | grep .
}
question_window() { setup_windows | grep -v -x -F "$(wizard_window)" | head -n 1 | grep .; }
question_is_new() { local id; id=$(question_window) && [ "$id" != "$1" ]; }
# import waits for a click when it is given no window, so it is given one or not run.
wizard_look() {
    local id
    id=$(wizard_window) || return 1
    timeout 10 import -window "$id" png:- 2>/dev/null | md5sum | cut -d" " -f1
}
look_differs() { [ "$(wizard_look)" != "$1" ]; }
# The colour at one point of the side picture that the Welcome and Finish pages show, and no other page.
side_picture() {
    local id
    id=$(wizard_window) || return 1
    timeout 10 import -window "$id" -crop 1x1+30+150 +repage txt:- 2>/dev/null | sed -n 2p | awk '{print $3}'
}
side_picture_is() { [ "$(side_picture)" = "$1" ]; }
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$("$1")" ]; }
focus() { act_until "focus on the setup's $1" 'timeout 10 xdotool windowactivate --sync "$('"$1"')"' focused "$1"; }
# next_page: Return on the wizard (its default button), then waits until another page shows.
next_page() {
    local look
    focus wizard_window
    look=$(wizard_look)
    act_until "the setup's next page" 'keys Return' look_differs "$look"
}

# --- The setup probe (tests/wine/setup_probe.cpp, at SETUP_PROBE): what Windows and the setup's windows say.

# ui_language: the display language Windows gives a program started now, as four hex digits (0409).
ui_language() {
    local out status=0
    out=$(wine_do "$SETUP_PROBE" ui-language 2>"$WORK/probe.err") || status=$?
    [ "$status" -eq 0 ] || fail "the probe ended with $status without saying the display language: $out $(cat "$WORK/probe.err")"
    printf '%s\n' "$out" | tr -d '\r'
}
# expect_ui_language LANGID NAME: fails unless programs get that display language, so that a Wine that
# took no language from the locale is not taken for a setup that ignored it.
expect_ui_language() {
    local got
    got=$(ui_language)
    [ "$got" = "$1" ] || fail "Wine gives programs the display language $got, not $1 ($2); its locale: ${WINE_ENV[*]}"
}
# window_texts: what every shown window and its controls say (see setup_probe.cpp), also kept in
# $WORK/texts.txt for a failure's message.
window_texts() {
    local out
    out=$(wine_do "$SETUP_PROBE" texts 2>"$WORK/probe.err") || return 1
    printf '%s\n' "$out" | tr -d '\r' | tee "$WORK/texts.txt"
}
# shows TEXT [STATE [FOCUS]]: a shown control says exactly TEXT (line breaks as \r\n), and is in STATE
# (checked, unchecked) and has the focus (focused) or not (-) where given.
shows() {
    # From the environment: awk would read the backslashes of -v values as escapes.
    window_texts | TEXT=$1 STATE=${2:-} FOCUS=${3:-} awk -F'\t' '
        $1 == "control" && $3 == ENVIRON["TEXT"] && (ENVIRON["STATE"] == "" || $4 == ENVIRON["STATE"]) &&
            (ENVIRON["FOCUS"] == "" || $5 == ENVIRON["FOCUS"]) { found = 1 }
        END { exit !found }'
}
# expect_shown TEXT [STATE [FOCUS]]: waits until a control shows TEXT (see shows).
expect_shown() {
    local deadline=$((SECONDS + 30 * E2E_PATIENCE))
    until shows "$@"; do
        ((SECONDS < deadline)) ||
            fail "no control shows \"$1\"${2:+ ($2${3:+, $3})}; the windows show: $(grep -v -P '^control\t[^\t]*\t\t' "$WORK/texts.txt" | cut -f2- | tr '\t\n' ' |')"
        sleep 0.1
    done
}

# focused_text: what the control with the keyboard focus shows.
focused_text() { window_texts | awk -F'\t' '$1 == "control" && $5 == "focused" { print $3; exit }'; }
focus_moved() { [ "$(focused_text)" != "$1" ]; }
# tab_to TEXT: Tab in the window that has the focus until the control showing TEXT has it, each Tab
# awaited; five at most.
tab_to() {
    local tab before
    for tab in 1 2 3 4 5; do
        shows "$1" "" focused && return 0
        before=$(focused_text)
        keys Tab
        wait_until 10 "the focus to move on from \"$before\" after Tab" focus_moved "$before"
    done
    shows "$1" "" focused || fail "five times Tab did not bring the focus to \"$1\""
}

# hold_program_name: a stand-in for a running copy of the program: the probe holds the name the program
# holds in the user's session (src/shell/SingleInstance.cpp), until release_program_name.
hold_program_name() {
    : >"$WORK/holder.log"
    wine_start "$WORK/holder.log" "$SETUP_PROBE" hold 'Local\KestravFinancialAstrology.Running' ||
        fail "Wine did not start the probe: $(tail -n 3 "$WORK/holder.log")"
    HOLDER_PID=$WINE_PID
    E2E_PIDS+=("$HOLDER_PID")
    wait_until 30 "the probe to hold the program's name, or to end" holder_settled
    grep -q '^held' "$WORK/holder.log" || fail "the probe could not hold the program's name: $(tail -n 3 "$WORK/holder.log")"
}
holder_settled() { grep -q '^held' "$WORK/holder.log" || ! wine_alive "$HOLDER_PID"; }
release_program_name() {
    local status=0
    wine_do "$SETUP_PROBE" release >>"$WORK/holder.log" 2>&1 || fail "the probe held nothing to let go: $(tail -n 3 "$WORK/holder.log")"
    wait_until 30 "the probe to let the name go" not_running "$HOLDER_PID"
    wait "$HOLDER_PID" || status=$?
    [ "$status" -eq 0 ] || fail "the probe holding the name ended with $status: $(tail -n 3 "$WORK/holder.log")"
}

# --- The UI Automation probe (tests/wine/uia_probe.cpp, at UIA_PROBE): the program's windows as a screen
# reader's UIA layer reads them, walked by the lines of a keyboard walk (tests/support/keyboard-walk*.txt).

# uia_size_of WINDOW: the client size of a window of the walk.
uia_size_of() {
    case $1 in
    birth-details) echo "$MAIN_SIZE" ;;
    result) echo "$RESULT_SIZE" ;;
    report) echo "$REPORT_SIZE" ;;
    exit-screen) echo "$EXIT_SIZE" ;;
    *) fail "no window \"$1\" in the walk" ;;
    esac
}
uia_trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

# uia_start: the probe, serving requests on its standard input; it says READY when it can. One that
# Wine did not start (the loader's words, scripts/lib/wine.sh) is started once more; one that ran and
# ended or said something else failed.
uia_start() {
    local attempt line offset why read_status
    for attempt in 1 2; do
        offset=$(stat -c %s "$WORK/probe-stderr.log" 2>/dev/null || echo 0)
        coproc PROBE_IO { exec "$WINE" "$UIA_PROBE" $((10 * E2E_PATIENCE)) 2>>"$WORK/probe-stderr.log"; }
        UIA_PID=$PROBE_IO_PID
        E2E_PIDS+=("$UIA_PID")
        # Pipes of this shell's own: bash takes the coprocess's away as soon as it has ended, and the probe
        # ends after its last answer when the program blocks it.
        exec {UIA_OUT}<&"${PROBE_IO[0]}" {UIA_IN}>&"${PROBE_IO[1]}"
        line="" read_status=0
        IFS= read -r -t $((60 * E2E_PATIENCE)) -u "$UIA_OUT" line || read_status=$?
        # More than 128: the time ran out with the probe still running.
        [ "$read_status" -le 128 ] || fail "the probe said nothing in $((60 * E2E_PATIENCE)) s"
        if [ "$read_status" -eq 0 ]; then
            line=${line%$'\r'}
            [ "$line" = READY ] && return 0
            printf '%s\n' "$line"
            cat <&"$UIA_OUT" || true
            fail "the probe ran and failed before its first request"
        fi
        uia_stop
        why=$(wine_not_started <(tail -c +$((offset + 1)) "$WORK/probe-stderr.log")) ||
            fail "the probe ended before its first request: $(tail -n 3 "$WORK/probe-stderr.log" 2>/dev/null)"
        log "Wine did not start the probe ($why)$([ "$attempt" -eq 1 ] && echo "; starting it once more")"
    done
    fail "Wine did not start the probe twice"
}
uia_stop() {
    exec {UIA_OUT}<&- {UIA_IN}>&-
    kill "$UIA_PID" 2>/dev/null || true
    wait "$UIA_PID" 2>/dev/null || true
}

# uia_ask REQUEST ARGUMENTS...: one request; the answer is printed and kept in uia-probe.txt, and
# UIA_END is its last word (PASS, FAIL, UNHELD, MISSING or BLOCKED).
uia_ask() {
    local line IFS=$'\t'
    printf '%s\n' "$*" >&"$UIA_IN"
    UIA_END=""
    while IFS= read -r -t $((300 * E2E_PATIENCE)) -u "$UIA_OUT" line; do
        line=${line%$'\r'}
        printf '%s\n' "$line" | tee -a "$WORK/uia-probe.txt"
        if [[ $line == "END "* ]]; then
            UIA_END=${line#END }
            return 0
        fi
    done
    fail "the probe ended or stopped answering during: $*"
}

# uia_held WHAT: counts the last answer as failed unless it held (or Wine could not answer it); a walk
# goes on, so that one run shows every window. UIA_FAILED gathers what did not hold.
UIA_FAILED=()
uia_held() {
    case $UIA_END in
    PASS | UNHELD) ;;
    *) UIA_FAILED+=("$1 ($UIA_END)") ;;
    esac
}

# uia_walk PROGRAM.exe WALK [twin]: the probe started, then the program, walked by the lines of the walk
# file WALK; the probe stops at the end. The line "start" runs UIA_START PROGRAM.exe when set (a function
# that starts the program and returns once it may be walked), else starts it plainly. Status 2 when the
# program does not answer the probe's first step (the probe is left for the caller to stop).
# With "twin", PROGRAM is the twin (mta_twin.cpp): it stands in for the program's tree, not for its focus,
# which is held on the program itself where Wine walks it (Wine 10), so its keys go on unchecked; and its
# way out is not taken (under Wine 8.0 it may not end after Wine's UI Automation threads have served it):
# the walk ends there, the twin still running.
uia_walk() {
    local program=$1 walk_file=$2 twin=${3:-} window key role name previous="" number=0 how asked_gaps=""
    uia_start
    while IFS="|" read -r -u 3 window key role name; do
        number=$((number + 1))
        window=$(uia_trim "$window") key=$(uia_trim "$key") role=$(uia_trim "$role") name=$(uia_trim "$name")
        [[ -z $window || $window == \#* ]] && continue
        if [ "$key" = read ]; then
            log "line $number: the $name window held against its table"
            shot_of "$(uia_size_of "$window")" "$name"
            uia_ask hold "$name" "$(uia_size_of "$window")"
            uia_held "the $name table"
            continue
        fi
        if [ "$window" = - ] && [ -n "$twin" ]; then
            break
        fi
        log "line $number ($previous): $key"
        case $key in
        start)
            if [ -n "${UIA_START:-}" ]; then
                "$UIA_START" "$program"
            else
                wine_program "$WORK/app.log" "$program"
            fi
            ;;
        \"*)
            focus_window "$(uia_size_of "$previous")"
            type_text "${key//\"/}"
            ;;
        *)
            focus_window "$(uia_size_of "$previous")"
            keys "$key"
            ;;
        esac
        if [ "$window" = - ]; then
            app_wait_exit 20
            [ "$APP_STATUS" -eq 0 ] || UIA_FAILED+=("the program's end (code $APP_STATUS)")
            break
        fi
        if [ -n "$twin" ]; then
            previous=$window
            continue
        fi
        # A text typed leaves the focus where it is; a key moves it (or, for a tab row, its name).
        how=moved
        [[ $key == \"* ]] && how=here
        uia_ask focus "$(uia_size_of "$window")" "$role" "$name" "$how"
        [ "$UIA_END" = BLOCKED ] && return 2
        uia_held "line $number, $key in the $window window"
        if [ -z "$asked_gaps" ]; then
            asked_gaps=1
            uia_ask gaps
            uia_held "what Wine may not answer"
        fi
        previous=$window
    done 3<"$walk_file"
    uia_stop
}
