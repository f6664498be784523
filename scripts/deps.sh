#!/usr/bin/env bash
# Installs the Debian packages a step needs, only when some are missing.
#   scripts/deps.sh play|display|check|assets|bench|package|arm64
set -euo pipefail

build=(cmake ninja-build g++ pkg-config libsqlite3-dev libtinyxml2-dev nlohmann-json3-dev
       libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpixman-1-dev
       fonts-wqy-microhei fonts-open-sans fonts-dejavu-core fonts-liberation2 fonts-comic-neue)
# A window without a display: a virtual X server and what xvfb-run needs.
display=(xvfb xauth)
# Mesa's GLES2 and EGL: the phone's drawing path is compared with ours under Xvfb.
check=(libgtest-dev libgmock-dev tzdata openjdk-17-jdk-headless xvfb xauth appstream desktop-file-utils
       mandoc dpkg-dev file lintian gettext libgles2 libegl1 libegl-mesa0 libgl1-mesa-dri)
assets=(python3 python3-cairo lame vorbis-tools libjpeg-turbo-progs fontconfig gettext)
bench=(libbenchmark-dev time)
package=(dpkg-dev file)
# The ARM64 cross build (scripts/check-arm64): on the machine itself only
# Debian's cross toolchain and qemu-user (besides the build and asset tools);
# the arm64 libraries go into a sysroot of their own (scripts/arm64-sysroot).
arm64=(cmake ninja-build pkg-config g++-aarch64-linux-gnu qemu-user openjdk-17-jdk-headless
       fonts-wqy-microhei fonts-open-sans fonts-dejavu-core fonts-liberation2 fonts-comic-neue)

case "${1:-play}" in
  play) want=("${build[@]}") ;;
  display) want=("${display[@]}") ;;
  check) want=("${build[@]}" "${check[@]}" "${assets[@]}") ;;
  assets) want=("${assets[@]}") ;;
  bench) want=("${build[@]}" "${bench[@]}") ;;
  package) want=("${build[@]}" "${package[@]}") ;;
  arm64) want=("${arm64[@]}" "${assets[@]}") ;;
  *) echo "usage: $0 play|display|check|assets|bench|package|arm64" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  # One line per installed architecture: a package installed for two shows twice.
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
# Another set-up running at the same time holds dpkg's lock: wait for it
# rather than fail.
wait_lock=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get "${wait_lock[@]}" update -qq
"${as_root[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
