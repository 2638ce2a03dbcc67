#!/usr/bin/env bash
# A whole reading as a blind user has it: Orca, the screen reader, runs beside the program, and the
# keyboard alone walks every window. After each key the test waits for what Orca says (its debug log)
# and holds it against the words written in the language's table: every control by its name, its role
# and its value, once and whole. The walk is the same in every language; its words are in
# screenreader_LANGUAGE.sh.
# Usage: screenreader.sh PROGRAM BUILD_DIR [LANGUAGE]   (LANGUAGE: en, the default, or de)
set -euo pipefail
APP=$1
LANGUAGE_SHOWN=${3:-en}

source "$(dirname "$0")/lib.sh"
if [ ! -f "$E2E_DIR/screenreader_$LANGUAGE_SHOWN.sh" ]; then
    echo "FAIL: no table of steps for the language \"$LANGUAGE_SHOWN\"" >&2
    exit 1
fi
if [ "$LANGUAGE_SHOWN" = en ]; then
    e2e_start screenreader "$2"
else
    e2e_start "screenreader_$LANGUAGE_SHOWN" "$2"
fi
need_programs orca script setsid

# The walk's words, in the language under test: the controls that tell the windows apart (MAIN_BUTTON,
# RESULT_TAB, ...); the language and locale the program and Orca are given (SPEAKS_LANGUAGE and
# SPEAKS_LOCALE, as a user's system gives them; none for English, which runs in the test's own
# environment); words not heard at any step (NEVER_HEARD, ";" between); and the table of steps (STEPS,
# with MONEY_PAGE). One row a step: the window that has the focus when the keys are pressed | the keys
# ("start" starts the program, a text in double quotes is typed) | what Orca then says, every utterance
# once and in this order ("*" at the end: an utterance starting so) | words it must not say. ";" between
# them. A line ending in a backslash goes on at the start of the next (so the table holds no other
# backslash).
SPEAKS_LANGUAGE=""
SPEAKS_LOCALE=""
NEVER_HEARD=""
source "$E2E_DIR/screenreader_$LANGUAGE_SHOWN.sh"
# The language reaches the program and Orca only: Orca's own words come from its catalog, the role names
# from at-spi2-core's, which is read only in a locale the system has. This script's own tools stay in the
# locale they were given.
IN_LANGUAGE=()
if [ -n "$SPEAKS_LANGUAGE" ]; then
    need_locale "$SPEAKS_LOCALE"
    IN_LANGUAGE=(env -u LC_ALL -u LC_MESSAGES "LANGUAGE=$SPEAKS_LANGUAGE" "LANG=$SPEAKS_LOCALE" "${LOCALE_ENV[@]}")
fi
APP_WITH=("${IN_LANGUAGE[@]}")

# The tables hold what Orca says on Debian 12 (Orca 43) and Debian 13 (Orca 48); where the two
# word something differently, each version's words are tagged with it ("[48] ...").
version_status=0
version_said=$(timeout $((20 * E2E_PATIENCE)) orca --version 2>&1) || version_status=$?
[ "$version_status" -ne 124 ] || fail "orca --version did not answer within $((20 * E2E_PATIENCE)) s"
ORCA_VERSION=$(grep -Eo '[0-9]+' <<<"$version_said" | head -n 1)
[ -n "$ORCA_VERSION" ] || fail "orca --version ended with code $version_status and named no version: $version_said"
export ORCA_VERSION
HEARD="$E2E_PYTHON $E2E_DIR/orca_heard.py"
READING_FILE="$WORK/aquarius.zod"

