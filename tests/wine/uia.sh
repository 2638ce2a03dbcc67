#!/usr/bin/env bash
# The Windows program as UI Automation hands it to a screen reader: the keyboard walk of
# tests/support/keyboard-walk.txt, key by key, with our own UIA client (uia_probe.exe) saying after each
# key which control has the keyboard focus, and holding each window against its table (names, control
# types, values, whether a control takes the focus, is enabled, is read-only) where the walk says. The same
# walk runs on the Linux widgets (test_keyboard_walk), so the two systems go the same way.
# Under Wine 8.0 the first step below the program's window never returns, and leaves the program waiting
# for ever (see mta_twin.cpp). Given a twin (the same program with its UI thread in COM's multithreaded
# apartment), the probe shows that on the program's first window; the program is then ended and the twin
# taken through the same keys instead, its windows held against their tables (the focus is the program's
# own, and not held on the twin). Where the step returns (Wine 10), the program itself is walked; without a
# twin, a program that blocks the walk fails the test.
# Usage: uia.sh PROGRAM.exe QT_DIR BUILD_DIR PROBE.exe [TWIN.exe]
set -euo pipefail
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
QT_DIR=$(cd "$2" && pwd)
PROBE=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
TWIN=""
[ -n "${5:-}" ] && TWIN=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
WALK=$(cd "$(dirname "$0")/../support" && pwd)/keyboard-walk.txt
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
wine_session uia "$3"
wine_use_qt "$QT_DIR"
log "$("$WINE" --version 2>/dev/null || echo "Wine of unknown version")"

size_of() {
    case $1 in
    birth-details) echo "$MAIN_SIZE" ;;
    result) echo "$RESULT_SIZE" ;;
    report) echo "$REPORT_SIZE" ;;
    exit-screen) echo "$EXIT_SIZE" ;;
    *) fail "no window \"$1\" in $WALK" ;;
    esac
}
trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

# probe_start: the probe, serving requests on its standard input; it says READY when it can. One that
# Wine did not start (the loader's words, scripts/lib/wine.sh) is started once more; one that ran and
# ended or said something else failed.
probe_start() {
    local attempt line offset why read_status
    for attempt in 1 2; do
        offset=$(stat -c %s "$WORK/probe-stderr.log" 2>/dev/null || echo 0)
        coproc PROBE_IO { exec "$WINE" "$PROBE" $((10 * E2E_PATIENCE)) 2>>"$WORK/probe-stderr.log"; }
        PROBE_PID=$PROBE_IO_PID
        E2E_PIDS+=("$PROBE_PID")
        # Pipes of this shell's own: bash takes the coprocess's away as soon as it has ended, and the probe
        # ends after its last answer when the program blocks it.
        exec {PROBE_OUT}<&"${PROBE_IO[0]}" {PROBE_IN}>&"${PROBE_IO[1]}"
        line="" read_status=0
        IFS= read -r -t $((60 * E2E_PATIENCE)) -u "$PROBE_OUT" line || read_status=$?
        # More than 128: the time ran out with the probe still running.
        [ "$read_status" -le 128 ] || fail "the probe said nothing in $((60 * E2E_PATIENCE)) s"
        if [ "$read_status" -eq 0 ]; then
            line=${line%$'\r'}
            [ "$line" = READY ] && return 0
            printf '%s\n' "$line"
            cat <&"$PROBE_OUT" || true
            fail "the probe ran and failed before its first request"
        fi
        probe_stop
        why=$(wine_not_started <(tail -c +$((offset + 1)) "$WORK/probe-stderr.log")) ||
            fail "the probe ended before its first request: $(tail -n 3 "$WORK/probe-stderr.log" 2>/dev/null)"
        log "Wine did not start the probe ($why)$([ "$attempt" -eq 1 ] && echo "; starting it once more")"
    done
    fail "Wine did not start the probe twice"
}
probe_stop() {
    exec {PROBE_OUT}<&- {PROBE_IN}>&-
    kill "$PROBE_PID" 2>/dev/null || true
    wait "$PROBE_PID" 2>/dev/null || true
}

