#!/usr/bin/env bash
# The MIME type of reading files: a MIME database built from our package file alone maps "*.zod" to
# application/x-kestrav-reading with its own icon.
# Usage: mime_type.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
work="$2/e2e-work/mime_type"
rm -rf "$work"
mkdir -p "$work/mime/packages"
cp "$source_dir/packaging/kestrav-financial-astrology.mime.xml" "$work/mime/packages/kestrav-financial-astrology.xml"
update-mime-database "$work/mime"
fail() { echo "FAIL: $*" >&2; exit 1; }
grep -qx '[0-9]*:application/x-kestrav-reading:\*\.zod' "$work/mime/globs2" ||
    fail "*.zod is not in the globs: $(cat "$work/mime/globs2")"
grep -qx 'application/x-kestrav-reading:application-x-kestrav-reading' "$work/mime/icons" ||
    fail "the type has not its own icon: $(cat "$work/mime/icons" 2>/dev/null)"
# Ask the shared MIME database through GIO as a file manager would, when the tool is there.
if command -v gio >/dev/null; then
    printf 'x\r\n' >"$work/sample.zod"
    type=$(XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work:/usr/share" gio info -a standard::content-type "$work/sample.zod" |
        sed -n 's/.*standard::content-type: //p')
    [ "$type" = application/x-kestrav-reading ] || fail "gio sees $work/sample.zod as \"$type\""
fi
echo "*.zod is application/x-kestrav-reading"
