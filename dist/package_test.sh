#!/usr/bin/env bash
# The Debian packages as a user gets them: scripts/package builds them, lintian
# (when installed) finds nothing to say at --pedantic, the man pages pass
# mandoc -Tlint, and the two packages unpacked together into an empty root
# play the smoke script.
#   dist/package_test.sh SCRIPT
set -uo pipefail
cd "$(dirname "$0")/.."
script=$(realpath "$1")
fail() { echo "packages: $*"; exit 1; }

mkdir -p build
scripts/package >build/package.log 2>&1 || { cat build/package.log; fail "scripts/package failed"; }
# The build is the package's own (dpkg-buildflags' flags): it warns no more than the others.
if grep -q "warning:" build/package.log; then grep "warning:" build/package.log; fail "the package build warns"; fi
version=$(dpkg-parsechangelog -l dist/debian/changelog -S Version)
program=build/package/starhall_${version}_$(dpkg --print-architecture).deb
data=build/package/starhall-data_${version}_all.deb
[[ -f $program && -f $data ]] || fail "no $program and $data"

if command -v lintian >/dev/null; then
  # Every tag left is overridden, with its reason, in dist/debian/lintian-overrides.
  said=$(lintian --pedantic -I -E --fail-on error,warning,pedantic "$program" "$data" 2>&1)
  rc=$?
  said=$(grep -v "running with root privileges" <<<"$said")
  [[ -n $said ]] && echo "$said"
  [[ $rc -eq 0 ]] || fail "lintian --pedantic reports errors, warnings or pedantic tags"
  echo "lintian --pedantic: no errors, warnings or pedantic tags"
else
  echo "lintian is not installed: the packages are not linted"
fi

field() { dpkg-deb -f "$1" "$2"; }
[[ $(field "$data" Architecture) == all ]] || fail "starhall-data is not Architecture: all"
[[ ", $(field "$program" Depends), " == *", starhall-data (= $version), "* ]] ||
  fail "starhall does not depend on starhall-data at its own version: $(field "$program" Depends)"
for deb in "$program" "$data"; do
  scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vxE '\./|\./(control|md5sums)')
  [[ -z $scripts ]] || fail "$(basename "$deb") has maintainer scripts: $scripts"
done
dpkg-deb -c "$program" | grep -q ' \./usr/share/starhall/' && fail "the assets are in the program's package"
# Every font the font map names comes from a package starhall-data depends on.
for font in $(sed -nE 's/^[^#].* = (\/.*)$/\1/p' assets/fonts/fonts.map | sort -u); do
  owner=$(dpkg -S "$font" 2>/dev/null | cut -d: -f1)
  [[ -n $owner ]] || fail "no installed package holds the font $font"
  [[ ", $(field "$data" Depends), " == *", $owner"[,\ ]* ]] || fail "starhall-data does not depend on $owner, which holds $font"
done

work=$(mktemp -d /tmp/star-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$program" "$work/root"
dpkg-deb -x "$data" "$work/root"
# Every man page in the package reads cleanly, style notes included.
pages=$(find "$work/root/usr/share/man" -name '*.gz')
[[ -n $pages ]] || fail "no man page in the package"
for page in $pages; do
  lint=$(zcat "$page" | mandoc -Tlint -W style 2>&1)
  [[ -z $lint ]] || { echo "$lint"; fail "mandoc -Tlint finds fault with ${page#"$work/root"}"; }
done
mkdir -p "$work/run"
cd "$work/run" || fail "no run directory"
[[ $(env -u STAR_ASSET_DIR "$work/root/usr/games/starhall" --version) == "starhall ${version%-*}" ]] ||
  fail "the packaged starhall does not say its version ${version%-*}"
env -u STAR_ASSET_DIR "$work/root/usr/games/starhall" --headless --data-dir "$work/data" --script "$script" \
  >"$work/out.log" 2>&1 || { cat "$work/out.log"; fail "the packaged starhall failed its script"; }
grep -q "mallowGameLayer" game.txt || fail "the packaged copy did not open the main game"
echo "packages: $(basename "$program") and $(basename "$data") build, and play unpacked"
