#!/usr/bin/env bash
# Works out the exact values of the self-play positions the estimate is
# measured on and writes tests/data/estimate-positions.txt, so that
# `orvan-engine bench-solve --estimate N` need not solve them again (each
# takes seconds to minutes). Positions already in the file keep their value,
# so a longer run solves only the new ones:
#   scripts/label-estimate-positions.sh [BUILD_DIR] [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-500}
cmake --build "$build" -j2 --target orvan-engine
{
  echo "# The self-play positions of orvan-engine bench-solve --estimate, in its order,"
  echo "# with the exact final disc difference for the side to move (written as X)."
  "$build/cli/orvan-engine" bench-solve --threads 1 --label "$count"
} > tests/data/estimate-positions.txt.new
mv tests/data/estimate-positions.txt.new tests/data/estimate-positions.txt