# probe_ask REQUEST ARGUMENTS...: one request; the answer is printed and kept in uia-probe.txt, and
# PROBE_END is its last word (PASS, FAIL, UNHELD, MISSING or BLOCKED).
probe_ask() {
    local line IFS=$'\t'
    printf '%s\n' "$*" >&"$PROBE_IN"
    PROBE_END=""
    while IFS= read -r -t $((300 * E2E_PATIENCE)) -u "$PROBE_OUT" line; do
        line=${line%$'\r'}
        printf '%s\n' "$line" | tee -a "$WORK/uia-probe.txt"
        if [[ $line == "END "* ]]; then
            PROBE_END=${line#END }
            return 0
        fi
    done
    fail "the probe ended or stopped answering during: $*"
}

# held WHAT: counts the last answer as failed unless it held (or Wine could not answer it); the walk goes
# on, so that one run shows every window.
FAILED=()
held() {
    case $PROBE_END in
    PASS | UNHELD) ;;
    *) FAILED+=("$1 ($PROBE_END)") ;;
    esac
}

# walk PROGRAM.exe: that program started, and walked by the lines of $WALK. Status 2 when the program
# does not answer the probe's first step.
walk() {
    local window key role name previous="" number=0 how asked_gaps=""
    RUNNING=$1
    probe_start
    while IFS="|" read -r -u 3 window key role name; do
        number=$((number + 1))
        window=$(trim "$window") key=$(trim "$key") role=$(trim "$role") name=$(trim "$name")
        [[ -z $window || $window == \#* ]] && continue
        if [ "$key" = read ]; then
            log "line $number: the $name window held against its table"
            shot_of "$(size_of "$window")" "$name"
            probe_ask hold "$name" "$(size_of "$window")"
            held "the $name table"
            continue
        fi
        # The twin is ended with the session: its way out is not what it is for, and under Wine 8.0 it may not
        # end after Wine's UI Automation threads have served it.
        if [ "$window" = - ] && [ "$RUNNING" = "$TWIN" ]; then
            break
        fi
        log "line $number ($previous): $key"
        case $key in
        start) wine_program "$WORK/app.log" "$RUNNING" ;;
        \"*)
            focus_window "$(size_of "$previous")"
            type_text "${key//\"/}"
            ;;
        *)
            focus_window "$(size_of "$previous")"
            keys "$key"
            ;;
        esac
        if [ "$window" = - ]; then
            app_wait_exit 20
            [ "$APP_STATUS" -eq 0 ] || FAILED+=("the program's end (code $APP_STATUS)")
            break
        fi
        # The twin stands in for the program's tree, not for its focus, which is held on the program itself
        # where Wine walks it (Wine 10); its keys go on unchecked.
        if [ "$RUNNING" = "$TWIN" ]; then
            previous=$window
            continue
        fi
        # A text typed leaves the focus where it is; a key moves it (or, for a tab row, its name).
        how=moved
        [[ $key == \"* ]] && how=here
        probe_ask focus "$(size_of "$window")" "$role" "$name" "$how"
        [ "$PROBE_END" = BLOCKED ] && return 2
        held "line $number, $key in the $window window"
        if [ -z "$asked_gaps" ]; then
            asked_gaps=1
            probe_ask gaps
            held "what Wine may not answer"
        fi
        previous=$window
    done 3<"$WALK"
    probe_stop
}

status=0
walk "$APP" || status=$?
if [ "$status" -eq 2 ]; then
    [ -n "$TWIN" ] || fail "the program waits for ever on the walk, and there is no twin to read instead"
    log "the program waits for ever on the walk; it is ended, and its twin walked instead"
    probe_stop
    kill "$APP_PID"
    wait_until 20 "the waiting program to end" not_running "$APP_PID"
    wait_until 20 "its window to go" no_program_window
    FAILED=()
    status=0
    walk "$TWIN" || status=$?
    [ "$status" -eq 0 ] || fail "the twin too waits for ever on the walk"
fi
[ ${#FAILED[@]} -eq 0 ] || fail "the UI Automation walk does not hold at: $(printf '\n  %s' "${FAILED[@]}")"
log "passed; the probe's answers in $WORK/uia-probe.txt, screenshots in $SHOTS"
