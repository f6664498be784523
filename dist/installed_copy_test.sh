#!/usr/bin/env bash
# Installs the build into a temporary prefix, hides the build tree's own asset
# copy, and plays the installed starhall from another directory on a short
# script: it must find every asset and exit 0.
#   installed_copy_test.sh BUILD_DIR SCRIPT [EMULATOR...]
# EMULATOR runs the installed program when it is built for another processor.
set -uo pipefail
build=$1
script=$(realpath "$2")
run=("${@:3}")
work=$(mktemp -d /tmp/star-install-XXXXXX)
away="$build/assets.away.$$"
restore() {
  [[ -d "$away" ]] && mv "$away" "$build/assets"
  rm -rf "$work"
}
trap restore EXIT
fail() { echo "installed copy: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }
[[ -d "$build/assets" ]] && mv "$build/assets" "$away"
for f in bin/starhall share/starhall/fonts/fonts.map share/applications/com.brontel.star.desktop \
         share/metainfo/com.brontel.star.metainfo.xml share/man/man6/starhall.6 share/man/zh_CN/man6/starhall.6 \
         share/icons/hicolor/48x48/apps/starhall.png; do
  [[ -e "$work/prefix/$f" ]] || fail "no $f in the prefix"
done
[[ -n $(find "$work/prefix/lib" -name libstarhall.so 2>/dev/null) ]] || fail "no libstarhall.so in the prefix"

appstreamcli validate --no-net "$work/prefix/share/metainfo/com.brontel.star.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "the metainfo does not validate"; }
desktop-file-validate "$work/prefix/share/applications/com.brontel.star.desktop" ||
  fail "the menu entry does not validate"

mkdir -p "$work/run"
cd "$work/run" || fail "no run directory"
env -u STAR_ASSET_DIR "${run[@]}" "$work/prefix/bin/starhall" --headless --data-dir "$work/data" --script "$script" \
  >"$work/out.log" 2>&1
rc=$?
if [[ $rc -ne 0 ]]; then cat "$work/out.log"; fail "starhall exited $rc"; fi
if grep -qi "missing" "$work/out.log"; then grep -i "missing" "$work/out.log"; fail "an asset was missing"; fi
grep -q "mallowGameLayer" game.txt || fail "the main game did not open"
[[ -s game.png ]] || fail "no screenshot"

# Without any assets it says so in one line and exits 2.
mv "$work/prefix/share/starhall" "$work/prefix/share/starhall.gone"
env -u STAR_ASSET_DIR "${run[@]}" "$work/prefix/bin/starhall" --headless --data-dir "$work/data" >"$work/none.log" 2>&1
rc=$?
[[ $rc -eq 2 ]] || fail "without assets the exit was $rc, not 2"
[[ $(wc -l <"$work/none.log") -eq 1 ]] || { cat "$work/none.log"; fail "without assets it did not say so in one line"; }
echo "installed copy plays"
