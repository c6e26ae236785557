#!/usr/bin/env bash
# Builds Quillomath and makes its Debian package in build/package/.
#   scripts/package.sh [BUILD_DIR]    prints the package's path last
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$PWD/package" >&2)
deb=$(ls "$out"/*.deb)
echo "package: $(du -k "$deb" | cut -f1) KiB; installed: $(dpkg-deb -f "$deb" Installed-Size) KiB" >&2
dpkg-deb -f "$deb" Depends >&2
echo "$deb"
