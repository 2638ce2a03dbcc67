#!/usr/bin/env bash
# End to end through a real CUPS queue: the report goes to the default printer, and what the queue
# prints must hold the whole report on the expected number of pages.
#
# The print server is the test's own cupsd, with its own configuration, spool, logs and socket (reached
# through CUPS_SERVER), so the test neither changes the machine's printers nor meets another run's
# queue or output. Its one queue is the cups-pdf printer (its PPD: a PostScript printer) writing into
# a file, which Ghostscript turns into a PDF with the options the cups-pdf backend uses. (That backend
# writes where the machine's cups-pdf.conf says, under one file name for every job titled alike, so two
# runs at once would share the file.)
# Exit 77 (skipped, with the reason printed) where CUPS is not installed, outside CI.
set -euo pipefail
PROGRAM=$1
QUEUE=KestravPDF
CUPSD=/usr/sbin/cupsd

log() { echo "[cups] $*"; }
fail() {
    echo "FAILED: $*"
    ended_processes
    exit 1
}
source "$(dirname "$0")/../../e2e/outside.sh"

need_programs lpadmin lpstat lpinfo gs pdfinfo pdftotext
[ -x "$CUPSD" ] || not_installed " $CUPSD (cups-daemon)"

# A short path: the server's socket must fit a socket address.
WORK=$(mktemp -d /tmp/kestrav-cups.XXXXXX)
cleanup() {
    stop_processes
    rm -rf "$WORK"
}
trap cleanup EXIT
# As root, cupsd runs its filters as the lp user, who must reach the spool.
chmod 755 "$WORK"
mkdir -p "$WORK/cups/log" "$WORK/home/run"
chmod 700 "$WORK/home/run"
export CUPS_SERVER="$WORK/cups.sock"
unset LPDEST PRINTER

cat >"$WORK/cups/cups-files.conf" <<EOF
ServerRoot $WORK/cups
RequestRoot $WORK/cups/spool
CacheDir $WORK/cups/cache
StateDir $WORK/cups/state
AccessLog $WORK/cups/log/access_log
ErrorLog $WORK/cups/log/error_log
PageLog $WORK/cups/log/page_log
Printcap $WORK/cups/printcap
FileDevice Yes
EOF
if [ "$(id -u)" -ne 0 ]; then
    # Run by a user: the server runs as that user, who also administers it.
    printf 'User %s\nGroup %s\nSystemGroup %s\n' "$(id -un)" "$(id -gn)" "$(id -gn)" >>"$WORK/cups/cups-files.conf"
fi
cat >"$WORK/cups/cupsd.conf" <<EOF
Listen $CUPS_SERVER
Browsing No
WebInterface No
LogLevel info
<Location />
</Location>
EOF

# The server is ready once it answers on its socket.
run_cupsd() {
    rm -f "$CUPS_SERVER"
    exec "$CUPSD" -f -c "$WORK/cups/cupsd.conf" -s "$WORK/cups/cups-files.conf"
}
cupsd_ready() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
start_process cupsd "answer on $CUPS_SERVER" 20 "$WORK/cups/log/error_log" cupsd_ready run_cupsd

drivers=$(lpinfo -m 2>&1) || fail "lpinfo could not list the drivers: $drivers"
ppd=$(awk '/cups-pdf/ { print $1; exit }' <<<"$drivers")
[ -n "$ppd" ] || not_installed " printer-driver-cups-pdf (CUPS lists no cups-pdf driver)"
lpadmin -p "$QUEUE" -v "file://$WORK/printed.ps" -E -m "$ppd" >"$WORK/lpadmin.log" 2>&1 ||
    fail "could not add the queue: $(cat "$WORK/lpadmin.log")"
lpadmin -d "$QUEUE" || fail "could not make $QUEUE the default printer"

HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/home/run" "$PROGRAM" "$WORK/expected.pdf" >"$WORK/program.log" 2>&1 ||
    fail "the print program failed: $(cat "$WORK/program.log")"
grep -q "^printer=$QUEUE\$" "$WORK/program.log" || fail "Qt did not print on $QUEUE: $(cat "$WORK/program.log")"

