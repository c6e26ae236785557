#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan into build-san/ and runs
# the whole CTest suite on it, leak checking on, then each fuzz target briefly. Any report fails the run,
# also one from a program a test starts: reports go to files, checked at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh test
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Kept lean, as CI may run it on two cores: clang reads its precompiled
# header lazily where g++ reloads a gch of hundreds of megabytes for every
# file; -O0 compiles in a third to a half of -O1's time, and ASan checks
# every access either way; line tables are all a report needs for file:line;
# lld links in a third of the time. The recordings are not needed by the tests
# and are not remade here.
cfg=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
     "-DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -O0 $san"
     "-DCMAKE_EXE_LINKER_FLAGS=$san -fuse-ld=lld" -DQM_RECORDINGS=OFF)
# A folder configured otherwise (an older compiler or flags) starts afresh.
[ "$(cat build-san/.config 2>/dev/null)" = "${cfg[*]}" ] || rm -rf build-san
if [ ! -f build-san/build.ninja ]; then
  cmake -S . -B build-san "${cfg[@]}" >/dev/null
  echo "${cfg[*]}" >build-san/.config
fi
cmake --build build-san

reports="$PWD/build-san/reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
status=0
# The voice check needs the recordings and the package test packs the normal
# build; neither runs code of ours that the other tests do not.
(cd build-san && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ctest --output-on-failure -j"$(nproc)" -E '^(voice|package)/' "$@") || status=$?
# The file readers' fuzz targets, 20 s each, with their round-trip checks
# (built with the sanitizers too; a report lands with the others).
env -u FUZZ_RUNS ./fuzz/run.sh 20 || status=$?
if compgen -G "$reports/*" >/dev/null; then
  cat "$reports"/* >&2
  echo "Sanitizer reports: see above ($reports)." >&2
  exit 1
fi
exit "$status"
