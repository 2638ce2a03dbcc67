#!/usr/bin/env bash
# Builds and tests the program on another Debian release, in a throw-away system that mmdebstrap makes
# from the archive this machine's apt sources name: warnings as errors, every test (ctest), the Debian
# package built with dpkg-buildpackage and checked by that release's lintian, installed and opened.
# The system lives in a private mount and process namespace, so no mount or process outlives the run;
# the folder goes away at the end, also on failure or interrupt. Downloaded packages and the compiler
# cache are kept under ${XDG_CACHE_HOME:-~/.cache}/kestrav/RELEASE, so a second run is faster; so is the
# system itself, for the rest of the day (read-only, each run writing on a layer of its own).
# Where the system cannot be made (not root, no Debian archive), it says so in one line and fails
# in CI (CI=true), else skips.
# Usage: scripts/other-release.sh RELEASE      (for example: scripts/other-release.sh trixie)
#        scripts/other-release.sh --package-into DIR RELEASE
#            only builds the Debian package there, with dpkg-buildpackage, and copies it into DIR
#            (scripts/release.sh); where the system cannot be made, it fails
set -euo pipefail

self=$(readlink -f "$0")
in_chroot_source=/build/kestrav-financial-astrology
# What the host-side steps record under (scripts/test.sh names the leg).
leg=${KESTRAV_LEG:-}

# ---- Inside the new system (run through chroot by the hooks below) ----------------------------------

# (What the system holds is made here: a change to this block makes a new system, see below.)
if [ "${1:-}" = --install-in-chroot ]; then
    # Build-Depends the way the README tells users to install them, then what the tests need.
    export DEBIAN_FRONTEND=noninteractive
    cd "$in_chroot_source"
    apt-get build-dep -y --no-install-recommends ./
    scripts/deps.sh test wine
    exit 0
fi

export CCACHE_DIR=/root/.ccache CCACHE_BASEDIR=/build CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=2G \
    CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=1
# ccache's inode cache spares hashing the precompiled header (some 300 MB) again on every hit, but
# ccache keeps it only on a file system it knows, which a restored system's overlay is not.
[ ! -d /run/kestrav-ccache ] || export CCACHE_TEMPDIR=/run/kestrav-ccache
if [ "${1:-}" = --build-in-chroot ]; then
    cd "$in_chroot_source"
    . /etc/os-release
    . scripts/lib/legs.sh
    echo "==> $PRETTY_NAME: Qt $(dpkg-query -W -f='${Version}' qt6-base-dev), $(g++ --version | head -n 1)"
    ccache --zero-stats >/dev/null
    started=$SECONDS
    cmake -S . -B build/test -G Ninja "${TEST_BUILD[@]}" -DKESTRAV_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    cmake --build build/test -j "$(nproc)"
    echo "==> built with warnings as errors in $((SECONDS - started)) s"
    ccache_rate >build/ccache-rate
    exit 0
fi

if [ "${1:-}" = --package-in-chroot ]; then
    cd "$in_chroot_source"
    DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc
    exit 0
fi

if [ "${1:-}" = --test-in-chroot ]; then
    cd "$in_chroot_source"
    ctest --test-dir build/test --output-on-failure -j "$(nproc)" ${KESTRAV_CTEST_ARGS:-}
    # The package test built the package and ran this release's lintian --pedantic on it; here not
    # even an informational or pedantic tag may show.
    log=build/test/Testing/Temporary/LastTest.log
    if [ -z "${KESTRAV_CTEST_ARGS:-}" ]; then
        grep -F "lintian took" "$log" >/dev/null || { echo "FAIL: the package test did not run lintian" >&2; exit 1; }
        if grep -E "lintian: [EWIPXO]: " "$log"; then
            echo "FAIL: lintian --pedantic reports the tags above" >&2
            exit 1
        fi
        echo "==> lintian --pedantic reports no tag"
    fi
    exit 0
fi

# The Windows program's UI Automation test under this release's Wine, on the program itself (no twin):
# the Windows build is mounted read-only at /windows-build.
if [ "${1:-}" = --uia-in-chroot ]; then
    cd "$in_chroot_source"
    exec bash tests/wine/uia.sh /windows-build/kestrav-financial-astrology.exe /windows-build/qt6-mingw build/wine \
        /windows-build/tests/wine/uia_probe.exe
