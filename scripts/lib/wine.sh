# Starting Windows programs under Wine so that "Wine did not start it" is told from "it ran and failed",
# and keeping a prefix's server up while programs come and go. Sourced (not run) by scripts/windows.sh,
# scripts/wine-test.sh and the tests of the Windows program; they set WINEPREFIX first.
#
# Why a keeper: Debian starts wineserver with no grace time (-p0), so a prefix's server begins to shut
# down the moment its last program ends: it stops taking connections at once, then winds its own
# processes down, saves the registry and only then lets go of its lock. A program started in between is
# refused; Wine tries again for about 5.5 s and gives up with "a wine server seems to be running, but I
# cannot connect to it" when the old server takes longer than that to go, as it does on a loaded
# machine. Every program run right after another one meets that window (and, when it gets through,
# waits for a whole new server and its services to start). So while a prefix is in use, one idle
# program of its own runs in it (the keeper: Wine's cmd waiting in "pause" on a pipe), and the server
# never goes away between programs. Waiting for the prefix to be idle ends the keeper first.
#
# The server's folder depends on TMPDIR under Debian's Wine: every program of one prefix must be started
# with the same TMPDIR, or each TMPDIR gets a server of its own.

WINE=${WINE:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}
# What env is given before every program it starts: variables to set (NAME=VALUE) or unset (-u NAME), as
# a locale (tests/wine/lib.sh, wine_language). The script's own tools keep the script's environment.
WINE_ENV=()
# Notes about starts go to where the script's own errors went when this was sourced, not to the
# program's log: they are the test's business.
exec {WINE_NOTES}>&2

# wine_not_started FILE: the loader's words when it could not get a wine server for the program, which
# then never ran (exit code 1, nothing else written).
wine_not_started() {
    grep -m 1 -E "^wine: (.*wine ?server|fixed a temporary directory error)" "$1"
}

# wine_run ARGS...: runs "$WINE" ARGS... and returns its exit code; its output is the caller's, its
# error output follows once it has ended. When Wine did not start it, that is said and it is started
# once more; a program that ran is never started again, whatever its result. Code 125 when Wine did not
# start it twice. WINE_TIMEOUT, when set, is how many seconds it may take (then code 124). A program that
# hands over to another one and ends (start, a setup's Finish page) is started with wine_start instead,
# so that what the other one writes reaches the log.
wine_run() {
    local errors status attempt why limit=()
    [ -z "${WINE_TIMEOUT:-}" ] || limit=(timeout "$WINE_TIMEOUT")
    errors=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
    for attempt in 1 2; do
        status=0
        "${limit[@]}" env "${WINE_ENV[@]}" "$WINE" "$@" 2>"$errors" || status=$?
        [ "$status" -ne 0 ] && why=$(wine_not_started "$errors") || break
        if [ "$attempt" -eq 2 ]; then
            echo "Wine did not start $1 twice: $why" >&"$WINE_NOTES"
            status=125
            break
        fi
        echo "Wine did not start $1 ($why); starting it once more" >&"$WINE_NOTES"
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# wine_alive PID: the process runs (a process that ended but is not yet waited for does not).
wine_alive() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}
# wine_running PID: Wine has started the Windows program of that process: its kernel32 is mapped, which
# happens only once the program has its server and its image.
wine_running() { grep -q '/kernel32\.dll$' "/proc/$1/maps" 2>/dev/null; }

# wine_start LOG ARGS...: starts "$WINE" ARGS... in the background, its output appended to LOG, and
# returns once Wine has started the program (WINE_PID is its process) or the program has ended (then
# WINE_PID is the ended process, for the caller to wait for). When Wine did not start it, that is said
# and it is started once more. Code 1 when Wine did not start it twice or took WINE_START_SECONDS.
# Its input is WINE_INPUT when set, else nothing (as for every program a script starts in the background).
wine_start() {
    local log=$1 attempt offset why deadline
    shift
    for attempt in 1 2; do
        offset=$(stat -c %s "$log" 2>/dev/null || echo 0)
        env "${WINE_ENV[@]}" "$WINE" "$@" <"${WINE_INPUT:-/dev/null}" >>"$log" 2>&1 &
        WINE_PID=$!
        deadline=$((SECONDS + ${WINE_START_SECONDS:-180}))
        until wine_running "$WINE_PID" || ! wine_alive "$WINE_PID"; do
            if ((SECONDS >= deadline)); then
                echo "Wine did not get $1 running in ${WINE_START_SECONDS:-180} s" >&"$WINE_NOTES"
                return 1
            fi
            sleep 0.05
        done
        wine_alive "$WINE_PID" && return 0
        why=$(wine_not_started <(tail -c +$((offset + 1)) "$log")) || return 0
        wait "$WINE_PID" 2>/dev/null || true
        if [ "$attempt" -eq 2 ]; then
            echo "Wine did not start $1 twice: $why" >&"$WINE_NOTES"
            return 1
        fi
        echo "Wine did not start $1 ($why); starting it once more" >&"$WINE_NOTES"
    done
}

