#!/usr/bin/env bash
# What Windows reads from the built files before running anything, and Wine does not show: the program's
# resources (its manifest, icons and version information), the rights the setups ask for in their
# manifests (Wine runs every program as an administrator, so only the manifest tells), the setups'
# version information, and what the portable zip holds.
# Usage: resources.sh PROGRAM.exe SETUP_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup_dir=$2
E2E_NAME=windows_resources
fail() { echo "FAIL [$E2E_NAME]: $*" >&2; exit 1; }
resources() { python3 "$here/resources.py" "$1" || fail "the resources of $1 could not be read"; }
# expect_lines FILE TEXT: TEXT's lines are among what resources.py prints for FILE, each exactly.
expect_lines() {
    local got line
    got=$(resources "$1")
    while IFS= read -r line; do
        grep -x -F -- "$line" <<<"$got" >/dev/null || fail "$(basename "$1") lacks \"$line\"; it has: $(grep -F "${line%%:*}" <<<"$got" || echo nothing of that kind)"
    done <<<"$2"
}

# Asks for no rights (asInvoker), made for Windows 10 and later; the second icon group is the reading file's.
expect_lines "$1" 'manifest 1: <?xml version="1.0" encoding="UTF-8" standalone="yes"?><assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0"><trustInfo xmlns="urn:schemas-microsoft-com:asm.v3"><security><requestedPrivileges><requestedExecutionLevel level="asInvoker" uiAccess="false"/></requestedPrivileges></security></trustInfo><compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1"><application><supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/></application></compatibility></assembly>
icon-group 1: 16x16/32 32x32/32 48x48/32 64x64/32 128x128/32 256x256/32
icon-group 2: 16x16/32 32x32/32 48x48/32 64x64/32 128x128/32 256x256/32
fixed-version: 1.10.0.0 1.10.0.0
version 040904B0 CompanyName: Velmora Softwares
version 040904B0 FileDescription: Kestrav Financial Astrology
version 040904B0 FileVersion: 1.10
version 040904B0 InternalName: kestrav-financial-astrology
version 040904B0 OriginalFilename: kestrav-financial-astrology.exe
version 040904B0 ProductName: Kestrav Financial Astrology
version 040904B0 ProductVersion: 1.10'
# The icons are the program's own pictures, not only their sizes.
icons=$(resources "$1" | sed -n 's/^icon-data \([0-9]*\): /\1 /p')
for pair in "1 kestrav.ico" "2 kestrav-reading.ico"; do
    ico=$(python3 "$here/resources.py" --ico "$here/../../src/content/icons/${pair#* }")
    grep -x -F "${pair%% *} $ico" <<<"$icons" >/dev/null || fail "icon group ${pair%% *} is not ${pair#* }"
done

# Every setup asks Windows for no rights when it starts (a setup for all users asks when that is chosen).
for setup in "$setup_dir/KestravFinancialAstrology-1.10-setup.exe" "$setup_dir/old/KestravFinancialAstrology-1.9-setup.exe"; do
    level=$(resources "$setup" | sed -n 's/^manifest 1: .*<requestedExecutionLevel level="\([A-Za-z]*\)".*/\1/p')
    [ "$level" = asInvoker ] || fail "$(basename "$setup") asks Windows for \"${level:-no level}\", not asInvoker"
done
expect_lines "$setup_dir/KestravFinancialAstrology-1.10-setup.exe" 'icon-group 103: 16x16/32 32x32/32 48x48/32 64x64/32 128x128/32 256x256/32
fixed-version: 1.10.0.0 1.10.0.0
version 040904b0 CompanyName: Velmora Softwares
version 040904b0 FileDescription: Kestrav Financial Astrology Setup
version 040904b0 FileVersion: 1.10
version 040904b0 ProductName: Kestrav Financial Astrology
version 040904b0 ProductVersion: 1.10'
expect_lines "$setup_dir/old/KestravFinancialAstrology-1.9-setup.exe" 'fixed-version: 1.9.0.0 1.9.0.0
version 040904b0 ProductVersion: 1.9'

# The zip: one folder, the program's files as setup installs them, without setup's own.
zip_files=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(i.filename for i in zipfile.ZipFile(sys.argv[1]).infolist() if not i.is_dir())))' \
    "$setup_dir/KestravFinancialAstrology-1.10-portable.zip") || fail "the zip could not be read"
expected="Kestrav Financial Astrology 1.10/Qt6Core.dll
Kestrav Financial Astrology 1.10/Qt6Gui.dll
Kestrav Financial Astrology 1.10/Qt6PrintSupport.dll
Kestrav Financial Astrology 1.10/Qt6Widgets.dll
Kestrav Financial Astrology 1.10/kestrav-financial-astrology.exe
Kestrav Financial Astrology 1.10/libgcc_s_seh-1.dll
Kestrav Financial Astrology 1.10/libstdc++-6.dll
Kestrav Financial Astrology 1.10/libwinpthread-1.dll
Kestrav Financial Astrology 1.10/plugins/imageformats/qjpeg.dll
Kestrav Financial Astrology 1.10/plugins/platforms/qwindows.dll
Kestrav Financial Astrology 1.10/plugins/styles/qwindowsvistastyle.dll
Kestrav Financial Astrology 1.10/qt.conf
Kestrav Financial Astrology 1.10/translations/qtbase_de.qm
Kestrav Financial Astrology 1.10/translations/qtbase_es.qm"
[ "$zip_files" = "$expected" ] || fail "the zip holds other files: $(diff <(echo "$expected") <(echo "$zip_files") | grep '^[<>]' | tr '\n' ' ')"
# zip_file NAME: the bytes of one file of the zip's folder.
zip_file() {
    python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' \
        "$setup_dir/KestravFinancialAstrology-1.10-portable.zip" "Kestrav Financial Astrology 1.10/$1"
}
# Qt finds its plugins and its own catalogs beside the program, and nowhere else.
[ "$(zip_file qt.conf | od -c)" = "$(printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' | od -c)" ] ||
    fail "the zip's qt.conf is: $(zip_file qt.conf | od -c | head -n 8)"
# Qt's texts for the message boxes' buttons and the file dialogs, as Debian has them for this Qt version.
for language in de es; do
    cmp -s <(zip_file "translations/qtbase_$language.qm") "/usr/share/qt6/translations/qtbase_$language.qm" ||
        fail "the zip's qtbase_$language.qm is not Debian's"
done
echo "[$E2E_NAME] passed"
