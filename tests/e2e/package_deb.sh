#!/usr/bin/env bash
# The Debian package as a user gets it: dpkg-buildpackage builds it from a copy of the source,
# lintian finds nothing to warn about, apt installs it, man shows its manual page, xdg-open opens a
# saved reading file with the installed program, and apt removes it again.
# Usage: package_deb.sh SOURCE_DIR BUILD_DIR APP_ID
set -euo pipefail
source_dir=$1
build_dir=$2
id=$3
package=kestrav-financial-astrology
reading_type=application/x-kestrav-reading
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep "install ok installed" >/dev/null; then
    echo "SKIP: $package is already installed on this machine; leaving it alone"
    exit 77
fi
for tool in dpkg-buildpackage dh lintian xdg-open xdg-mime mimetype man; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/deps.sh test installs it" >&2; exit 1; }
done
# The package build reuses the compiler cache; it lives under the real HOME, which e2e_start replaces.
# Without a base folder, so ccache compiles with the very paths dpkg-buildpackage gives.
launcher=()
if cache=$(ccache -k cache_dir 2>/dev/null); then
    launcher=(env -u CCACHE_BASEDIR CCACHE_DIR="$cache" CMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
APP=/usr/bin/kestrav-financial-astrology
source "$(dirname "$0")/lib.sh"
e2e_start package_deb "$build_dir"
started=$SECONDS

# No desktop session: xdg-open and xdg-mime take their generic path, which reads the shared MIME
# database and the desktop entries' cache that the package's triggers refresh.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION \
    GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS BROWSER
before=$(xdg-mime query default "$reading_type" 2>/dev/null || true)
if [ -n "$before" ]; then
    echo "SKIP: \"$before\" already opens $reading_type on this machine (installed outside the package?)"
    exit 77
fi

# A copy of the source as a clean clone holds it (with changes not yet committed), so the build
# leaves nothing in the source tree or next to it.
source_copy="$WORK/source/$package"
mkdir -p "$source_copy"
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf - | tar -C "$source_copy" -xf -
else
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$source_copy" -xf -
fi
log "building the package from $source_copy"
(cd "$source_copy" && "${launcher[@]}" env DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -b -us -uc) \
    >"$WORK/dpkg-buildpackage.log" 2>&1 || { tail -n 40 "$WORK/dpkg-buildpackage.log"; fail "dpkg-buildpackage failed"; }
built=$SECONDS
deb="$WORK/source/${package}_1.10_$(dpkg --print-architecture).deb"
changes="$WORK/source/${package}_1.10_$(dpkg --print-architecture).changes"
[ -s "$deb" ] || fail "dpkg-buildpackage made no $deb: $(ls "$WORK/source")"
log "built $(basename "$deb") ($(stat -c %s "$deb") bytes) in $((built - started)) s"

# No tag at any level: errors, warnings, information, pedantic and experimental notes all fail.
lintian_status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic,experimental \
    "$changes" >"$WORK/lintian.log" 2>&1 || lintian_status=$?
grep -v "running with root privileges" "$WORK/lintian.log" | sed "s/^/[$E2E_NAME] lintian: /" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports tags (status $lintian_status)"
if grep -E '^[EWIPXO]: ' "$WORK/lintian.log" >/dev/null; then fail "lintian reports tags"; fi
linted=$SECONDS
log "lintian took $((linted - built)) s"

depends=$(dpkg-deb -f "$deb" Depends)
log "Depends: $depends"
for wanted in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-dejavu-core; do
    grep -E "(^|, )$wanted( |,|$)" <<<"$depends" >/dev/null || fail "the package does not depend on $wanted"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"
[ "$(dpkg-deb -f "$deb" Version)" = 1.10 ] || fail "the package's version is not the program's, 1.10"

export DEBIAN_FRONTEND=noninteractive
# The MIME database trigger syncs every file it writes unless told not to; a test needs no such care.
apt_get() { PKGSYSTEM_ENABLE_FSYNC=0 apt-get -o DPkg::Lock::Timeout=300 "$@" >>"$WORK/apt.log" 2>&1; }
installed=0
e2e_extra_cleanup() {
    if ((installed)); then apt_get remove -y "$package"; fi
}
# The package goes into this machine's own system: another test run on the machine, from another clone,
# takes its turn from installing to removing, or it would remove the package under this one.
exec 9>/run/lock/kestrav-package-test.lock
flock -w $((300 * E2E_PATIENCE)) 9 || fail "another test run kept the machine's package test lock for $((300 * E2E_PATIENCE)) s"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep "install ok installed" >/dev/null; then
    fail "$package was installed on this machine while the package was built"
fi
apt_get install -y --no-install-recommends "$deb" || { tail -n 20 "$WORK/apt.log"; fail "apt-get install failed"; }
installed=1
[ -x "$APP" ] || fail "$APP is not installed"
log "installed in $((SECONDS - linted)) s"

# The manual page, as man shows it (lines joined, since the words may wrap anywhere).
MANWIDTH=100 man "$package" >"$WORK/manual.txt" 2>"$WORK/manual.err" || fail "man $package: $(cat "$WORK/manual.err")"
manual=$(tr -s ' \n' '  ' <"$WORK/manual.txt")
for wanted in "SYNOPSIS" "kestrav-financial-astrology [file.zod]" \
    "~/.config/kestrav-financial-astrology/kestrav-financial-astrology.conf" \
    "\$XDG_RUNTIME_DIR/kestrav-financial-astrology.lock" "each byte moved up by 14" \
    "https://www.velmorasoftwares.example/kestrav-free-financial-astrology/"; do
    grep -F -- "$wanted" <<<"$manual" >/dev/null || fail "the manual page does not show \"$wanted\""
done

# A reading saved for Grace Hopper, born on 9 December 1906: each character moved up by 14, CR LF.
reading="$WORK/grace hopper.zod"
printf 'U\200oqs.V}~~s\200\r\nRsqs{ps\200\r\nG\r\n?G>D\r\n' >"$reading"
type=$(xdg-mime query filetype "$reading")
[ "$type" = "$reading_type" ] || fail "xdg-mime sees the reading file as \"$type\""
default=$(xdg-mime query default "$reading_type")
[ "$default" = "$id.desktop" ] || fail "xdg-mime opens $reading_type with \"$default\""

xdg-open "$reading" >>"$WORK/xdg-open.log" 2>&1 &
opener=$!
E2E_PIDS+=("$opener")
# The installed program, started by xdg-open with the reading file as its only argument: by its full
# path (xdg-utils 1.1, Debian 12) or by the bare name of the desktop entry's Exec line (1.2, Debian 13).
opened_program() {
    APP_PID=$(ps -o pid=,args= --ppid "$opener" |
        awk -v full="$APP $reading" -v bare="${APP##*/} $reading" '{ pid = $1; sub(/^ *[0-9]+ /, "") }
            $0 == full || $0 == bare { print pid }')
    [ -n "$APP_PID" ] && return 0
    not_running "$opener" && fail "xdg-open ended without starting $APP: $(cat "$WORK/xdg-open.log")"
    return 1
}
wait_until 30 "xdg-open to start $APP with the reading file" opened_program
E2E_PIDS+=("$APP_PID")
expect_sign Sagittarius
wait_until 10 "the birth-details window to close" not_shown main_window
shot_window opened-reading "page tab" "Sun Sign Profile"
wait_until 10 "the result window to take the focus" result_active
keys alt+x
wait_until 20 "the exit screen" exit_screen
a11y_click "push button" "Exit"
wait_until 20 "the program to end" not_running "$APP_PID"
opener_status=0
wait "$opener" || opener_status=$?
[ "$opener_status" -eq 0 ] || fail "xdg-open ended with code $opener_status: $(cat "$WORK/xdg-open.log")"

removing=$SECONDS
apt_get remove -y "$package" || { tail -n 20 "$WORK/apt.log"; fail "apt-get remove failed"; }
log "removed in $((SECONDS - removing)) s"
installed=0
[ ! -e "$APP" ] || fail "$APP is still there after removal"
[ -z "$(xdg-mime query default "$reading_type")" ] || fail "reading files still open with the removed program"
log "passed in $((SECONDS - started)) s; screenshots in $SHOTS"
