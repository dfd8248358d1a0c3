#!/usr/bin/env bash
# Plays each Orvan level against gtp-rhino levels 1-3 through orvan-referee and
# prints one table row per pairing: Orvan's wins-draws-losses, its mean disc
# margin (final score, empty squares to the winner) and the mean and slowest
# time per move of each side. Every opening (4 to 8 random plies from a fixed
# seed) is played twice, once with each colouring. Not run in CI.
#   scripts/strength.sh [PAIRS] [ORVAN_LEVELS] [RHINO_LEVELS]
#   scripts/strength.sh 10 "4 5 6 7 8 9" "1 2 3"     (the default: 20 games a pairing)
# Builds orvan-engine and orvan-referee in build/ when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-10}
levels=${2:-4 5 6 7 8 9}
rhino_levels=${3:-1 2 3}
rhino=$(command -v gtp-rhino || echo /usr/games/gtp-rhino)
[ -x "$rhino" ] || { echo "gtp-rhino not found: apt-get install grhino" >&2; exit 1; }
dir=${BUILD_DIR:-build}
if [ ! -x "$dir/cli/orvan-engine" ] || [ ! -x "$dir/cli/orvan-referee" ]; then
  scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
engine="$dir/cli/orvan-engine"
referee="$dir/cli/orvan-referee"

echo "date: $(date -u '+%Y-%m-%d %H:%M UTC'), machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-6s %-6s %5s %-9s %7s %22s %22s\n' level rhino games W-D-L margin "orvan ms mean/max" "rhino ms mean/max"
for level in $levels; do
  for rl in $rhino_levels; do
    : >"/tmp/strength.$$"
    for seed in $(seq 1 "$pairs"); do
      plies=$((4 + seed % 5))
      for orvan_colour in black white; do
        orvan_cmd="$engine gtp --level $level"
        rhino_cmd="$rhino -l $rl"
        if [ "$orvan_colour" = black ]; then
          out=$("$referee" --black "$orvan_cmd" --white "$rhino_cmd" --seed "$seed" --plies "$plies")
        else
          out=$("$referee" --black "$rhino_cmd" --white "$orvan_cmd" --seed "$seed" --plies "$plies")
        fi
        echo "$orvan_colour $(echo "$out" | grep '^result=')" >>"/tmp/strength.$$"
      done
    done
    awk -v level="$level" -v rl="$rl" '
      function field(name,   i, kv) {
        for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == name) return kv[2] }
      }
      {
        r = field("result"); margin = 0
        if (r != "0") { margin = substr(r, 3) + 0; if (substr(r, 1, 1) == "W") margin = -margin }
        o = ($1 == "black") ? "black" : "white"; x = (o == "black") ? "white" : "black"
        if (o == "white") margin = -margin
        if (margin > 0) w++; else if (margin < 0) l++; else d++
        total += margin; games++
        om += field(o "_mean_ms") * field(o "_moves"); on += field(o "_moves")
        xm += field(x "_mean_ms") * field(x "_moves"); xn += field(x "_moves")
        if (field(o "_max_ms") + 0 > omax) omax = field(o "_max_ms") + 0
        if (field(x "_max_ms") + 0 > xmax) xmax = field(x "_max_ms") + 0
      }
      END {
        printf "%-6s %-6s %5d %-9s %+7.1f %22s %22s\n", level, rl, games,
          (w + 0) "-" (d + 0) "-" (l + 0), total / games,
          sprintf("%.1f/%.1f", on ? om / on : 0, omax), sprintf("%.1f/%.1f", xn ? xm / xn : 0, xmax)
      }' "/tmp/strength.$$"
    rm -f "/tmp/strength.$$"
  done
done