# Orca reads its settings from the test's own home. It speaks through no speech server (so no speech
# synthesiser and no sound device are needed; what it would say is still logged), shows no braille,
# plays no sounds and does not echo the keys pressed, so what is logged is what the program makes it
# say. (Speech is not switched off with enableSpeech: Orca then drops its messages, among them the
# new value of a list moved by an arrow key, before they reach the log.)
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$XDG_DATA_HOME/orca"
quiet='"speechServerFactory": "", "speechFactoryModules": [], "enableBraille": false, "enableSound": false,
 "enableKeyEcho": false'
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<EOF
{"general": {$quiet, "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], $quiet}},
 "pronunciations": {}, "keybindings": {}}
EOF

# Orca refuses to start while another Orca of the same user runs (it asks pgrep); only an Orca of this
# test's own process session counts, so tests on other displays do not stand in each other's way.
cat >"$WORK/bin/pgrep" <<'EOF'
#!/bin/sh
exec /usr/bin/pgrep -s 0 "$@"
EOF
chmod +x "$WORK/bin/pgrep"

# Orca buffers its debug log unless the log is a terminal; script(1) gives it one and writes through.
# Orca is ready once its log says it listens; it did not start when it ends before that.
ORCA_LOG="$WORK/orca.log"
run_orca() {
    : >"$ORCA_LOG"
    exec "${IN_LANGUAGE[@]}" setsid script --quiet --flush --command "exec orca --debug-file=/dev/tty" "$ORCA_LOG" </dev/null >/dev/null 2>&1
}
orca_ready() { $HEARD ready "$ORCA_LOG"; }
start_process Orca "line in its log saying it listens" 30 "$ORCA_LOG" orca_ready run_orca
ORCA_PID=$PROCESS_PID

# A window of the program's, by its name, that is shown and active (the file dialogs hold no control of
# ours to tell them by).
top_active() { a11y | awk -F'\t' -v n="$1" '$1 == 1 && $3 == n && index($4, "showing") && index($4, "active")' | grep . >/dev/null; }

# The windows, told apart by a control each holds; "-" for none (the program is not started yet).
window_has_focus() {
    case $1 in
    main) window_active "push button" "$MAIN_BUTTON" ;;
    result) window_active "page tab" "$RESULT_TAB" ;;
    report) window_active "push button" "$REPORT_BUTTON" ;;
    about) window_active "push button" "$ABOUT_BUTTON" ;;
    save) top_active "$SAVE_TITLE" ;;
    open) top_active "$OPEN_TITLE" ;;
    exit) window_active "push button" "$EXIT_BUTTON" ;;
    -) true ;;
    esac
}

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

# Each step waits for Orca up to its limit; once a step has failed, the walk goes on only to show the
# steps after it, each given a few seconds.
failed=()
number=0
late=0
late_not_heard=""
while IFS="|" read -u 3 window pressed heard not_heard; do
    number=$((number + 1))
    window=$(trim "$window")
    pressed=$(trim "$pressed")
    kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended before step $number"
    wait_until 20 "the $window window to have the focus before step $number" window_has_focus "$window"
    from=$(stat -c %s "$ORCA_LOG")
    log "step $number ($window): $pressed"
    case $pressed in
    start) app_start ;;
    \"*) type_text "$(trim "${pressed//\"/}")" ;;
    *) keys $pressed ;;
    esac
    limit=$((20 * E2E_PATIENCE))
    [ ${#failed[@]} -eq 0 ] || limit=5
    not_heard_here="$not_heard${NEVER_HEARD:+ ; $NEVER_HEARD}"
    if ! $HEARD step "$ORCA_LOG" "$from" "$limit" "$heard" "$not_heard_here" "$late" "$late_not_heard" \
        "$WORK/step-end" "$ORCA_PID"; then
        echo "  expected: $(trim "$heard")${not_heard:+ | not: $(trim "$not_heard")}"
        failed+=("step $number ($window, $pressed)")
    fi
    late=$(cat "$WORK/step-end")
    late_not_heard=$not_heard_here
done 3< <(STEPS=${STEPS//@MONEY_PAGE@/"$MONEY_PAGE"}; printf '%s\n' "${STEPS//@FILE@/"$READING_FILE"}")

app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
if [ ${#failed[@]} -gt 0 ]; then
    printf '  %s\n' "${failed[@]}" >&2
    fail "Orca did not say what was expected at ${#failed[@]} steps (above); its log: $ORCA_LOG"
fi
log "passed; Orca's log: $ORCA_LOG"
