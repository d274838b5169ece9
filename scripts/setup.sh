#!/usr/bin/env bash
# Installs every Debian package that building, testing and looking at EuroVek needs.
# Idempotent: only missing packages are installed. Works as root or through sudo.
set -euo pipefail

pakete=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev qt6-multimedia-dev
  qtkeychain-qt6-dev
  # Boost.Math (header-only): the distributions of the randomness tests.
  libboost-dev
  xvfb xauth imagemagick xdotool openssl
  # The install test and the Debian package: desktop entry and metainfo checks, dpkg-shlibdeps.
  desktop-file-utils appstream dpkg-dev
  # Glyphs for the languages: Latin, Greek, Cyrillic and Arabic; Chinese.
  fonts-dejavu-core fonts-wqy-microhei
  # Qt's own texts (Yes/No, the file dialogs) in the chosen language: qtbase_<lang>.qm.
  qt6-translations-l10n
)

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  als_root=()
else
  als_root=(sudo)
fi

echo "Installing: ${fehlend[*]}"
"${als_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
