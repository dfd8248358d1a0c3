#!/usr/bin/env bash
# Installs the Debian packages Orvan needs; does nothing when they are all
# present. Needs root (or sudo) only when something is missing.
#   scripts/install-deps.sh run     building and running the game
#   scripts/install-deps.sh test    the same, plus the test toolchain (default)
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  fonts-liberation fonts-dejavu-core
)

test_packages=(
  libgtest-dev googletest
  clang libclang-rt-14-dev clang-format
  xvfb xauth openbox grhino
  fonts-ipafont-gothic fonts-wqy-microhei
  desktop-file-utils appstream lintian man-db dpkg-dev file librsvg2-bin
  shared-mime-info libxml2-utils xdg-utils libfile-mimeinfo-perl
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
