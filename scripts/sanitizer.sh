#!/usr/bin/env bash
# Configures build-asan: clang with AddressSanitizer and UndefinedBehaviorSanitizer, the tests
# and the libFuzzer targets in one tree, so the sanitizer tests and the fuzz run share a compile.
#
#   scripts/sanitizer.sh configure [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = configure ] || { echo "usage: scripts/sanitizer.sh configure [CMAKE_OPTION...]" >&2; exit 2; }
shift

# -O1 keeps the instrumented tests quick without hiding what the sanitizers report; line tables
# are all a sanitizer's report needs.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DEUROVEK_SANITIZE=ON -DEUROVEK_FUZZ=ON -DEUROVEK_BENCH=OFF "$@" >/dev/null
