#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 60 s).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "clang++ is not installed: no fuzzing."; exit 0; }
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
for t in numopt numgame hsc hyp; do
  mkdir -p "build-fuzz/corpus-$t"
  QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz_$t" -max_total_time="${1:-60}" -max_len=8192 \
    "build-fuzz/corpus-$t"
done
