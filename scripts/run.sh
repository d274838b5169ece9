#!/usr/bin/env bash
# Installs what is missing, builds EuroVek and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target eurovek eurovek_land
exec build/bin/eurovek "$@"
