#!/usr/bin/env bash
# cmake --install puts every file in place, and the pieces name each other consistently:
# the metainfo launches the desktop entry, whose icon and MIME type are installed too.
# Usage: install_tree.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1
id=$2
prefix="$build_dir/e2e-work/install_tree/usr"
rm -rf "$(dirname "$prefix")"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
expected=(bin/kestrav-financial-astrology share/man/man1/kestrav-financial-astrology.1
          "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          share/mime/packages/kestrav-financial-astrology.xml
          share/icons/hicolor/scalable/apps/kestrav-financial-astrology.svg
          share/icons/hicolor/scalable/mimetypes/application-x-kestrav-reading.svg)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/kestrav-financial-astrology.png"
               "share/icons/hicolor/${size}x$size/mimetypes/application-x-kestrav-reading.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/kestrav-financial-astrology" ] || fail "the program is not executable"
for size in 16 32 48 64 128 256; do
    for icon in apps/kestrav-financial-astrology mimetypes/application-x-kestrav-reading; do
        actual=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/$icon.png")
        [ "$actual" = "${size}x$size" ] || fail "$icon.png in ${size}x$size is $actual"
    done
done
desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon \"$icon\" is not installed"
grep -qx 'MimeType=application/x-kestrav-reading;' "$desktop" || fail "the desktop entry does not open reading files"
grep -q 'type="application/x-kestrav-reading"' "$prefix/share/mime/packages/kestrav-financial-astrology.xml" ||
    fail "the MIME package does not define application/x-kestrav-reading"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"
grep -q "<mediatype>application/x-kestrav-reading</mediatype>" "$metainfo" || fail "the metainfo does not name the MIME type"
appstreamcli validate --no-net "$metainfo" >/dev/null
# In the languages the program speaks: the menu entry, the software centre's entry and the file type.
for line in 'Comment[de]=Finde dein Finanzprofil anhand deines Sonnenzeichens' \
            'Comment[es]=Descubre tu perfil financiero según tu signo solar' \
            'GenericName[de]=Finanzastrologische Deutung' 'GenericName[es]=Lectura de astrología financiera'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks \"$line\""
done
for element in '<summary xml:lang="de">Finde dein Finanzprofil anhand deines Sonnenzeichens</summary>' \
               '<summary xml:lang="es">Descubre tu perfil financiero según tu signo solar</summary>'; do
    grep -qF "$element" "$metainfo" || fail "the metainfo lacks $element"
done
for element in '<comment xml:lang="de">Finanzastrologische Deutung von Kestrav</comment>' \
               '<comment xml:lang="es">Lectura de astrología financiera de Kestrav</comment>'; do
    grep -qF "$element" "$prefix/share/mime/packages/kestrav-financial-astrology.xml" || fail "the MIME package lacks $element"
done
# The manual page formats without a complaint from groff (checked as lintian does) and shows the
# version and the maker's site (lines joined, since the words may wrap anywhere).
manual="$prefix/share/man/man1/kestrav-financial-astrology.1"
complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) ||
    fail "man cannot format the manual page: $complaints"
[ -z "$complaints" ] || fail "groff complains about the manual page: $complaints"
shown=$(LC_ALL=C MANWIDTH=100 man -l "$manual" | tr -s ' \n' '  ')
for wanted in "Kestrav Financial Astrology 1.10" "https://www.velmorasoftwares.example/kestrav-free-financial-astrology/"; do
    grep -F -- "$wanted" <<<"$shown" >/dev/null || fail "the manual page does not show \"$wanted\""
done
echo "installed tree is complete: ${#expected[@]} files"
