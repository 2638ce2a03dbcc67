#!/usr/bin/env bash
# Each folder of src/ may include only its own headers and those of the layers below it,
# so the folders read as the layers: content, core <- seam <- reports <- shell <- windows <- app.
set -uo pipefail
src=${1:?usage: layers.sh <src folder>}

declare -A allowed=(
    [content]="content"
    [core]="core content"
    [seam]="seam"
    [reports]="reports seam core content"
    [shell]="shell seam reports core content"
    [windows]="windows shell seam reports core content"
    [app]="app windows shell seam reports core content"
)
status=0
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line text; do
        target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$text")
        case $target in
            */*) top=${target%%/*} ;;
            *) continue ;; # generated headers and same-folder includes
        esac
        if [[ " ${allowed[$folder]} " != *" $top "* ]]; then
            echo "$file:$line: $folder includes $target, a layer above it or beside it"
            status=1
        fi
    done < <(grep -rn '#include "' "$src/$folder")
done
# The astrology core, the content tables and the pure half of the reports build without Qt.
if grep -rn '#include <Q' "$src/core" "$src/content"/*.h "$src/content"/SignTexts.cpp "$src/content"/FinancialParagraphs.cpp \
    "$src/content"/BannerTexts.cpp "$src/reports"/{Utf8,Cp1252,AnsiCodePage,AnsiCodePageWindows,TextScrambler}.* \
    "$src/reports"/{ReadingFileFormat,ReportComposer}.*; then
    echo "a Qt header in the pure layers"
    status=1
fi
[ $status -eq 0 ] && echo "every include points down"
exit $status
