#!/usr/bin/env bash
# Installs what is missing, builds EuroVek and runs every test: the format check, the normal
# build, and one clang build with AddressSanitizer and UndefinedBehaviorSanitizer that runs the
# tests again and a short, repeatable run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
jobs=$(nproc)

# How long each step took, for the log.
schritt() { printf '== %s (at %d:%02d)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }

schritt format
scripts/format.sh --check

schritt "normal build"
# Each test program runs as four shards rather than a process per test; the kept fuzz inputs
# are replayed once, by the fuzz run at the end; line tables are all the debug info a failing
# test needs here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DEUROVEK_TESTS_GEBUENDELT=ON -DEUROVEK_KORPUS_TESTS=OFF >/dev/null
cmake --build build -j "$jobs"
# The format check ran above, without a build.
ctest --test-dir build -j "$jobs" --output-on-failure -E '^format\.clang_format$'

schritt "sanitizer build (address, undefined; clang, with the fuzz targets)"
scripts/sanitizer.sh configure -DEUROVEK_TESTS_GEBUENDELT=ON
cmake --build build-asan -j "$jobs"
# Left to the normal build, as a sanitizer cannot find more in them: formatting, the installed
# layout, the processes killed at random moments (they test what a file holds afterwards) and
# the literal calculation over the full attempt budget (the small budgets run the same code).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" GTEST_FILTER='-Absturz.*:Zufall/GleichheitVollesBudget.*' \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure -LE '^(format|install)$'

schritt "fuzz targets (libFuzzer, 2000 inputs each, seed 1)"
scripts/fuzz.sh
schritt done
