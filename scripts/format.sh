#!/usr/bin/env bash
# Formats every C++ file of the repository as the root .clang-format says.
#
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; fail on the first file that differs
set -euo pipefail
cd "$(dirname "$0")/.."

formatierer=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$formatierer" ]; then
  echo "clang-format not found (scripts/setup.sh installs it)" >&2
  exit 1
fi

mapfile -d '' dateien < <(find src tests bench fuzz referenz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = "--check" ]; then
  "$formatierer" --dry-run --Werror "${dateien[@]}"
else
  "$formatierer" -i "${dateien[@]}"
fi
