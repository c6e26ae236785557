#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 60 s,
# or the seconds given as $1; FUZZ_RUNS=n runs each for n inputs instead),
# starting from the committed seeds in fuzz/corpus/<target>/;
# FUZZ_TARGETS="hsc hyp" runs only those. Every target
# runs whatever happens to another; the summary lists each one's runs, and
# the script fails when any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "clang++ is not installed: no fuzzing."; exit 0; }
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
cmake --build build-fuzz || exit 1
if [ -n "${FUZZ_RUNS:-}" ]; then limit=(-runs="$FUZZ_RUNS"); else limit=(-max_total_time="${1:-60}"); fi
summary=()
failed=0
for t in ${FUZZ_TARGETS:-numopt numgame hsc hyp clockopt progress}; do
  dirs=("build-fuzz/corpus-$t")
  mkdir -p "${dirs[0]}"
  [ -d "fuzz/corpus/$t" ] && dirs+=("fuzz/corpus/$t")
  log="build-fuzz/fuzz_$t.log"
  if [ ! -x "build-fuzz/fuzz_$t" ]; then
    summary+=("fuzz_$t: not built")
    failed=1
    continue
  fi
  QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz_$t" "${limit[@]}" -max_len=8192 "${dirs[@]}" \
    2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  runs=$(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    summary+=("fuzz_$t: ${runs:-finished}")
  else
    summary+=("fuzz_$t: FAILED (exit $rc${runs:+, $runs}); see $log")
    failed=1
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit "$failed"
