#!/usr/bin/env bash
# Brings the catalogs in translations/ up to date with the texts in src/ (Qt's lupdate), or, with --into DIR,
# writes the up-to-date catalogs into DIR and leaves translations/ as it is (the test that the committed
# catalogs are current compares the two).
# Usage: tools/update-translations.sh [--into DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate lupdate6 lupdate-qt6 lupdate; do
        if command -v "$candidate" >/dev/null; then lupdate=$candidate; break; fi
    done
fi
[ -n "$lupdate" ] || { echo "$0: Qt 6's lupdate is missing (Debian: qt6-l10n-tools)" >&2; exit 1; }

out=translations
if [ "${1:-}" = --into ]; then
    out=${2:?usage: $0 [--into DIR]}
    mkdir -p "$out"
    cp translations/kestrav_*.ts "$out/"
fi

# No source locations: a line moved in the code would otherwise change every catalog. The pure tables mark
# their texts with KESTRAV_TEXT (src/content/TextMarks.h), which lupdate reads as QT_TRANSLATE_NOOP.
options=(-silent -locations none -no-obsolete -no-ui-lines -tr-function-alias QT_TRANSLATE_NOOP+=KESTRAV_TEXT)
languages=()
for ts in translations/kestrav_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#kestrav_}
    [ "$language" = en ] || languages+=("$out/kestrav_$language.ts")
done
"$lupdate" "${options[@]}" -extensions cpp,h src -ts "${languages[@]}"
# English is the source language: its catalog holds no texts (only plural forms, of which there are none),
# and is there so that English counts as shipped when it comes first in the user's list.
"$lupdate" "${options[@]}" -pluralonly -extensions cpp,h src -ts "$out/kestrav_en.ts"
