#!/usr/bin/env bash
# A whole reading as a blind user has it: Orca, the screen reader, runs beside the program, and the
# keyboard alone walks every window. After each key the test waits for what Orca says (its debug log)
# and holds it against the words written in the table below: every control by its name, its role and
# its value, once and whole.
# Usage: screenreader.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1

if ! command -v orca >/dev/null; then
    # CI installs it (scripts/deps.sh test); there a missing screen reader is an error, not a skip.
    if [ "${CI:-}" = true ]; then
        echo "FAIL: orca is not installed (scripts/deps.sh test installs it)" >&2
        exit 1
    fi
    echo "SKIP: orca is not installed"
    exit 77
fi

# The table holds Orca 43's words (Debian 12). Later Orcas word, time and start things otherwise, so
# they are not held against it; the test says so rather than fail on wording.
orca_version=$(timeout 20 orca --version 2>/dev/null | grep -Eo '^[0-9]+' | head -n 1 || true)
if [ "$orca_version" != 43 ]; then
    echo "SKIP: the table holds what Orca 43 says; this is Orca ${orca_version:-of an unknown version}"
    exit 77
fi

source "$(dirname "$0")/lib.sh"
e2e_start screenreader "$2"
HEARD="$E2E_PYTHON $E2E_DIR/orca_heard.py"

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
ORCA_LOG="$WORK/orca.log"
setsid script --quiet --flush --command "exec orca --debug-file=/dev/tty" "$ORCA_LOG" </dev/null >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 30 "Orca to start" $HEARD ready "$ORCA_LOG"

# The windows, told apart by a control each holds; "-" for none (the program is not started yet).
window_has_focus() {
    case $1 in
    main) main_active ;;
    result) result_active ;;
    report) window_active "push button" "Save" ;;
    about) window_active "push button" "OK" ;;
    exit) window_active "push button" "Refer A Friend Now" ;;
    -) true ;;
    esac
}

# What entering the money page says, heard twice in the walk below: the panel, each attribute with its
# caption in one utterance, then the profile box.
MONEY_PAGE=$(cat <<'EOF'
Financial Profile panel. ; \
Financial Planning: You may not be an expert but you manage money well. \
No Worry: You do tend to think about your future at times. \
Pacts & Contracts: You are very bad at making contracts with people. \
Meticulous: You are as careless as possible where money is concerned. \
Prudent: You may spend depending on your moods. \
Generosity: You are very generous and always have money for others. \
Investments: You have a keen sense in investing money. \
Money- minded: You may not be very money minded. \
Trustworthy: You may not always be careful with money. \
Risks: You believe in taking risks to increase your investments. \
Hoard: You may hoard for the future. \
Spendthrift: You may not be a big spender but do your bit. ; \
Financial profile read only text. ; Financial matters don't figure highly in the priority list of most Aquarians.*
EOF
)

