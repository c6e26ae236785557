#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Quick when everything is already present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  # The sanitizer build (its runtime, linker and symbolizer) and the fuzz targets.
  clang lld llvm libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  # The parents' progress record and its charts.
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  libgl-dev libxkbcommon-dev
  libsdl2-dev
  festival festvox-us-slt-hts sox
  pocketsphinx pocketsphinx-en-us
  dpkg-dev desktop-file-utils appstream
  fonts-liberation2
  xvfb xauth imagemagick python3-xlib poppler-utils
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
