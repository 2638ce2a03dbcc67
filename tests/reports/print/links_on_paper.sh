#!/usr/bin/env bash
# The report's web addresses look like links on paper too: printed into a PDF through the program's page
# set-up and drawn as pixels by poppler, every address in the 26 credit lines has a blue line under its
# whole width, and the plain words before it have none.
# Usage: links_on_paper.sh PRINT_REPORT_PDF
# Exit 77 (skipped, with the reason printed) where poppler's tools are not installed, outside CI.
set -euo pipefail
PROGRAM=$1
log() { echo "[links on paper] $*"; }
fail() {
    echo "FAILED: $*"
    exit 1
}
source "$(dirname "$0")/../../e2e/outside.sh"
need_programs pdftoppm pdftotext python3

WORK=$(mktemp -d /tmp/kestrav-links.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home/run"
chmod 700 "$WORK/home/run"
HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/home/run" "$PROGRAM" "$WORK/report.pdf" >"$WORK/program.log" 2>&1 ||
    fail "the report was not printed: $(cat "$WORK/program.log")"

# 150 dots per inch without smoothing: a line of the link colour stays that colour, pixel for pixel.
pdftoppm -r 150 -aa no -aaVector no "$WORK/report.pdf" "$WORK/page" || fail "pdftoppm cannot draw the report"
pdftotext -bbox "$WORK/report.pdf" "$WORK/words.html" || fail "pdftotext cannot place the report's words"

python3 - "$WORK" <<'PY' || fail "the addresses are not drawn as links"
import glob, html, re, sys

work = sys.argv[1]
SCALE = 150 / 72
ADDRESS = "http://www.velmorasoftwares.example"

def read_ppm(path):
    data = open(path, "rb").read()
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():]

def blue_rows(page, box):
    """Rows under and across the word where at least nine pixels in ten are the link's blue."""
    width, height, pixels = page
    left, top, right, bottom = (round(v * SCALE) for v in box)
    rows = 0
    for y in range(max(top, 0), min(bottom + 4, height)):
        blue = 0
        for x in range(left + 1, right - 1):
            r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
            if b > 180 and r < 90 and g < 90:
                blue += 1
        if right - left > 2 and blue * 10 >= (right - left - 2) * 9:
            rows += 1
    return rows

text = open(f"{work}/words.html", encoding="utf-8").read()
pages = re.findall(r"<page[^>]*>(.*?)</page>", text, re.S)
images = sorted(glob.glob(f"{work}/page-*.ppm"), key=lambda p: int(re.search(r"-(\d+)\.ppm$", p).group(1)))
if len(pages) != len(images):
    sys.exit(f"{len(pages)} pages of words, {len(images)} pages drawn")
addresses = underlined = 0
problems = []
for number, (words, image) in enumerate(zip(pages, images), 1):
    page = read_ppm(image)
    for xmin, ymin, xmax, ymax, word in re.findall(
            r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', words):
        box = tuple(float(v) for v in (xmin, ymin, xmax, ymax))
        word = html.unescape(word)
        if word == ADDRESS:
            addresses += 1
            if blue_rows(page, box) >= 1:
                underlined += 1
            else:
                problems.append(f"page {number}: no blue line under the address at {xmin},{ymin}")
        elif word == "Generated" and blue_rows(page, box) != 0:
            problems.append(f"page {number}: a blue line under the plain word at {xmin},{ymin}")
print(f"{addresses} addresses on {len(images)} pages, {underlined} drawn blue and underlined")
if addresses != 26:
    problems.append(f"{addresses} addresses printed, not 26")
if problems:
    sys.exit("\n".join(problems[:10]))
PY
log "passed"
