#!/usr/bin/env bash
# The release files built a second time, the way someone who checks a download rebuilds them: from a fresh
# copy of the sources in another folder (files of another time), on a clock three days ahead, with another
# umask, locale and time zone, and with a compiler cache in the other state than the first build's (one of
# the two compiles every file); then compared byte for byte with the first build's. scripts/test.sh takes what its tests built as the first build and runs the second beside them.
#
# Usage: scripts/reproducible.sh windows OUT_DIR   the Windows program (scripts/windows.sh --program-only),
#                                                  its setup and portable zip, into OUT_DIR
#        scripts/reproducible.sh debian OUT_DIR    the Debian package (dpkg-buildpackage), into OUT_DIR
#        scripts/reproducible.sh compare FIRST_DIR SECOND_DIR PATTERN...
#                                                  the files matching PATTERN in SECOND_DIR, each against its
#                                                  namesake in FIRST_DIR; where they differ, the first lines
#                                                  of diffoscope's report
# Both builds take SOURCE_DATE_EPOCH from the environment, else from the last commit.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/lib/legs.sh
leg=${KESTRAV_LEG:-reproducible}

usage() {
    sed -n 's/^# Usage: /usage: /p; s/^#        /       /p' "$0" | sed -n '1,/^# Both/p' >&2
    exit 2
}

# compare FIRST_DIR SECOND_DIR PATTERN...
compare() {
    local first=$1 second=$2 pattern file name failed=0 compared=0
    shift 2
    for pattern in "$@"; do
        for file in "$second"/$pattern; do
            [ -f "$file" ] || continue
            name=${file##*/}
            compared=$((compared + 1))
            if [ ! -f "$first/$name" ]; then
                echo "FAIL: the first build made no $name ($first)" >&2
                failed=1
            elif cmp -s "$first/$name" "$file"; then
                echo "==> $name: the same bytes in both builds ($(sha256sum <"$file" | cut -c1-16)...)"
            else
                echo "FAIL: $name differs between the builds ($first, $second); diffoscope's report begins:" >&2
                # Disassembly and DWARF dumps of the whole Qt take many minutes and only repeat what the
                # headers and sections already show.
                timeout 600 diffoscope --no-progress --text - --max-diff-block-lines 20 --timeout 300 \
                    --exclude-command '^objdump.*--disassemble' --exclude-command '^readelf.*--debug-dump' \
                    "$first/$name" "$file" 2>&1 | head -n 60 >&2 || true
                failed=1
            fi
        done
    done
    if [ "$compared" -eq 0 ]; then
        echo "FAIL: the second build made none of: $* ($second)" >&2
        return 1
    fi
    return "$failed"
}

if [ "${1:-}" = compare ]; then
    [ $# -ge 4 ] || usage
    shift
    compare "$@"
    exit
fi

kind=${1:-}
out=${2:-}
case "$kind" in windows | debian) ;; *) usage ;; esac
[ -n "$out" ] || usage
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
work=$root/build/reproducible/$kind
rm -rf "$work" "$out"
mkdir -p "$work" "$out"
out=$(cd "$out" && pwd)

# A copy of the sources as a clean clone holds them (with changes not yet committed), in another folder
# and with the times of a new checkout, not the first copy's.
source_copy=$work/elsewhere/kestrav-financial-astrology
mkdir -p "$source_copy"
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - | tar -C "$source_copy" -xmf -

# Another locale (French: a decimal comma, another collation, translated tool messages), made here since
# Debian installs only C.UTF-8; a time zone fourteen hours ahead of UTC (or twelve behind, on a machine
# already there); a umask that lets the group write; a clock three days ahead. Files keep their real
# times (NO_FAKE_STAT), as on a machine whose clock is three days ahead. (On that clock ccache takes its
# own temporary files for old ones and removes those of the compile beside it, which then runs the
# compiler without ccache: the files must not show that either.)
mkdir -p "$work/locale"
localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8"
zone=Pacific/Kiritimati
[ "$(date +%z)" != +1400 ] || zone=Etc/GMT+12
umask 0002
elsewhere=(env LOCPATH="$work/locale" LC_ALL=fr_FR.UTF-8 TZ="$zone" NO_FAKE_STAT=1 faketime -f +3d)
# The second build's compile takes a turn of its own in scripts/test.sh, after the legs' first builds.
export KESTRAV_TURN=$leg-again
mkdir -p "$work/ccache"

# first_build_cold: whether the Windows leg's own build (scripts/test.sh) compiled mostly from an empty cache,
# by the hit rate it recorded; without the test command's table, no.
first_build_cold() {
    local queue=${KESTRAV_BUILD_QUEUE:-} rate
    [ -n "$queue" ] && [ -n "${KESTRAV_TIMES:-}" ] || return 1
    until [ -e "$queue/windows.built" ] || [ -e "$queue/windows.ended" ]; do sleep 1; done
    rate=$(awk -F'\t' '$1 == "windows" && $2 == "build" { print $4 }' "$KESTRAV_TIMES" | sed -n 's/.*(\([0-9]*\)%).*/\1/p')
    [ -n "$rate" ] && [ "$rate" -lt 50 ]
}

if [ "$kind" = windows ]; then
    qt_archive=${KESTRAV_QT_MINGW_ARCHIVE:-$root/../shared/windows/qt6-mingw-6.4.2.tar.xz}
    # One build compiles every file, the other takes them from a warm cache: after a first build from an
    # empty cache (a new machine) the second takes the leg's cache, which that build has just filled
    # (with paths relative to each copy of the sources); after a first build from a warm cache, an empty one.
    cache_dir=$work/ccache
    if first_build_cold; then
        cache_dir=${XDG_CACHE_HOME:-$HOME/.cache}/kestrav/ccache/windows
        echo "==> The first build compiled from an empty cache: this one takes the files from the leg's cache"
    else
        echo "==> This build compiles every file, from an empty cache"
    fi
    KESTRAV_QT_MINGW_ARCHIVE=$(readlink -f "$qt_archive") KESTRAV_CCACHE_DIR=$cache_dir \
        "${elsewhere[@]}" "$source_copy/scripts/windows.sh" --program-only
    leg_step "$leg" "setup and zip again" "${elsewhere[@]}" "$source_copy/packaging/windows/make-installer.sh" \
        "$source_copy/build/windows" "$source_copy/build/windows/qt6-mingw" "$work/setup"
    cp "$work/setup"/KestravFinancialAstrology-*-setup.exe "$work/setup"/KestravFinancialAstrology-*-portable.zip "$out/"
else
    # As tests/e2e/package_deb.sh builds it, but with an empty compiler cache.
    started=$SECONDS
    compiling "${elsewhere[@]}" env -u CCACHE_BASEDIR CCACHE_DIR="$work/ccache" CMAKE_CXX_COMPILER_LAUNCHER=ccache \
        DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        bash -c 'cd "$0" && dpkg-buildpackage -b -us -uc >../dpkg-buildpackage.log 2>&1' "$source_copy" ||
        { tail -n 40 "$source_copy/../dpkg-buildpackage.log"; echo "FAIL: dpkg-buildpackage failed" >&2; exit 1; }
    leg_record "$leg" "package again" $((SECONDS - started - LEG_WAITED))
    cp "$source_copy"/../*.deb "$out/"
fi
echo "==> Built again in $source_copy: $(cd "$out" && echo *)"
