#!/usr/bin/env bash
# Builds KestravFinancialAstrology-VERSION-setup.exe and, beside it, KestravFinancialAstrology-VERSION-portable.zip
# (the same files in one folder, to run from anywhere without installing) from a Windows build of the program.
# Stages exactly what the program loads: the .exe, the DLLs it imports (followed through the Qt DLLs and
# plugins), the plugins Qt loads at run time for this program (the Windows platform, the Windows style,
# JPEG for the sign pictures), Qt's own texts (its buttons and dialogs) in each language the program
# speaks, and a qt.conf that points Qt at them. The icons and the program's own catalogs are inside the .exe.
# Usage: packaging/windows/make-installer.sh [--version VERSION] [--extra PATH=FILE]... [--quick] BUILD_DIR QT_DIR OUT_DIR
#   --version  the version the setup installs and names itself by (default: the project's, from CMakeLists.txt)
#   --extra    ships FILE too, as PATH (relative, with /) in the program folder
#   --quick    compresses with zlib instead of solid LZMA: a bigger setup made in a fraction of the time,
#              for tries
#   BUILD_DIR  the cross build holding kestrav-financial-astrology.exe
#   QT_DIR     Qt for Windows (its bin/ holds the Qt and compiler run-time DLLs, plugins/ the plugins)
#   OUT_DIR    where the setup, the zip and their staging folder go
# Qt's catalogs come from QT_TRANSLATIONS (default: Debian's, from qt6-translations-l10n, of the same Qt
# version as the Windows Qt, which has none of its own).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
usage() {
    echo "usage: $0 [--version VERSION] [--extra PATH=FILE]... [--quick] BUILD_DIR QT_DIR OUT_DIR" >&2
    exit 2
}
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
extras=()
compression=()
while [ $# -gt 0 ]; do
    case "$1" in
    --version) [ $# -ge 2 ] || usage; version=$2; shift 2 ;;
    --extra) [ $# -ge 2 ] && [[ $2 == ?*=?* ]] || usage; extras+=("$2"); shift 2 ;;
    --quick) compression=("-XSetCompressor /FINAL zlib"); shift ;;
    --*) usage ;;
    *) break ;;
    esac
done
[ $# -eq 3 ] || usage
# Windows' version fields hold numbers: MAJOR.MINOR.
[[ $version =~ ^[0-9]+\.[0-9]+$ ]] || { echo "$0: the version must be MAJOR.MINOR, not \"$version\"" >&2; exit 2; }
build_dir=$(cd "$1" && pwd)
qt_dir=$(cd "$2" && pwd)
mkdir -p "$3"
out_dir=$(cd "$3" && pwd)
exe=kestrav-financial-astrology.exe
setup_name=KestravFinancialAstrology-$version-setup.exe
zip_name=KestravFinancialAstrology-$version-portable.zip
# The one folder inside the zip.
zip_folder="Kestrav Financial Astrology $version"
# Loaded by name at run time, so no import table names them: the platform and the style Qt picks on
# Windows, and the JPEG reader (the sign pictures are JPEG files; the icons are PNG, which Qt reads itself).
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll)
# Qt's catalog of each language the program has a catalog of, but English (Qt's own language).
qt_translations=${QT_TRANSLATIONS:-/usr/share/qt6/translations}
languages=$(cd "$source_dir/translations" && ls kestrav_*.ts | sed 's/^kestrav_\(.*\)\.ts$/\1/' | grep -v -x en | LC_ALL=C sort)

objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
for tool in makensis "$objdump" "$strip" python3; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/deps.sh windows installs it)" >&2; exit 1; }
done
[ -f "$build_dir/$exe" ] || { echo "$0: no $exe in $build_dir" >&2; exit 1; }
for language in $languages; do
    [ -f "$qt_translations/qtbase_$language.qm" ] ||
        { echo "$0: no qtbase_$language.qm in $qt_translations (scripts/deps.sh windows installs qt6-translations-l10n)" >&2; exit 1; }
done
# A catalog finds a text by its source words, which change between Qt versions: Debian's must be of the
# Windows Qt's version.
if [ -z "${QT_TRANSLATIONS:-}" ] && [ -n "$languages" ]; then
    windows_qt=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")$/\1/p' "$qt_dir"/lib/cmake/Qt6Core/Qt6CoreConfigVersion*.cmake | head -n 1)
    debian_qt=$(dpkg-query -W -f='${Version}' qt6-translations-l10n 2>/dev/null | sed 's/^[0-9]*://; s/[-+~].*//')
    [ -n "$windows_qt" ] && [ "$windows_qt" = "$debian_qt" ] || {
        echo "$0: Qt's catalogs (qt6-translations-l10n ${debian_qt:-not installed}) are not of the Windows Qt's version (${windows_qt:-unknown}); give QT_TRANSLATIONS" >&2
        exit 1
    }
fi

# The same bytes from the same files, whenever and wherever they are made: every time written into them
# (the strip tool's PE time stamps, the file times the setup and the zip keep) is SOURCE_DATE_EPOCH, by
# default the last commit's (outside a clone, CMakeLists.txt's).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || stat -c %Y "$source_dir/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH

stage="$out_dir/installer-stage"
app="$stage/app"
rm -rf "$stage"
mkdir -p "$app" "$stage/setup"

