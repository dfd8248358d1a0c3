#!/usr/bin/env bash
# Regenerates the golden games in tests/golden/ from a release build: the
# `orvan-engine play` output of a fixed set of games. The golden-game test
# replays them and fails at the first line that differs, so a change of the
# computer's play shows up there.
#
# Run it only when a change of play is intended. A commit that changes files in
# tests/golden/ must say in its message which games changed and why.
#
#   scripts/update-golden.sh [BUILD_DIR]    (default: build-golden)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-golden}

# Only the tool is built, so an existing release build directory will do.
cmake -S . -B "$dir" -DORVAN_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j2 --target orvan-engine
engine="$dir/cli/orvan-engine"

# Every level of the level table, a few seeds, with and without Switch colors.
# The test runs each game under the sanitizers too: keep the set small.
mapfile -t levels < <("$engine" levels | cut -d' ' -f1 | sort -n)
seeds=(1 2)

rm -f tests/golden/*.txt
mkdir -p tests/golden
for level in "${levels[@]}"; do
  for seed in "${seeds[@]}"; do
    "$engine" play "level=$level" "seed=$seed" >"tests/golden/level$level-seed$seed.txt"
    "$engine" play "level=$level" "seed=$seed" switch >"tests/golden/level$level-seed$seed-switch.txt"
  done
done
echo "Wrote $(ls tests/golden/*.txt | wc -l) games to tests/golden/; explain the change in the commit message."
