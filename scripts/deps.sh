#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs; does nothing when all are there.
# Usage: scripts/deps.sh build|test
set -euo pipefail

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core)
test_packages=(xvfb xauth xdotool openbox x11-utils imagemagick poppler-utils cups cups-client cups-bsd
               printer-driver-cups-pdf desktop-file-utils appstream shared-mime-info dpkg-dev file ccache
               dbus-daemon dbus-bin at-spi2-core python3-dbus orca valgrind weston qt6-wayland
               build-essential debhelper lintian man-db xdg-utils libfile-mimeinfo-perl)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "==> All needed packages are installed."
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "==> Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
