#!/usr/bin/env bash
# Builds the Debian package of EuroVek in its own build folder (build-paket/): a Release
# build without tests, benchmarks or -Werror, so a newer compiler's new warning cannot stop
# it. The package lands in build-paket/, named eurovek_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DEUROVEK_TESTS=OFF -DEUROVEK_BENCH=OFF -DEUROVEK_WERROR=OFF >/dev/null
cmake --build build-paket -j "$(nproc)"
(cd build-paket && cpack -G DEB)
for paket in build-paket/*.deb; do
  ls -l "$paket"
  dpkg-deb --field "$paket" Depends Recommends
done
