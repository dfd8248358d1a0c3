#!/usr/bin/env bash
# Configures and builds into the given directory; extra arguments go to cmake.
#   scripts/build.sh DIR [cmake options...]
set -euo pipefail
dir=$1
shift
cmake -S "$(dirname "$0")/.." -B "$dir" -DORVAN_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j2
