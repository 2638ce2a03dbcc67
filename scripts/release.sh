#!/usr/bin/env bash
# Makes the files a user downloads from the commit checked out, into dist/: the Debian packages for Debian 12
# and Debian 13, each built by dpkg-buildpackage in a throw-away system of that release
# (scripts/other-release.sh), the Windows setup and the portable zip (scripts/windows.sh,
# packaging/windows/make-installer.sh), and SHA256SUMS over them. The same commit gives the same bytes
# wherever and whenever it is built: every time written into them is the last commit's (SOURCE_DATE_EPOCH).
# Needs root (for the Debian systems) and a tree without changes: a release is made from a commit.
# Usage: scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dist=$root/dist
work=$root/build/release

fail() {
    echo "release.sh: $*" >&2
    exit 1
}

changes=$(git status --porcelain)
if [ -n "$changes" ]; then
    fail "the tree has changes not committed, which no commit would show; commit or stash them first:
$(sed 's/^/    /' <<<"$changes")"
fi
[ "$(id -u)" -eq 0 ] || fail "the Debian packages are built in systems of their own (mmdebstrap), which needs root"

scripts/deps.sh windows release
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The packages are named by the changelog's version; the test release_versions keeps the two equal.
[ "$(dpkg-parsechangelog -S Version)" = "$version" ] ||
    fail "debian/changelog's newest entry is $(dpkg-parsechangelog -S Version), the project's version $version"
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
arch=$(dpkg --print-architecture)
echo "==> Release $version from commit $(git rev-parse HEAD), dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC"
rm -rf "$dist" "$work"
mkdir -p "$dist" "$work"

echo "==> Windows: the program (build/windows), its setup and the portable zip"
scripts/windows.sh --program-only
packaging/windows/make-installer.sh build/windows build/windows/qt6-mingw "$work/windows"
cp "$work/windows/KestravFinancialAstrology-$version-setup.exe" "$work/windows/KestravFinancialAstrology-$version-portable.zip" "$dist/"

# Each file named by the release it is for, which the package's own name does not say.
for release in bookworm:12 trixie:13; do
    echo "==> Debian ${release#*:} (${release%:*}): the package, built in a system of that release"
    scripts/other-release.sh --package-into "$work/${release%:*}" "${release%:*}"
    deb=$work/${release%:*}/kestrav-financial-astrology_${version}_$arch.deb
    [ -f "$deb" ] || fail "the Debian ${release#*:} build made no $(basename "$deb")"
    cp "$deb" "$dist/kestrav-financial-astrology_${version}_debian${release#*:}_$arch.deb"
done

# In the C locale's order, whatever the builder's.
(cd "$dist" && export LC_ALL=C && sha256sum -- * >SHA256SUMS)
echo "==> $dist (sizes in bytes), and SHA256SUMS:"
(cd "$dist" && stat -c '    %10s  %n' -- *)
sed 's/^/    /' "$dist/SHA256SUMS"
