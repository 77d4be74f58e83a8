#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
set -euo pipefail
packages=(
  cmake g++ make ninja-build lld pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-wayland qt6-l10n-tools qt6-tools-dev
  qtbase5-dev qtbase5-dev-tools qtwayland5 qttools5-dev-tools qttools5-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgpiod-dev libfreetype-dev
  libssl-dev
  debhelper dh-python lintian autopkgtest libglib2.0-bin
  xvfb xauth x11-utils xdotool weston
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  clang libclang-rt-14-dev clang-format
  desktop-file-utils groff-base dpkg-dev
  appstream mandoc shared-mime-info bash-completion file
  pybind11-dev python3-dev python3-pytest
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
