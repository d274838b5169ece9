#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer build (clang: libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each one from its kept inputs in fuzz/korpus/<target>.
#
#   scripts/fuzz.sh                         2000 inputs per target, seed 1: short and repeatable
#   scripts/fuzz.sh -max_total_time=600     ten minutes per target
#
# Arguments are passed to every target. Inputs the fuzzer finds go to build-asan/korpus, not
# into the repository; an input that crashes a target is written to build-asan/absturz/ —
# fix the fault, then copy the input into fuzz/korpus/<target>/ so every build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

optionen=("$@")
if [ ${#optionen[@]} -eq 0 ]; then
  optionen=(-runs=2000 -seed=1)
fi

scripts/sanitizer.sh configure
cmake --build build-asan -j "$(nproc)" --target eurovek_fuzz

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
mkdir -p build-asan/absturz
for quelle in fuzz/*/*Fuzz.cpp; do
  ziel=$(basename "$quelle" .cpp)
  neu=build-asan/korpus/$ziel
  mkdir -p "$neu"
  echo "== $ziel"
  if build-asan/fuzz/"$ziel" "${optionen[@]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-asan/absturz/"$ziel"- "$neu" fuzz/korpus/"$ziel" >build-asan/"$ziel".log 2>&1; then
    tail -n 2 build-asan/"$ziel".log
  else
    tail -n 80 build-asan/"$ziel".log
    exit 1
  fi
done
