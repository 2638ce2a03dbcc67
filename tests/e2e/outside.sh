# Starting the outside processes a test drives (X server, window manager, buses, screen reader,
# compositor, print server), every one the same way. Sourced; the caller defines log and fail.
#
# A start ends one of three ways. The process is ready: its own sign of readiness (a socket, a file it
# writes, an answer, a log line) has come. It did not start: the program is not installed (a skip
# outside CI, a failure in CI, where scripts/deps.sh installs it), or it ended before it was ready;
# that start is tried once more, with a line saying so. Or it ran and never got ready: a failure,
# never tried again, naming what was waited for and showing the end of the process's log.

# SECONDS given to the waits are what a quiet machine needs; a loaded one (a build beside the tests,
# a first run filling its caches) gets E2E_PATIENCE times as long before a wait counts as failed.
E2E_PATIENCE=${E2E_PATIENCE:-3}
E2E_PIDS=()
declare -A PROCESS_NAME PROCESS_LOG

# need_programs PROGRAM...: every PROGRAM is installed; otherwise a skip (77), or in CI a failure.
need_programs() {
    local program missing=""
    for program in "$@"; do
        command -v "$program" >/dev/null 2>&1 || missing+=" $program"
    done
    [ -z "$missing" ] || not_installed "$missing"
}

# not_installed WHAT: what is missing; a skip outside CI, a failure in CI.
not_installed() {
    [ "${CI:-}" = true ] && fail "not installed:$1 (scripts/deps.sh test installs it)"
    echo "SKIP: not installed:$1 (scripts/deps.sh test installs it)"
    exit 77
}

# log_tail FILE: the last lines of a process's log, indented, for a failure message.
log_tail() {
    if [ -s "$1" ]; then
        printf '\n--- the end of %s:\n' "$1"
        tail -n 12 "$1" | sed 's/^/    /'
    else
        printf ' (%s is empty)' "$1"
    fi
}

# start_process NAME READINESS SECONDS LOG READY [COMMAND...]: starts COMMAND (a program, or a
# function that prepares and then execs one) in the background, its output appended to LOG, and polls
# READY until it succeeds; READINESS says in words what READY waits for. PROCESS_PID is the process.
# READY exits with 3 when its answer shows that the process did not start. Without COMMAND, READY's
# own call starts the process (a service the session bus starts when first asked for).
start_process() {
    local name=$1 readiness=$2 seconds=$3 process_log=$4 ready=$5 attempt
    shift 5
    for attempt in 1 2; do
        PROCESS_PID=""
        if [ $# -gt 0 ]; then
            "$@" >>"$process_log" 2>&1 &
            PROCESS_PID=$!
            E2E_PIDS+=("$PROCESS_PID")
            PROCESS_NAME[$PROCESS_PID]=$name
            PROCESS_LOG[$PROCESS_PID]=$process_log
        fi
        await_ready "$name" "$readiness" "$seconds" "$process_log" "$ready" "$PROCESS_PID" && return 0
        [ -n "$PROCESS_PID" ] && unset "PROCESS_NAME[$PROCESS_PID]"
        if [ "$attempt" = 1 ]; then
            log "$name did not start ($AWAIT_WHY); starting it again$(log_tail "$process_log")"
        fi
    done
    fail "$name did not start, twice ($AWAIT_WHY)$(log_tail "$process_log")"
}

# await_ready NAME READINESS SECONDS LOG READY [PID]: polls READY every 0.1 s. Code 0 once it
# succeeds; code 1 when the start failed (READY exited with 3, or the process PID ended), the reason
# in AWAIT_WHY; a failure when SECONDS (times E2E_PATIENCE) pass first.
await_ready() {
    local name=$1 readiness=$2 limit=$(($3 * E2E_PATIENCE)) process_log=$4 ready=$5 pid=${6:-} status
    local deadline=$((SECONDS + limit)) answer
    while :; do
        status=0
        answer=$("$ready" 2>&1) || status=$?
        [ "$status" -eq 0 ] && return 0
        if [ "$status" -eq 3 ]; then
            AWAIT_WHY=$answer
            return 1
        fi
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" 2>/dev/null || status=$?
            AWAIT_WHY="it ended with code $status before it was ready"
            return 1
        fi
        ((SECONDS < deadline)) ||
            fail "$name ran but was not ready after $limit s: no $readiness${answer:+ (last: $answer)}$(log_tail "$process_log")"
        sleep 0.1
    done
}

# ended_processes: for a failure message, each started process that is no longer running.
ended_processes() {
    local pid
    for pid in "${!PROCESS_NAME[@]}"; do
        kill -0 "$pid" 2>/dev/null && continue
        printf '%s (process %s) has ended.%s\n' "${PROCESS_NAME[$pid]}" "$pid" "$(log_tail "${PROCESS_LOG[$pid]}")"
    done
}

# stop_processes: stops everything started, newest first, and waits for it to end.
stop_processes() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