fi

# ---- On this machine ---------------------------------------------------------------------------------

# Host-side hook steps; $2 is the new system's root folder.
. "$(dirname "$self")/lib/legs.sh"
if [ "${1:-}" = --hook-copy-in ]; then
    # Hard links where the cache and the new system share a file system: the cached files are only
    # ever replaced, never written in place, by apt and ccache.
    mkdir -p "$2/var/cache/apt/archives" "$2/root/.ccache"
    cp -al "$cache/apt/." "$2/var/cache/apt/archives/" 2>/dev/null || cp -a "$cache/apt/." "$2/var/cache/apt/archives/"
    cp -al "$cache/ccache/." "$2/root/.ccache/" 2>/dev/null || cp -a "$cache/ccache/." "$2/root/.ccache/"
    exit 0
fi
# Keeps the newly made system, with its packages installed, as $saved for the runs after this one
# (without the downloaded packages, the compiler cache and the source, which each run brings).
save_system() {
    # Systems of earlier days go; today's made from other recipes (another branch's) may be in use.
    for old in "$cache"/system-*; do
        case $old in "$cache/system-$(date +%F)-"*) ;; *) rm -rf "$old" ;; esac
    done
    mkdir -p "$saved.new"
    # tar's status 1 only says that a file changed while it was read (a log): the copy is still whole.
    { tar -C "$1" --one-file-system --xattrs --exclude='./var/cache/apt/archives/*.deb' --exclude=./root/.ccache \
        --exclude=".${in_chroot_source%/*}" --warning=no-file-changed --warning=no-file-ignored -cf - . ||
        [ $? -eq 1 ]; } | tar -C "$saved.new" --xattrs -xpf -
    mv "$saved.new" "$saved"
}
# Replaces a cache folder with the new system's copy, so it holds exactly what the last run used.
save_cache() {
    rm -rf "$cache/$2.new"
    mkdir -p "$cache/$2.new"
    cp -al "$1/." "$cache/$2.new/" 2>/dev/null || cp -a "$1/." "$cache/$2.new/"
    rm -rf "$cache/$2.old"
    mv "$cache/$2" "$cache/$2.old"
    mv "$cache/$2.new" "$cache/$2"
    rm -rf "$cache/$2.old"
}
if [ "${1:-}" = --hook-install ]; then
    mkdir -p "$2$in_chroot_source"
    tar -C "$2$in_chroot_source" -xf "$work/source.tar"
    chroot "$2" "$in_chroot_source/scripts/other-release.sh" --install-in-chroot
    rm -f "$2"/var/cache/apt/archives/partial/* 2>/dev/null || true
    save_cache "$2/var/cache/apt/archives" apt
    save_system "$2"
    leg_record "$leg" "making the system" $(($(date +%s) - leg_started))
    exit 0
fi
if [ "${1:-}" = --in-saved-system ]; then
    # PID 1 of a private process and mount namespace: the saved system, read-only, under a writable
    # layer of this run's own; every mount and process goes with the namespace.
    saved=$2 root=$work/root
    mkdir -p "$work/upper" "$work/overlay-work" "$root"
    mount -t overlay overlay -o "lowerdir=$saved,upperdir=$work/upper,workdir=$work/overlay-work" "$root"
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mkdir -p "$root/run/kestrav-ccache"
    mount -t tmpfs tmpfs "$root/run/kestrav-ccache"
    mkdir -p "$root/root/.ccache" "$root$in_chroot_source"
    cp -a "$cache/ccache/." "$root/root/.ccache/"
    tar -C "$root$in_chroot_source" -xf "$work/source.tar"
    leg_record "$leg" "restoring the system" $(($(date +%s) - leg_started))
    exec "$self" --hook-test "$root"
fi
if [ "${1:-}" = --hook-test ]; then
    touch "$work/system-ready"
fi
if [ "${1:-}" = --hook-test ] && [ -n "${KESTRAV_PACKAGE_OUT:-}" ]; then
    # Only the package, as a user builds it, at the time the caller gives (SOURCE_DATE_EPOCH).
    chroot "$2" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb \
        ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} \
        "$in_chroot_source/scripts/other-release.sh" --package-in-chroot
    cp "$2${in_chroot_source%/*}"/*.deb "$KESTRAV_PACKAGE_OUT/"
    exit 0
fi
# The Windows build's UI Automation test in the new system, in a mount and network namespace of its own;
# in scripts/test.sh it waits for the Windows leg's build first. A test that skips fails in CI.
windows_uia() {
    local queue=${KESTRAV_BUILD_QUEUE:-} from=$SECONDS uia_status=0
    if [ -n "$queue" ]; then
        echo "==> Waiting for the Windows leg's build, for its UI Automation test under this release's Wine"
        until [ -e "$queue/windows.programs-built" ] || [ -e "$queue/windows.ended" ]; do sleep 1; done
        leg_record "$leg" "waiting for Windows build" $((SECONDS - from))
        if [ ! -e "$queue/windows.programs-built" ]; then
            echo "FAIL: the Windows leg ended without its build: no UI Automation test under this release's Wine" >&2
            return 1
        fi
    fi
    if [ ! -e "$KESTRAV_WINDOWS_BUILD/tests/wine/uia_probe.exe" ]; then
        echo "FAIL: no Windows build in $KESTRAV_WINDOWS_BUILD for the UI Automation test under Wine" >&2
        return 1
    fi
    echo "==> The Windows program's UI Automation test under this release's Wine"
    unshare --mount --propagation private --net bash -c '
        ip link set lo up && mkdir -p "$root/windows-build" &&
        mount --bind "$KESTRAV_WINDOWS_BUILD" "$root/windows-build" &&
        mount -o remount,bind,ro "$root/windows-build" && in_chroot --uia-in-chroot' || uia_status=$?
    if [ "$uia_status" -eq 77 ]; then
        if [ "${CI:-}" = true ]; then
            echo "FAIL: the UI Automation test under Wine skipped (above); in CI it must run" >&2
            return 1
        fi
        echo "SKIP: the UI Automation test under Wine (above)"
        return 0
    fi
    return "$uia_status"
}
if [ "${1:-}" = --hook-test ]; then
    in_chroot() {
        chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb \
            ${CI:+CI="$CI"} ${KESTRAV_CTEST_ARGS:+KESTRAV_CTEST_ARGS="$KESTRAV_CTEST_ARGS"} \
            "$in_chroot_source/scripts/other-release.sh" "$1"
    }
    # The tests get a network of their own (only a loopback), so that their X servers, buses and
    # print server never meet those of tests running on this machine at the same time.
    in_own_network() {
        unshare --net bash -c 'ip link set lo up && exec "$0" "$@"' "$@"
    }
    export -f in_chroot
    root=$2
    export root in_chroot_source
    status=0
    built=$SECONDS
    compiling bash -c 'in_chroot --build-in-chroot' || status=$?
    leg_record "$leg" build $((SECONDS - built - LEG_WAITED)) "$(cat "$2$in_chroot_source/build/ccache-rate" 2>/dev/null)"
    if [ "$status" -eq 0 ]; then
        leg_step "$leg" tests in_own_network bash -c 'in_chroot --test-in-chroot' || status=$?
    fi
    # The compiler cache is worth keeping whether the tests passed or not.
    save_cache "$2/root/.ccache" ccache
    if [ -e "$2$in_chroot_source/build/test/build.ninja" ]; then
        leg_step "$leg" "Windows UIA under Wine" windows_uia || status=$?
    fi
    exit "$status"
fi

if [ "${1:-}" = --package-into ] && [ $# -ge 3 ]; then
    mkdir -p "$2"
    KESTRAV_PACKAGE_OUT=$(cd "$2" && pwd)
    export KESTRAV_PACKAGE_OUT
    shift 2
fi
release=${1:?usage: scripts/other-release.sh [--package-into DIR] RELEASE (for example trixie)}
export KESTRAV_LEG=${KESTRAV_LEG:-$release}
leg=$KESTRAV_LEG
cd "$(dirname "$self")/.."
source_dir=$PWD

unavailable() {
    if [ "${CI:-}" = true ] || [ -n "${KESTRAV_PACKAGE_OUT:-}" ]; then
        echo "FAIL: the Debian $release leg cannot run: $*" >&2
        exit 1
    fi
    echo "SKIP: the Debian $release leg cannot run: $*"
    exit 0
}

[ "$(id -u)" -eq 0 ] || unavailable "making a $release system needs root"
if ! command -v mmdebstrap >/dev/null; then
    echo "==> Installing mmdebstrap"
    { DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap; }; } \
        >/tmp/kestrav-mmdebstrap-install.log 2>&1 ||
        unavailable "mmdebstrap cannot be installed (see /tmp/kestrav-mmdebstrap-install.log)"
fi

# The Debian archive this machine uses, from its apt sources (one-line and deb822 formats): prints
# "URI SUITE COMPONENTS..." for each enabled binary entry.
apt_entries() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed 's/#.*//' "$file" | awk '$1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
            line = $i " " $(i + 1)
            for (j = i + 2; j <= NF; j++) line = line " " $j
            print line }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # Stanzas are separated by empty lines; a field may go on in lines starting with a space.
        grep -v '^#' "$file" | awk 'BEGIN { RS = ""; FS = "\n" } {
            delete f; name = ""
            for (n = 1; n <= NF; n++) {
                if ($n ~ /^[ \t]/) { f[name] = f[name] " " $n; continue }
                split($n, kv, ":"); name = tolower(kv[1]); sub(/^[^:]*:[ \t]*/, "", $n); f[name] = $n
            }
            if (f["types"] !~ /(^|[ \t])deb([ \t]|$)/ || tolower(f["enabled"]) ~ /^[ \t]*no/) next
            nu = split(f["uris"], uris, /[ \t]+/); ns = split(f["suites"], suites, /[ \t]+/)
            for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                if (uris[u] != "" && suites[s] != "") print uris[u], suites[s], f["components"] }'
    done
}
host_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$host_codename" ] || unavailable "this machine's /etc/os-release names no Debian release"
entries=$(apt_entries)
main_entry=$(awk -v s="$host_codename" '$2 == s { print; exit }' <<<"$entries")
[ -n "$main_entry" ] || unavailable "no apt source of this machine serves Debian $host_codename"
read -r mirror _ components <<<"$main_entry"
security=$(awk -v s="$host_codename-security" '$2 == s { print $1; exit }' <<<"$entries")
suites=$release
if awk -v s="$host_codename-updates" '$2 == s { found = 1 } END { exit !found }' <<<"$entries"; then
    suites="$release $release-updates"
