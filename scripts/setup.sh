#!/usr/bin/env bash
# Installs the Debian packages the project needs, and returns at once when
# they are all there.
#   scripts/setup.sh          what building and playing need (./run.sh)
#   scripts/setup.sh package  that, and what making the Debian package needs
#   scripts/setup.sh test     everything the tests, the sanitizer run and the fuzzers use
set -euo pipefail

RUN=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  # The parents' progress record and its charts.
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  libgl-dev libxkbcommon-dev libxcb1-dev
  libsdl2-dev
  # The recordings are made at build time.
  festival festvox-us-slt-hts sox
  # The clock's words in German, French and Spanish (espeak-ng) and Italian (festival).
  espeak-ng festvox-italp16k
  fonts-liberation2
)
PACKAGE=(dpkg-dev lintian)
TEST=(
  # The sanitizer build (its runtime, linker and symbolizer) and the fuzz targets.
  clang lld llvm libclang-rt-dev
  pocketsphinx pocketsphinx-en-us
  desktop-file-utils appstream
  xvfb xauth imagemagick python3-xlib poppler-utils
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # bench/pulse_sound.py: a private sound server and its recorder.
  pulseaudio pulseaudio-utils
)

case "${1:-run}" in
  run) wanted=("${RUN[@]}") ;;
  package) wanted=("${RUN[@]}" "${PACKAGE[@]}") ;;
  test) wanted=("${RUN[@]}" "${PACKAGE[@]}" "${TEST[@]}") ;;
  *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

# One question to dpkg for them all: one call per package cost seconds on a busy machine.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
