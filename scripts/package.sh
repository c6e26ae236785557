#!/usr/bin/env bash
# Makes Quillomath's Debian package in build/package/, building only what the
# package holds (not the tests).
#   scripts/package.sh [BUILD_DIR]    prints the package's path last
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh package >&2
build=${1:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quillomath qm_print recordings helpfiles packagedocs >&2
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$PWD/package" >&2)
deb=$(ls "$out"/*.deb)
echo "package: $(du -k "$deb" | cut -f1) KiB; installed: $(dpkg-deb -f "$deb" Installed-Size) KiB" >&2
dpkg-deb -f "$deb" Depends >&2
echo "$deb"
