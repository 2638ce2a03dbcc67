#!/usr/bin/env bash
# Builds KestravFinancialAstrology-1.10-setup.exe from a Windows build of the program.
# Stages exactly what the program loads: the .exe, the DLLs it imports (followed through the Qt DLLs and
# plugins), the plugins Qt loads at run time for this program (the Windows platform, the Windows style,
# JPEG for the sign pictures) and a qt.conf that points Qt at them. The icons are inside the .exe.
# Usage: packaging/windows/make-installer.sh BUILD_DIR QT_DIR OUT_DIR
#   BUILD_DIR  the cross build holding kestrav-financial-astrology.exe
#   QT_DIR     Qt for Windows (its bin/ holds the Qt and compiler run-time DLLs, plugins/ the plugins)
#   OUT_DIR    where the setup and its staging folder go
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 BUILD_DIR QT_DIR OUT_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$(cd "$1" && pwd)
qt_dir=$(cd "$2" && pwd)
mkdir -p "$3"
out_dir=$(cd "$3" && pwd)
exe=kestrav-financial-astrology.exe
setup_name=KestravFinancialAstrology-1.10-setup.exe
# Loaded by name at run time, so no import table names them: the platform and the style Qt picks on
# Windows, and the JPEG reader (the sign pictures are JPEG files; the icons are PNG, which Qt reads itself).
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll)

objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
for tool in makensis "$objdump" "$strip"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/deps.sh windows installs it)" >&2; exit 1; }
done
[ -f "$build_dir/$exe" ] || { echo "$0: no $exe in $build_dir" >&2; exit 1; }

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
# Windows' own (KERNEL32, USER32, msvcrt ...).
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
    done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
done

# Without it Qt also looks for plugins in ..\plugins beside the install folder, which may hold another
# program's plugins.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\n' >"$app/qt.conf"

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

# The file lists of setup and uninstaller, from the staged tree: the uninstaller removes exactly what
# setup wrote, folders deepest first, each only when empty.
{
    (cd "$app" && find . -type f | sed 's|^\./||' | sort) | while read -r rel; do
        dir=$(dirname "$rel")
        win_dir=$([ "$dir" = . ] && echo '$INSTDIR' || echo "\$INSTDIR\\${dir//\//\\}")
        [ "$win_dir" = "${last_dir:-}" ] || printf 'SetOutPath "%s"\n' "$win_dir"
        last_dir=$win_dir
        printf 'File "%s/%s"\n' "$app" "$rel"
    done
    echo 'SetOutPath "$INSTDIR"'
} >"$stage/setup/install-files.nsh"
{
    (cd "$app" && find . -type f | sed 's|^\./||' | sort) | while read -r rel; do
        printf 'Delete "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
    (cd "$app" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r rel; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
} >"$stage/setup/uninstall-files.nsh"

installed_kb=$(du -sk "$app" | cut -f1)
rm -f "$out_dir/$setup_name"
makensis -V2 -NOCD -DSTAGE="$stage" -DOUTFILE="$out_dir/$setup_name" -DINSTALLED_KB="$installed_kb" \
    "$here/installer.nsi"
echo "==> $out_dir/$setup_name ($(du -k "$out_dir/$setup_name" | cut -f1) KB), installs:"
(cd "$app" && find . -type f | sed 's|^\./|    |' | sort)
