#!/usr/bin/env bash
# Applies the code style of .clang-format to every C++ source, or checks it:
#   scripts/format.sh          rewrites the files in place
#   scripts/format.sh --check  lists what differs and fails, changing nothing
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find game engine records solver commands ui cli tests \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -type f | sort)
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
