#!/usr/bin/env bash
# The Debian package: cpack builds it with the library dependencies that dpkg-shlibdeps finds, apt
# installs it, the installed program opens its window on a real X server, and apt removes it again.
# Usage: package_deb.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1
id=$2
package=kestrav-financial-astrology
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep "install ok installed" >/dev/null; then
    echo "SKIP: $package is already installed on this machine; leaving it alone"
    exit 77
fi
APP=/usr/bin/kestrav-financial-astrology
source "$(dirname "$0")/lib.sh"
e2e_start package_deb "$build_dir"

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$WORK/deb" >"$WORK/cpack.log" 2>&1 ||
    { cat "$WORK/cpack.log"; fail "cpack failed"; }
deb=$(find "$WORK/deb" -maxdepth 1 -name "${package}_*.deb" | sed -n 1p)
[ -n "$deb" ] || fail "cpack made no .deb: $(ls "$WORK/deb")"
log "built $deb"
depends=$(dpkg-deb -f "$deb" Depends)
log "Depends: $depends"
grep 'libqt6widgets6' <<<"$depends" >/dev/null || fail "the package does not depend on the Qt libraries it links"
grep 'qt6-qpa-plugins' <<<"$depends" >/dev/null || fail "the package does not depend on the X11 platform plugin"
[ "$(dpkg-deb -f "$deb" Section)" = misc ] || fail "the package has no section"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package has no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "the package has no description"
dpkg-deb -c "$deb" | grep "./usr/share/applications/$id.desktop" >/dev/null || fail "the package has no desktop entry"

export DEBIAN_FRONTEND=noninteractive
installed=0
e2e_extra_cleanup() {
    if ((installed)); then apt-get remove -y "$package" >>"$WORK/apt.log" 2>&1; fi
}
apt-get install -y "$deb" >"$WORK/apt.log" 2>&1 || { tail -n 20 "$WORK/apt.log"; fail "apt-get install failed"; }
installed=1
[ -x "$APP" ] || fail "$APP is not installed"
grep 'application/x-kestrav-reading' /usr/share/mime/globs2 >/dev/null || fail "the MIME database was not refreshed"

app_start
find_window() { xdotool search --onlyvisible --pid "$APP_PID" --name "^$CAPTION\$" 2>/dev/null | grep . >/dev/null; }
wait_until 30 "the installed program's window" find_window
shot installed-program
wait_until 10 "the installed program's window to take the focus" main_active
keys alt+F4
wait_until 20 "the exit screen" exit_screen
a11y_click "push button" "Exit"
app_wait_exit 20
[ "$APP_STATUS" -eq 0 ] || fail "the installed program ended with code $APP_STATUS"

apt-get remove -y "$package" >>"$WORK/apt.log" 2>&1 || fail "apt-get remove failed"
installed=0
[ ! -e "$APP" ] || fail "$APP is still there after removal"
log "passed"
