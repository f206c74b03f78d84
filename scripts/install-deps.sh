#!/usr/bin/env bash
# Installs what building, running and testing Tagwright need on Debian 12,
# and only what is missing (sudo when not root).
set -euo pipefail

# Libraries, fonts and modules: what no command of scripts/tools.list brings.
PACKAGES=(
  qt6-base-dev libgl-dev libxkbcommon-dev libx11-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libclang-rt-14-dev
  fonts-liberation
  # Check Page: the HTML checker (its headers to build; loaded when first used)
  libtidy-dev
  # reading the running program's texts as a screen reader does
  at-spi2-core python3-gi gir1.2-atspi-2.0
  # the screen reader the smoke test runs, and its speech server
  orca speech-dispatcher
)
# The package of every command the scripts call.
while read -r _ pkg; do
  PACKAGES+=("$pkg")
done < <(grep -v '^#' "$(dirname "$0")/tools.list" | awk 'NF >= 2 && !seen[$2]++')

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
