#!/usr/bin/env bash
# Gathers the computer's turns of real play for `orvan-engine bench`: every
# Orvan level, each colour, against gtp-rhino levels 2 to 4 under
# orvan-referee, each game opening with a few random plies. Writes one
# `analyze` line for every position Orvan was asked to move in.
#   scripts/bench-positions.sh [SEEDS] > cli/bench_positions.txt
# SEEDS (default "1") are the openings' seeds. Not run in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-1}
rhino=$(command -v gtp-rhino || echo /usr/games/gtp-rhino)
[ -x "$rhino" ] || { echo "gtp-rhino not found: apt-get install grhino" >&2; exit 1; }
dir=${BUILD_DIR:-build}
engine="$dir/cli/orvan-engine"
referee="$dir/cli/orvan-referee"
[ -x "$engine" ] && [ -x "$referee" ] || { echo "build orvan-engine and orvan-referee in $dir" >&2; exit 1; }

echo "# The computer's turns at every move of games between orvan-engine (every"
echo "# level, through its GTP mode, both colours) and gtp-rhino (levels 2 to 4),"
echo "# each opening with 4 to 8 random plies from seeds $seeds"
echo "# (scripts/bench-positions.sh). One \`analyze\` line each; \`bench\` times"
echo "# both searches on every line."
for level in 8 9 4 5 6 7; do
  for rl in 2 3 4; do
    for seed in $seeds; do
      plies=$((4 + seed % 5))
      for colour in b w; do
        orvan="$engine gtp --level $level"
        if [ "$colour" = b ]; then
          out=$("$referee" --black "$orvan" --white "$rhino -l $rl" --seed "$seed" --plies "$plies" --positions)
        else
          out=$("$referee" --black "$rhino -l $rl" --white "$orvan" --seed "$seed" --plies "$plies" --positions)
        fi
        echo "$out" | awk -v c="$colour" -v l="$level" '$1 == "position" && $2 == c { print $3, $4, "level=" l }'
      done
    done
  done
done