# The server logs the job's end: completed once every filter has ended and the file is closed, or an
# error that stops it.
job=$(lpstat -W all -o "$QUEUE" | awk '{ print $1; exit }')
[ -n "$job" ] || fail "CUPS holds no job on $QUEUE after printing"
number=${job##*-}
limit=$((60 * E2E_PATIENCE))
deadline=$((SECONDS + limit))
until grep -q "\[Job $number\] Job completed\." "$WORK/cups/log/error_log"; do
    errors=$(grep "^E .*\[Job $number\]" "$WORK/cups/log/error_log") || true
    [ -z "$errors" ] || fail "job $job failed: $errors"
    ! lpstat -p "$QUEUE" | grep -q disabled || fail "the queue stopped while printing job $job: $(lpstat -p "$QUEUE")"
    ((SECONDS < deadline)) || fail "job $job was not completed after $limit s$(log_tail "$WORK/cups/log/error_log")"
    sleep 0.1
done

gs -q -dCompatibilityLevel=1.4 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$WORK/printed.pdf" \
    -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode \
    -dPDFSETTINGS=/prepress -c -f "$WORK/printed.ps" >"$WORK/gs.log" 2>&1 ||
    fail "Ghostscript could not make a PDF of what was printed: $(cat "$WORK/gs.log")"
printed="$WORK/printed.pdf"

expected_pages=$(pdfinfo "$WORK/expected.pdf" | sed -n 's/^Pages:[[:space:]]*//p') || fail "pdfinfo cannot read the local copy"
printed_pages=$(pdfinfo "$printed" | sed -n 's/^Pages:[[:space:]]*//p') || fail "pdfinfo cannot read the printed PDF"
echo "printed $job: $printed_pages pages, expected $expected_pages"
[ -n "$printed_pages" ] && [ "$printed_pages" -ge 1 ] || fail "the printed PDF has no pages"
[ "$printed_pages" = "$expected_pages" ] || fail "printed $printed_pages pages, expected $expected_pages"

# The local copy holds the whole report as text, in the language it was printed in: its credit line 26
# times, the date of birth written as that language writes it, and no English heading.
case ${LANGUAGE:-} in
de) credit='Bericht erstellt von http://' date='Geburtsdatum: 12. Januar 1975' ;;
es) credit='Informe generado por http://' date='Fecha de nacimiento: 12 de enero de 1975' ;;
*) credit='Report Generated By http://' date='Date of Birth: January 12, 1975' ;;
esac
text=$(pdftotext "$WORK/expected.pdf" - 2>/dev/null)
[ "$(grep -c "$credit" <<<"$text")" = 26 ] || fail "the locally rendered report does not hold 26 lines \"$credit\""
grep -qF "$date" <<<"$text" || fail "the locally rendered report does not hold \"$date\""
if [ -n "${LANGUAGE:-}" ]; then
    for english in 'Report Generated' 'Date of Birth' 'Ruling Planet' 'Lucky' 'Financial Profile' 'Capricorn' 'January'; do
        ! grep -qwF "$english" <<<"$text" || fail "the report printed in \"$LANGUAGE\" holds the English \"$english\""
    done
fi

# The job goes through PostScript and Ghostscript re-encodes the fonts, so the printed words cannot be
# read back as text. The credit line is still the one line that repeats: it must repeat 26 times.
credits=$(pdftotext "$printed" - 2>/dev/null | tr -d '\f' | grep -v '^[[:space:]]*$' | sort | uniq -c |
    sort -rn | awk '{ print $1; exit }') || true
[ "$credits" = 26 ] || fail "the most repeated printed line occurs $credits times, expected 26 credit lines"

# And every printed page looks like the same page rendered locally. At 12 dpi the glyph shapes Ghostscript
# substitutes blur away while the lines and paragraphs stay: matching pages differ by about 0.08 RMSE,
# neighbouring pages of the report by about 0.2.
if command -v compare >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1; then
    pdftoppm -r 12 -gray "$WORK/expected.pdf" "$WORK/expected" || fail "pdftoppm cannot draw the local copy"
    pdftoppm -r 12 -gray "$printed" "$WORK/printed" || fail "pdftoppm cannot draw the printed PDF"
    for page in "$WORK"/expected-*.pgm; do
        other="$WORK/printed-${page##*/expected-}"
        [ -f "$other" ] || fail "printed page ${page##*/} is missing"
        difference=$(compare -metric RMSE "$page" "$other" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p') || true
        awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.13) }' ||
            fail "printed page ${page##*/expected-} differs from the local rendering (RMSE $difference)"
    done
else
    echo "note: ImageMagick or pdftoppm missing, pages not compared as images"
fi
echo "PASSED: the report went through CUPS onto $printed_pages pages"
