#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs; does nothing when all are there.
# Usage: scripts/deps.sh build|test|windows|wine|release|fuzz... (one or more sets)
set -euo pipefail

# The catalogs are built with Qt's lrelease (qt6-l10n-tools, its CMake part in qt6-tools-dev); Qt's own
# texts in the user's language come from qt6-translations-l10n.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
test_packages=(xvfb xauth xdotool openbox x11-utils imagemagick poppler-utils cups cups-client cups-bsd
               printer-driver-cups-pdf desktop-file-utils appstream shared-mime-info dpkg-dev file ccache
               dbus-daemon dbus-bin at-spi2-core python3-dbus orca valgrind weston qt6-wayland
               build-essential debhelper lintian man-db xdg-utils libfile-mimeinfo-perl
               iproute2 util-linux
               # Another program's paste: the X11 selections and the Wayland clipboard read back.
               xclip wl-clipboard
               # The German screen-reader test compiles the de_DE.UTF-8 locale where it is not generated.
               locales
               # Qt's private GUI headers: the accessibility tests switch accessibility on offscreen.
               qt6-base-private-dev)
# The Windows build (scripts/windows.sh): MinGW-w64 and Wine 8 to run its tests, the host Qt's moc/rcc/uic.
windows_packages=(cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev
                  qt6-translations-l10n g++-mingw-w64-x86-64-posix
                  binutils-mingw-w64-x86-64 wine64 fonts-wine xvfb xauth xz-utils)
# The setup (NSIS) and the tests of the program and setup under Wine.
windows_packages+=(nsis imagemagick xdotool openbox x11-utils python3)
# Tests under Wine in German and Spanish make those locales (localedef) for Wine to take its language from.
windows_packages+=(locales)
# Only what runs the Windows build's tests under Wine (the Debian 13 system runs them under its Wine 10).
wine_packages=(wine64 fonts-wine xvfb xauth imagemagick xdotool openbox x11-utils python3 iproute2 locales)
# Releases (scripts/release.sh) and the test that builds them twice: the Debian systems they are built in,
# another day's clock for the second build, and diffoscope (with the tools it reads executables and
# archives with) to show what differs.
release_packages=(mmdebstrap faketime strip-nondeterminism diffoscope-minimal binutils-multiarch unzip xxd)
# The fuzz targets (fuzz/run.sh): clang, libFuzzer and the sanitizers' runtimes (libclang-rt-dev, only
# recommended by clang), and llvm-symbolizer (in llvm) for the functions and lines of a report.
fuzz_packages=(clang libclang-rt-dev llvm)

wanted=()
for set in "${@:-build}"; do
    case "$set" in
    build) wanted+=("${build_packages[@]}") ;;
    test) wanted+=("${build_packages[@]}" "${test_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    wine) wanted+=("${wine_packages[@]}") ;;
    release) wanted+=("${release_packages[@]}") ;;
    fuzz) wanted+=("${build_packages[@]}" "${fuzz_packages[@]}") ;;
    *) echo "usage: $0 build|test|windows|wine|release|fuzz..." >&2; exit 2 ;;
    esac
done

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