# Debug sections only; the export and import tables stay whole.
put() { # put SOURCE DEST
    mkdir -p "$(dirname "$2")"
    "$strip" --strip-debug -o "$2" "$1"
}

put "$build_dir/$exe" "$app/$exe"
for plugin in "${plugins[@]}"; do
    put "$qt_dir/plugins/$plugin" "$app/plugins/$plugin"
done

# The DLLs named in import tables, followed until nothing new comes. Names not found in Qt's bin/ are
# Windows' own (KERNEL32, USER32, msvcrt ...). objdump in the C locale: it translates its labels.
queue=("$app/$exe")
for plugin in "${plugins[@]}"; do queue+=("$app/plugins/$plugin"); done
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        found=$(find "$qt_dir/bin" -maxdepth 1 -iname "$dll" | head -n 1)
        [ -n "$found" ] || continue
        name=$(basename "$found")
        [ -e "$app/$name" ] && continue
        put "$found" "$app/$name"
        queue+=("$app/$name")
    done < <(LC_ALL=C "$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
done

for language in $languages; do
    mkdir -p "$app/translations"
    cp "$qt_translations/qtbase_$language.qm" "$app/translations/"
done

for extra in "${extras[@]}"; do
    mkdir -p "$(dirname "$app/${extra%%=*}")"
    cp "${extra#*=}" "$app/${extra%%=*}"
done

# Without it Qt also looks for plugins in ..\plugins beside the install folder, which may hold another
# program's plugins; and its catalogs are where it looks for them by name.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$app/qt.conf"

# Windows icons from the same pictures the Linux desktop uses.
# The setup's own icon is the program's.
cp "$source_dir/src/content/icons/kestrav.ico" "$stage/setup/program.ico"

# The licence page wraps lines itself: a line of the hard-wrapped text that runs on (a long one) is joined
# to the next; short lines (title, copyright) and blank lines stay. Windows line ends.
awk '!NF { if (held != "") print held "\r"; held = ""; print "\r"; next }
     { line = (held != "" ? held " " : "") $0 }
     length($0) >= 80 { held = line; next }
     { held = ""; print line "\r" }
     END { if (held != "") print held "\r" }' "$source_dir/LICENSE" >"$stage/setup/license.txt"

# What setup writes, from the staged tree; and the list it leaves in the program folder, which the next
# setup and the uninstaller remove exactly: files, then folders deepest first (each removed only when
# empty), Windows paths relative to the program folder, Windows line ends.
files=$(cd "$app" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
folders=$(cd "$app" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r)
{
    while read -r rel; do
        dir=$(dirname "$rel")
        win_dir=$([ "$dir" = . ] && echo '$INSTDIR' || echo "\$INSTDIR\\${dir//\//\\}")
        [ "$win_dir" = "${last_dir:-}" ] || printf 'SetOutPath "%s"\n' "$win_dir"
        last_dir=$win_dir
        printf 'File "%s/%s"\n' "$app" "$rel"
    done <<<"$files"
    echo 'SetOutPath "$INSTDIR"'
} >"$stage/setup/install-files.nsh"
{
    while read -r rel; do printf '%s\r\n' "${rel//\//\\}"; done <<<"$files"
    [ -z "$folders" ] || while read -r rel; do printf '%s\\\r\n' "${rel//\//\\}"; done <<<"$folders"
} >"$stage/setup/installed-files.txt"

# Every file and folder at the same time and mode, whatever the clock and umask; the size from the files'
# lengths, not from the blocks a file system gives them.
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
chmod -R u=rwX,go=rX "$stage"
installed_kb=$(find "$app" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int((bytes + 1023) / 1024) }')
rm -f "$out_dir/$setup_name"
makensis -V2 -NOCD -INPUTCHARSET UTF8 "${compression[@]}" -DSTAGE="$stage" -DOUTFILE="$out_dir/$setup_name" -DVERSION="$version" \
    -DINSTALLED_KB="$installed_kb" "$here/installer.nsi"

# The portable zip: the program folder as setup fills it, but for the uninstaller and its file list. Its
# entries in name order, each dated at SOURCE_DATE_EPOCH in UTC (a zip keeps a time without its zone),
# with plain permissions and no owner.
rm -f "$out_dir/$zip_name"
python3 - "$app" "$zip_folder" "$out_dir/$zip_name" <<'EOF'
import os, sys, time, zipfile
app, folder, out = sys.argv[1:]
date = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
entries = []
for here, _dirs, files in os.walk(app):
    inside = os.path.normpath(os.path.join(folder, os.path.relpath(here, app)))
    entries.append(inside + "/")
    entries += [os.path.join(inside, name) for name in files]
with zipfile.ZipFile(out, "w") as archive:
    for name in sorted(entries):
        entry = zipfile.ZipInfo(name, date)
        entry.create_system = 3
        if name.endswith("/"):
            entry.external_attr = 0o40755 << 16 | 0x10
            archive.writestr(entry, b"")
        else:
            entry.external_attr = 0o100644 << 16
            with open(os.path.join(app, os.path.relpath(name, folder)), "rb") as file:
                archive.writestr(entry, file.read(), zipfile.ZIP_DEFLATED)
EOF

echo "==> $out_dir/$setup_name ($(du -k "$out_dir/$setup_name" | cut -f1) KB), installs:"
sed 's|^|    |' <<<"$files"
echo "==> $out_dir/$zip_name ($(du -k "$out_dir/$zip_name" | cut -f1) KB)"
