#!/usr/bin/env bash
# Configures (once) and builds into build/; the program's folder is build/quillomath/.
# QM_WERROR=ON (as CI sets it) makes compiler warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -n "${QM_WERROR:-}" ]; then
  cmake -S . -B build -DQM_WERROR="$QM_WERROR" >/dev/null
fi
cmake --build build
