#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one from its kept inputs in fuzz/korpus/<target>.
#
#   scripts/fuzz.sh                         2000 inputs per target, seed 1: short and repeatable
#   scripts/fuzz.sh -max_total_time=600     ten minutes per target
#
# Arguments are passed to every target. Inputs the fuzzer finds go to build-fuzz/korpus, not
# into the repository; an input that crashes a target is written to build-fuzz/absturz/ —
# fix the fault, then copy the input into fuzz/korpus/<target>/ so every build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

optionen=("$@")
if [ ${#optionen[@]} -eq 0 ]; then
  optionen=(-runs=2000 -seed=1)
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DEUROVEK_FUZZ=ON -DEUROVEK_GUI=OFF -DEUROVEK_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target eurovek_fuzz

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
mkdir -p build-fuzz/absturz
for quelle in fuzz/*/*Fuzz.cpp; do
  ziel=$(basename "$quelle" .cpp)
  neu=build-fuzz/korpus/$ziel
  mkdir -p "$neu"
  echo "== $ziel"
  if build-fuzz/fuzz/"$ziel" "${optionen[@]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/absturz/"$ziel"- "$neu" fuzz/korpus/"$ziel" >build-fuzz/"$ziel".log 2>&1; then
    tail -n 2 build-fuzz/"$ziel".log
  else
    tail -n 80 build-fuzz/"$ziel".log
    exit 1
  fi
done
