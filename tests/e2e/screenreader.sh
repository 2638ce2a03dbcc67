#!/usr/bin/env bash
# A whole reading as a blind user has it: Orca, the screen reader, runs beside the program, and the
# keyboard alone walks every window. After each key the test waits for what Orca says (its debug log)
# and holds it against the words written in the table below: every control by its name, its role and
# its value, once and whole.
# Usage: screenreader.sh PROGRAM BUILD_DIR
set -euo pipefail
APP=$1

source "$(dirname "$0")/lib.sh"
e2e_start screenreader "$2"
need_programs orca script setsid

# The table below holds what Orca says on Debian 12 (Orca 43) and Debian 13 (Orca 48); where the two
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
    exec setsid script --quiet --flush --command "exec orca --debug-file=/dev/tty" "$ORCA_LOG" </dev/null >/dev/null 2>&1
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
    main) main_active ;;
    result) result_active ;;
    report) window_active "push button" "Save" ;;
    about) window_active "push button" "OK" ;;
    save) top_active "Save Your Zodiac Signs Result ...." ;;
    open) top_active "Select the source file" ;;
    exit) window_active "push button" "Refer A Friend Now" ;;
    -) true ;;
    esac
}

# What entering the money page says, heard twice in the walk below: the panel, each attribute with its
# caption (in one utterance after the panel's; Orca 48 says them with the panel's name, and the role
# last), then the profile box.
ATTRIBUTES=$(cat <<'EOF'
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
Spendthrift: You may not be a big spender but do your bit.
EOF
)
MONEY_PAGE="[43] Financial Profile panel. ; [43] $ATTRIBUTES ; [48] Financial Profile $ATTRIBUTES panel ; \\
Financial profile read only text. ; Financial matters don't figure highly in the priority list of most Aquarians.*"