# wine_keep_up DIR [desktop]: starts the prefix's keeper (its pipe and output in DIR) and returns once it
# waits, so that the server stays up, and with "desktop" once the prefix's desktop is up on $DISPLAY too;
# code 1 when they could not be started. Nothing when the keeper runs already.
WINE_KEEPER_PID="" WINE_KEEPER_HOLD=""
wine_keep_up() {
    local dir=$1 deadline
    [ -z "$WINE_KEEPER_PID" ] || return 0
    mkdir -p "$dir"
    rm -f "$dir/keeper.pipe"
    mkfifo "$dir/keeper.pipe"
    # The prefix's services were started by the keeper before and wrote where it did, to the end of
    # their server; that is kept, for a failure to show.
    [ ! -s "$dir/keeper.out" ] || cat "$dir/keeper.out" >>"$dir/keeper-before.out"
    : >"$dir/keeper.out"
    # The pipe's writer: the keeper waits as long as it is open.
    sleep infinity >"$dir/keeper.pipe" &
    WINE_KEEPER_HOLD=$!
    WINE_INPUT=$dir/keeper.pipe wine_start "$dir/keeper.out" cmd /c pause || return 1
    WINE_KEEPER_PID=$WINE_PID
    # It says "press any key" once it waits.
    deadline=$((SECONDS + ${WINE_START_SECONDS:-180}))
    until [ -s "$dir/keeper.out" ]; do
        if ! wine_alive "$WINE_KEEPER_PID" || ((SECONDS >= deadline)); then
            echo "the prefix's keeper did not come to wait: $(tail -n 3 "$dir/keeper.out")" >&"$WINE_NOTES"
            return 1
        fi
        sleep 0.05
    done
    [ "${2:-}" != desktop ] || wine_desktop_up "$dir"
}

# wine_desktop_up DIR: brings up the prefix's desktop (its shell, explorer.exe /desktop) before any
# program, as Windows has it; code 1 when it did not come. A program that has to start the desktop
# itself waits 10 s for it at most, and on a busy machine then makes its windows without a display
# driver, so that none of them shows ("The explorer process failed to start"). The desktop is ready once
# it has its windows on the X server; it ends with the keeper. Its output goes to DIR/desktop.out.
wine_desktop_up() {
    local dir=$1 deadline status attempt from
    for attempt in 1 2; do
        status=0
        from=$(stat -c %s "$dir/desktop.out" 2>/dev/null || echo 0)
        wine_start "$dir/desktop.out" start explorer.exe /desktop || return 1
        # start hands over to the desktop and ends.
        wait "$WINE_PID" || status=$?
        [ "$status" -ne 0 ] || break
        # The shell's "Internal error." with no desktop window: Wine's start of the process failed before the
        # process was there (as for start /unix in tests/wine/installer.sh), which alone is tried once more.
        if [ "$attempt" -eq 1 ] && tail -c +$((from + 1)) "$dir/desktop.out" | grep -q 'ShellExecuteEx failed: Internal error' &&
            ! xdotool search --classname '^explorer\.exe$' >/dev/null 2>&1; then
            echo "Wine did not start the prefix's desktop (ShellExecuteEx: Internal error); starting it once more" >&"$WINE_NOTES"
            continue
        fi
        echo "start explorer.exe /desktop ended with $status: $(tail -n 3 "$dir/desktop.out")" >&"$WINE_NOTES"
        return 1
    done
    deadline=$((SECONDS + ${WINE_START_SECONDS:-180}))
    until xdotool search --classname '^explorer\.exe$' >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            echo "the prefix's desktop had no window on $DISPLAY after ${WINE_START_SECONDS:-180} s: $(tail -n 3 "$dir/desktop.out")" >&"$WINE_NOTES"
            return 1
        fi
        sleep 0.05
    done
}

# wine_let_down: ends the keeper (its pipe closes, so its pause returns); the server then goes once
# every other program of the prefix has ended.
wine_let_down() {
    if [ -n "$WINE_KEEPER_HOLD" ]; then
        kill "$WINE_KEEPER_HOLD" 2>/dev/null || true
        wait "$WINE_KEEPER_HOLD" 2>/dev/null || true
    fi
    if [ -n "$WINE_KEEPER_PID" ]; then
        wait "$WINE_KEEPER_PID" 2>/dev/null || true
    fi
    WINE_KEEPER_PID="" WINE_KEEPER_HOLD=""
}

# wine_idle SECONDS: ends the keeper and waits until every program of the prefix has ended and its
# server has gone (its registry saved); code 1 when that takes longer.
wine_idle() {
    wine_let_down
    timeout "$1" "$WINESERVER" -w
}
