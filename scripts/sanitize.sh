#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan into build-san/ and runs
# the whole CTest suite on it, leak checking on. Any report fails the run,
# also one from a program a test starts: reports go to files, checked at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 keeps the build and the run quick; the recordings are not needed by the
# tests and are not remade here.
[ -f build-san/build.ninja ] || cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1 $san" -DCMAKE_EXE_LINKER_FLAGS="$san" \
  -DQM_RECORDINGS=OFF >/dev/null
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
if compgen -G "$reports/*" >/dev/null; then
  cat "$reports"/* >&2
  echo "Sanitizer reports: see above ($reports)." >&2
  exit 1
fi
exit "$status"