fi
# A reachable archive that holds the release, asked the way apt asks it.
probe=$(mktemp)
if ! /usr/lib/apt/apt-helper download-file "${mirror%/}/dists/$release/InRelease" "$probe" >/dev/null 2>&1; then
    rm -f "$probe"
    unavailable "${mirror%/}/dists/$release/InRelease cannot be fetched"
fi
rm -f "$probe"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/kestrav/$release
export cache
mkdir -p "$cache/apt" "$cache/ccache"
# Folders of runs that were killed outright (nothing is mounted there: the mounts were private).
for old in "$cache"/run.*; do
    [ -d "$old" ] || continue
    pid=$(cat "$old/pid" 2>/dev/null || echo 0)
    if ! kill -0 "$pid" 2>/dev/null; then rm -rf --one-file-system "$old"; fi
done
work=$(mktemp -d "$cache/run.XXXXXX")
export work
echo $$ >"$work/pid"
builder=""
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do
        descendants "$child"
        echo "$child"
    done
}
cleanup() {
    if [ -n "$builder" ] && kill -0 "$builder" 2>/dev/null; then
        # mmdebstrap stops at once between steps; apt and dpkg in the middle of an installation do
        # not, so after a grace period the whole tree goes. Its mounts are private to it: nothing
        # stays mounted on this machine and the folder can go.
        kill -TERM "$builder" 2>/dev/null || true
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$builder" 2>/dev/null || break
            sleep 1
        done
        if kill -0 "$builder" 2>/dev/null; then
            kill -KILL $(descendants "$builder") "$builder" 2>/dev/null || true
        fi
        wait "$builder" 2>/dev/null || true
    fi
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The source as a clean clone holds it, with changes not yet committed.
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf "$work/source.tar"
else
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf "$work/source.tar" .
fi

{
    echo "Types: deb"
    echo "URIs: $mirror"
    echo "Suites: $suites"
    echo "Components: $components"
    echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    if [ -n "$security" ]; then
        echo
        echo "Types: deb"
        echo "URIs: $security"
        echo "Suites: $release-security"
        echo "Components: $components"
        echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    fi
} >"$work/sources"

# The Windows build whose UI Automation test also runs under this release's Wine: in scripts/test.sh the
# Windows leg makes it beside this leg; alone, this script makes it first (not for a package only).
export KESTRAV_WINDOWS_BUILD=$source_dir/build/windows
if [ -z "${KESTRAV_BUILD_QUEUE:-}" ] && [ -z "${KESTRAV_PACKAGE_OUT:-}" ]; then
    echo "==> Building the Windows program for its UI Automation test under Debian $release's Wine (scripts/windows.sh --build-only)"
    if ! "$source_dir/scripts/windows.sh" --build-only >"$work/windows-build.log" 2>&1; then
        tail -n 20 "$work/windows-build.log" >&2
        echo "FAIL: the Windows build (scripts/windows.sh --build-only) failed: no UI Automation test under Wine" >&2
        exit 1
    fi
fi

started=$SECONDS
leg_started=$(date +%s)
export leg_started
# A system is made once a day for the same package lists and this script: later runs that day start
# from a saved copy of it, with their own writable layer on top, instead of installing the same
# packages again.
recipe=$(sed -n '/^if \[ "${1:-}" = --install-in-chroot \]; then$/,/^fi$/p' "$self")
saved=$cache/system-$(date +%F)-$(cat debian/control scripts/deps.sh - <<<"$recipe" | sha256sum | cut -c1-16)
export saved
# start_system: the saved system, or a new one made by mmdebstrap, in the background (builder); its last
# hook builds and tests in it, and says first that the system is there ($work/system-ready).
start_system() {
    rm -f "$work/system-ready"
    if [ -d "$saved" ]; then
        echo "==> Debian $release: starting from the system made earlier today ($saved)"
        # Whatever a start that failed left here (nothing is mounted: its namespace has gone).
        rm -rf --one-file-system "$work/upper" "$work/overlay-work" "$work/root"
        unshare --mount --pid --fork --propagation private --kill-child "$self" --in-saved-system "$saved" &
    else
        echo "==> Debian $release from $mirror${security:+ and $security}: making the system in $work"
        # unshare mode: as root it keeps the real user ids but gives the system its own mount and process
        # namespaces, which take every mount and every process left running with them when they end.
        TMPDIR=$work mmdebstrap --mode=unshare --variant=apt --skip=essential/unlink --skip=cleanup/apt \
            --aptopt='APT::Install-Recommends "false"' \
            --aptopt='Acquire::Languages "none"' --dpkgopt=force-unsafe-io \
            --setup-hook="\"$self\" --hook-copy-in \"\$1\"" \
            --customize-hook="\"$self\" --hook-install \"\$1\"" \
            --customize-hook="\"$self\" --hook-test \"\$1\"" \
            "$release" /dev/null "$work/sources" &
    fi
    builder=$!
}
# A system that could not be made or started (a download that failed, an archive that changed under
# it) is tried once more, saying so; once it is there, a failure is the build's or the tests', and final.
for attempt in 1 2; do
    start_system
    status=0
    wait "$builder" || status=$?
    builder=""
    [ "$status" -ne 0 ] && [ ! -e "$work/system-ready" ] || break
    if [ "$attempt" -eq 1 ]; then
        echo "==> The Debian $release system did not come up (status $status after $((SECONDS - started)) s, the reason above); starting it once more"
    else
        echo "FAIL: the Debian $release system did not come up, twice (status $status after $((SECONDS - started)) s)" >&2
        exit 1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "FAIL: the Debian $release leg failed (status $status) after $((SECONDS - started)) s" >&2
    exit 1
fi
echo "==> The Debian $release leg passed in $((SECONDS - started)) s"
