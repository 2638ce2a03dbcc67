#!/usr/bin/env bash
# Builds the setups the Windows tests try, with packaging/windows/make-installer.sh: this version's (with
# its portable zip) into OUT_DIR, and an older one into OUT_DIR/old: version 1.9 from the same program,
# which also shipped a file and a folder that this version has not (compressed quickly: only
# its contents count).
# Usage: build-setups.sh BUILD_DIR QT_DIR OUT_DIR
set -euo pipefail
make_installer=$(cd "$(dirname "$0")/../../packaging/windows" && pwd)/make-installer.sh
mkdir -p "$3/old"
out=$(cd "$3" && pwd)
printf 'Notes of version 1.9.\r\n' >"$out/old/notes.txt"
"$make_installer" "$1" "$2" "$out"
"$make_installer" --quick --version 1.9 --extra "old-notes.txt=$out/old/notes.txt" --extra "docs/notes.txt=$out/old/notes.txt" \
    "$1" "$2" "$out/old"