# One row a step: the window that has the focus when the keys are pressed | the keys ("start" starts
# the program, a text in double quotes is typed) | what Orca then says, every utterance once and in
# this order ("*" at the end: an utterance starting so) | words it must not say. ";" between them.
# A line ending in a backslash goes on at the start of the next (so the table holds no other backslash).
# Orca's words are its own: a period where it pauses (not held at the end of an utterance), "combo
# box", "read only text", "link". Where Orca 43 (Debian 12) and Orca 48 (Debian 13) word a thing
# differently, each one's words are tagged with its version: Orca 48 says "button" for "push button",
# a list's name and value in one utterance, a tab row by its current tab ("page tab"), and some panels
# by their name alone.
# Ada Lovelace, born on 1 February 1900 (the month list moved down by one): an Aquarius, saved to a file
# from the report. Then Back, and Grace Hopper, born on 1 December 1900 (the month list's last item): a
# Sagittarius; then Back, and the saved file opened again: the Aquarius once more. Each reading is heard
# by its own sign as its window opens, and not by the one before.
# Orca 48 takes a new window for the active one when the key that opened it is let go, before Qt's
# event for the window comes, and then says the window only as the context of the control that has the
# focus: by its name alone ("Financial astrology reading: Aquarius*"), or, for a tab, not at all (the
# reading opened from the file dialog). And as the menu closes for About, Qt gives the focus back to
# the result window before the about box takes it; Orca 48 follows that late focus and says the box a
# second time, so its words are not held there.
STEPS=$(cat <<'EOF'
-      | start          | Birth details frame. ; Personal Details panel. ; Name text. |
main   | "Ada Lovelace" |  |
main   | Tab            | [43] Birth month combo box. ; [43] January. ; [48] Birth month combo box January. | Birth Day combo box ; January combo box
main   | Down           | February |
main   | Tab            | [43] Birth day combo box. ; [43] 1. ; [48] Birth day combo box 1. | 1 combo box
main   | Tab            | [43] Birth year combo box. ; [43] 1900. ; [48] Birth year combo box 1900. | 1900 combo box
main   | Tab            | [43] Get my financial astrology reading push button. ; [48] Get my financial astrology reading button. |
main   | space          | [43] Financial astrology reading: Aquarius frame. ; [43] Sun Sign Profile page tab list. ; \
                          [48] Financial astrology reading: Aquarius* ; [48] Sun Sign Profile page tab. |
result | Tab            | Sun Sign Profile panel. ; Element read only text. ; Air. | Ai selected ; Famous Personalities Born Under this Sign ; Aquarius
result | Tab            | Ruling Planet read only text. ; Uranus and Saturn. | Uranus and Satur selected
result | Tab            | Lucky Number read only text. ; 1, 7. | 1,  selected
result | Tab            | Lucky Color read only text. ; Violet. | Viole selected
result | Tab            | Lucky Day read only text. ; Wednesday. | Wednesda selected
result | Tab            | Compatibility read only text. ; Taurus & Virgo. | Taurus & Virg selected
result | Tab            | BirthStone read only text. ; Amethyst. | Amethys selected
result | Tab            | Quality read only text. ; Fixed. | Fixe selected
result | Tab            | Famous Personalities Born Under this Sign read only text. ; Abraham Lincoln, Charles Darwin,* | Famous personalities
result | Tab            | Positive Traits read only text. ; You are magnetic in nature* |
result | Tab            | Negative Traits read only text. ; You do not make friends very easily* |
result | Tab            | [43] Print push button. ; [48] Print button. |
result | Tab            | [43] Exit push button. ; [48] Exit button. |
result | Tab            | [43] Back push button. ; [48] Back button. |
result | Tab            | Visit the discussion board link. | label
result | Tab            | [43] Offer panel. ; [48] Offer ; Co-brand offer link. | label
result | ctrl+Tab       | [43] Financial Profile page tab list. ; [48] Financial Profile page tab. |
result | Tab            | @MONEY_PAGE@ |
result | ctrl+Tab       | [43] Sun Sign Profile page tab list. ; [48] Sun Sign Profile page tab. |
result | ctrl+Next      | Financial Profile page tab. |
result | ctrl+Prior     | Sun Sign Profile page tab. |
result | ctrl+shift+Tab | Financial Profile page tab. |
result | Tab            | @MONEY_PAGE@ |
result | Tab            | [43] Print push button. ; [48] Print button. |
result | space          | Kestrav Financial Astrology v1.10 dialog. ; Report read only text. ; Name: Ada Lovelace. |
report | Tab            | [43] Save push button. ; [48] Save button. |
report | Tab            | [43] Print push button. ; [48] Print button. |
report | alt+s          |  |
save   | "@FILE@"       |  |
save   | Return         |  |
report | Escape         | [43] Financial astrology reading: Aquarius frame. ; [43] Print push button. ; \
                          [48] Financial astrology reading: Aquarius* ; [48] Print button. |
result | alt+h          | Online Help. |
result | a              | [43] Kestrav Financial Astrology v1.10 dialog Kestrav Financial Astrology finds your financial profile based on your sun sign.* ; \
                          [43] OK push button. ; [48] OK button. |
about  | Tab            | Click here to visit www.velmorasoftwares.example link. | label
about  | Tab            | Click here for more details link. | label
about  | Tab            | [43] OK push button. ; [48] OK button. |
about  | space          | [43] Financial astrology reading: Aquarius frame. ; [43] Print push button. ; \
                          [48] Financial astrology reading: Aquarius* ; [48] Print button. |
result | alt+b          | Birth details frame. ; Personal Details panel. ; Name text. |
main   | "Grace Hopper" |  |
main   | Tab            | [43] Birth month combo box. ; [43] January. ; [48] Birth month combo box January. |
main   | End            | December |
main   | alt+g          | [43] Financial astrology reading: Sagittarius frame. ; [43] Sun Sign Profile page tab list. ; \
                          [48] Financial astrology reading: Sagittarius* ; [48] Sun Sign Profile page tab. | Aquarius
result | alt+b          | Birth details frame. ; Personal Details panel. ; Name text. |
main   | alt+o          |  |
open   | "@FILE@"       |  |
open   | Return         | [43] Financial astrology reading: Aquarius frame. ; [43] Sun Sign Profile page tab list. ; \
                          [48] Sun Sign Profile page tab. | Sagittarius
result | alt+x          | Kestrav Financial Astrology v1.10 frame. ; Click Here To Visit www.velmorasoftwares.example Now check box not checked. |
exit   | Tab            | [43] Exit push button. ; [48] Exit button. |
exit   | Tab            | Your Name text. |
exit   | Tab            | Your Email Address text. |
exit   | Tab            | Friend's Name text. |
exit   | Tab            | Friend's Email Address text. |
exit   | Tab            | [43] Refer A Friend Now push button. ; [48] Refer A Friend Now button. |
exit   | Tab            | [43] Download Velmora Softwares panel. ; [48] Download Velmora Softwares ; Click Here To Visit Velmora Softwares link. | label
exit   | Tab            | Click Here To Visit www.velmorasoftwares.example Now check box not checked. |
exit   | Tab            | [43] Exit push button. ; [48] Exit button. |
exit   | space          |  |
EOF
)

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
    if ! $HEARD step "$ORCA_LOG" "$from" "$limit" "$heard" "$not_heard" "$late" "$late_not_heard" \
        "$WORK/step-end" "$ORCA_PID"; then
        echo "  expected: $(trim "$heard")${not_heard:+ | not: $(trim "$not_heard")}"
        failed+=("step $number ($window, $pressed)")
    fi
    late=$(cat "$WORK/step-end")
    late_not_heard=$not_heard
done 3< <(STEPS=${STEPS//@MONEY_PAGE@/"$MONEY_PAGE"}; printf '%s\n' "${STEPS//@FILE@/"$READING_FILE"}")

app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with code $APP_STATUS"
if [ ${#failed[@]} -gt 0 ]; then
    printf '  %s\n' "${failed[@]}" >&2
    fail "Orca did not say what was expected at ${#failed[@]} steps (above); its log: $ORCA_LOG"
fi
log "passed; Orca's log: $ORCA_LOG"
