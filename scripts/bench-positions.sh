#!/usr/bin/env bash
# Gathers the hardest computer turns of play for `orvan-engine bench` and the
# agreement tests, and writes them as `analyze` lines:
#   scripts/bench-positions.sh [KEEP] > cli/bench_positions.txt
# The turns come from four kinds of play, every game under orvan-referee with
# orvan-engine in its GTP mode:
#   - every pair of Orvan's levels, each with each colour;
#   - Orvan against Orvan from random openings of 4 to 12 plies (seeds 1..12,
#     the levels taken in turn);
#   - every Orvan level against gtp-rhino at each of its levels 1 to 5, both
#     colours, from openings of 4 and 9 random plies (level 5 with its searches
#     cut to 6 plies in the middle game and 12 empty squares at the end: in
#     full it takes over ten minutes a game on a 2-core machine);
#   - set-up positions: the positions with 12 to 20 empty squares of games that
#     open with 40 to 48 random plies, searched at every level.
# Every turn is timed with the fast search (`orvan-engine bench time`, the
# least of three runs, processor time); the KEEP (default 250) slowest of each
# level are kept, slowest first. Takes about an hour; not run in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
keep=${1:-250}
rhino=$(command -v gtp-rhino || echo /usr/games/gtp-rhino)
[ -x "$rhino" ] || { echo "gtp-rhino not found: apt-get install grhino" >&2; exit 1; }
dir=${BUILD_DIR:-build}
engine="$dir/cli/orvan-engine"
referee="$dir/cli/orvan-referee"
[ -x "$engine" ] && [ -x "$referee" ] || { echo "build orvan-engine and orvan-referee in $dir" >&2; exit 1; }
levels=(4 5 6 7 8 9)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
candidates="$work/candidates"
: >"$candidates"

# One game; its positions with the level of the side to move. A game that the
# referee stops (a fault in an engine) is reported and left out.
# game BLACK_CMD BLACK_LEVEL WHITE_CMD WHITE_LEVEL SEED PLIES [MIN_EMPTY MAX_EMPTY]
game() {
  local out
  if ! out=$("$referee" --black "$1" --white "$3" --seed "$5" --plies "$6" --positions); then
    echo "game '$1' against '$3' (seed $5) stopped; left out" >&2
    return 0
  fi
  echo "$out" | awk -v b="$2" -v w="$4" -v lo="${7:-0}" -v hi="${8:-64}" '
    $1 != "position" { next }
    { empty = gsub(/\./, ".", $3) }
    empty < lo || empty > hi { next }
    $2 == "b" && b != "" { print $3, $4, "level=" b }
    $2 == "w" && w != "" { print $3, $4, "level=" w }
    b == "" && w == "" { for (i = 4; i <= 9; ++i) print $3, $4, "level=" i }'
}
orvan() { echo "$engine gtp --level $1"; }

for a in "${levels[@]}"; do
  for b in "${levels[@]}"; do
    [ "$a" = "$b" ] || game "$(orvan "$a")" "$a" "$(orvan "$b")" "$b" 1 0 >>"$candidates"
  done
done
echo "pairs of levels: $(wc -l <"$candidates") turns" >&2

for seed in $(seq 1 12); do
  plies=$((4 + (seed - 1) % 9))
  a=${levels[$((seed % 6))]}
  b=${levels[$(((seed + 1 + seed / 6) % 6))]}
  game "$(orvan "$a")" "$a" "$(orvan "$b")" "$b" "$seed" "$plies" >>"$candidates"
  game "$(orvan "$b")" "$b" "$(orvan "$a")" "$a" "$seed" "$plies" >>"$candidates"
done
echo "and random openings: $(wc -l <"$candidates") turns" >&2

for level in "${levels[@]}"; do
  for rl in 1 2 3 4 5; do
    for seed in 1 2; do
      plies=$((4 + 5 * (seed - 1)))
      opponent="$rhino -l $rl"
      [ "$rl" != 5 ] || opponent="$opponent -m 6 -e 12"
      game "$(orvan "$level")" "$level" "$opponent" "" "$seed" "$plies" >>"$candidates"
      game "$opponent" "" "$(orvan "$level")" "$level" "$seed" "$plies" >>"$candidates"
    done
  done
done
echo "and gtp-rhino: $(wc -l <"$candidates") turns" >&2

# The positions of the random openings themselves: the side to move is
# searched at every level (the Fun1 engines only finish the games quickly).
for seed in $(seq 1 24); do
  game "$(orvan 8)" "" "$(orvan 8)" "" "$seed" $((40 + seed % 9)) 12 20 >>"$candidates"
done
echo "and set-up positions: $(wc -l <"$candidates") turns" >&2

sort -u "$candidates" >"$work/unique"
"$engine" bench time <"$work/unique" >"$work/timed"
echo "timed: $(wc -l <"$work/timed") turns" >&2

echo "# The hardest computer turns of play, for \`bench\` and the agreement tests:"
echo "# one \`analyze\` line each, the $keep slowest of each level for the fast search"
echo "# among $(wc -l <"$work/unique") turns of games between Orvan's levels (every pair,"
echo "# both colours), from random openings of 4 to 12 plies, against gtp-rhino at"
echo "# levels 1 to 5 (5 cut short) and of set-up positions with 12 to 20 empty squares, slowest"
echo "# first. Made by scripts/bench-positions.sh $keep."
for level in "${levels[@]}"; do
  awk -v l="level=$level" '$4 == l' "$work/timed" | sort -k1,1gr | head -n "$keep" | cut -d' ' -f2-
done
