#!/usr/bin/env bash
# Installs the Debian packages a step needs, only when some are missing.
#   scripts/deps.sh play|check|assets|bench|package
set -euo pipefail

build=(cmake ninja-build g++ pkg-config libsqlite3-dev libtinyxml2-dev
       libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
       fonts-wqy-microhei fonts-dejavu-core fonts-liberation2 fonts-comic-neue)
check=(libgtest-dev libgmock-dev openjdk-17-jdk-headless xvfb xauth appstream desktop-file-utils)
assets=(python3 python3-cairo lame vorbis-tools libjpeg-turbo-progs fontconfig)
bench=(libbenchmark-dev)
package=(dpkg-dev file)

case "${1:-play}" in
  play) want=("${build[@]}") ;;
  check) want=("${build[@]}" "${check[@]}" "${assets[@]}") ;;
  assets) want=("${assets[@]}") ;;
  bench) want=("${build[@]}" "${bench[@]}") ;;
  package) want=("${build[@]}" "${package[@]}") ;;
  *) echo "usage: $0 play|check|assets|bench|package" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  # One line per installed architecture: with arm64 libraries beside the
  # native ones a package shows twice.
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -qx "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
