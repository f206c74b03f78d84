#!/usr/bin/env bash
# Installs what building, running and testing Tagwright need on Debian 12,
# and only what is missing (sudo when not root).
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libxkbcommon-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation
  xvfb xauth xclip xdotool x11-utils
  # the monkey run
  python3
  # installing and packaging: icons, validators, the Debian package tools
  librsvg2-bin desktop-file-utils appstream dpkg-dev file
  # reading the running program's texts as a screen reader does
  dbus-daemon libglib2.0-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  # checking the built-in scripts and page
  nodejs tidy
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