# One row a step: the window that has the focus when the keys are pressed | the keys ("start" starts
# the program, a text in double quotes is typed) | what Orca then says, every utterance once and in
# this order ("*" at the end: an utterance starting so) | words it must not say. ";" between them.
# A line ending in a backslash goes on at the start of the next (so the table holds no other backslash).
# Orca's words are its own: a period where it pauses, "combo box", "read only text", "link".
# Ada Lovelace, born on 1 February 1900 (the month list moved down by one): an Aquarius.
STEPS=$(cat <<'EOF'
-      | start          | Birth details. ; Personal Details panel. ; Name text. |
main   | "Ada Lovelace" |  |
main   | Tab            | Birth month combo box. ; January. | Birth Day combo box
main   | Down           | February |
main   | Tab            | Birth day combo box. ; 1. | 1 combo box
main   | Tab            | Birth year combo box. ; 1900. | 1900 combo box
main   | Tab            | Get my financial astrology reading push button. |
main   | space          | Financial astrology reading frame. ; Sun Sign Profile page tab list. |
result | Tab            | Sun Sign Profile panel. ; Element read only text. ; Air. | Ai selected ; Famous Personalities Born Under this Sign
result | Tab            | Ruling Planet read only text. ; Uranus and Saturn. | Uranus and Satur selected
result | Tab            | Lucky Number read only text. ; 1, 7. | 1,  selected
result | Tab            | Lucky Color read only text. ; Violet. | Viole selected
result | Tab            | Lucky Day read only text. ; Wednesday. | Wednesda selected
result | Tab            | Compatibility read only text. ; Taurus & Virgo. | Taurus & Virg selected
result | Tab            | BirthStone read only text. ; Amethyst. | Amethys selected
result | Tab            | Quality read only text. ; Fixed. | Fixe selected
result | Tab            | Famous Personalities Born Under this Sign read only text. ; Abraham Lincoln, Charles Darwin,* |
result | Tab            | Positive Traits read only text. ; You are magnetic in nature* |
result | Tab            | Negative Traits read only text. ; You do not make friends very easily* |
result | Tab            | Print push button. |
result | Tab            | Exit push button. |
result | Tab            | Back push button. |
result | Tab            | Visit the discussion board link. | label
result | Tab            | Offer panel. ; Co-brand offer link. | label
result | ctrl+Tab       | Financial Profile page tab list. |
result | Tab            | @MONEY_PAGE@ |
result | ctrl+Tab       | Sun Sign Profile page tab list. |
result | ctrl+Next      | Financial Profile page tab. |
result | ctrl+Prior     | Sun Sign Profile page tab. |
result | ctrl+shift+Tab | Financial Profile page tab. |
result | Tab            | @MONEY_PAGE@ |
result | Tab            | Print push button. |
result | space          | Kestrav Financial Astrology v1.10 dialog. ; Report read only text. ; Name: Ada Lovelace. |
report | Tab            | Save push button. |
report | Tab            | Print push button. |
report | Escape         | Financial astrology reading frame. ; Print push button. |
result | alt+h          | Online Help. |
result | a              | Kestrav Financial Astrology v1.10 dialog Kestrav Financial Astrology finds your financial profile based on your sun sign.* ; OK push button. |
about  | Tab            | Click here to visit www.velmorasoftwares.example link. | label
about  | Tab            | Click here for more details link. | label
about  | Tab            | OK push button. |
about  | space          | Financial astrology reading frame. ; Print push button. |
result | alt+x          | Kestrav Financial Astrology v1.10. ; Click Here To Visit www.velmorasoftwares.example Now check box not checked. |
exit   | Tab            | Exit push button. |
exit   | Tab            | Your Name text. |
exit   | Tab            | Your Email Address text. |
exit   | Tab            | Friend's Name text. |
exit   | Tab            | Friend's Email Address text. |
exit   | Tab            | Refer A Friend Now push button. |
exit   | Tab            | Download Velmora Softwares panel. ; Click Here To Visit Velmora Softwares link. | label
exit   | Tab            | Click Here To Visit www.velmorasoftwares.example Now check box not checked. |
exit   | Tab            | Exit push button. |
exit   | space          |  |
EOF
)

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

failed=()
number=0
late=0
late_not_heard=""
while IFS="|" read -u 3 window pressed heard not_heard; do
    number=$((number + 1))
    window=$(trim "$window")
    pressed=$(trim "$pressed")
    wait_until 20 "the $window window to have the focus before step $number" window_has_focus "$window"
    from=$(stat -c %s "$ORCA_LOG")
    log "step $number ($window): $pressed"
    case $pressed in
    start) app_start ;;
    \"*) type_text "$(trim "${pressed//\"/}")" ;;
    *) keys $pressed ;;
    esac
    if ! $HEARD step "$ORCA_LOG" "$from" $((20 * E2E_PATIENCE)) "$heard" "$not_heard" "$late" "$late_not_heard" \
        "$WORK/step-end"; then
        echo "  expected: $(trim "$heard")${not_heard:+ | not: $(trim "$not_heard")}"
        failed+=("step $number ($window, $pressed)")
    fi
    late=$(cat "$WORK/step-end")
    late_not_heard=$not_heard
done 3<<<"${STEPS//@MONEY_PAGE@/"$MONEY_PAGE"}"

app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
if [ ${#failed[@]} -gt 0 ]; then
    printf '  %s\n' "${failed[@]}" >&2
    fail "Orca did not say what was expected at ${#failed[@]} steps (above); its log: $ORCA_LOG"
fi
log "passed; Orca's log: $ORCA_LOG"
