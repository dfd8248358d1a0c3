#!/usr/bin/env bash
# Fits the evaluation's pattern weights over self-play games and rewrites
# solver/pattern_weights.inc:  scripts/fit-estimate.sh [BUILD_DIR] [GAMES] [SEED]
# The same games and seed always give the same file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
games=${2:-10000}
seed=${3:-1}
cmake --build "$build" -j2 --target orvan-engine
"$build/cli/orvan-engine" fit-estimate "$games" "$seed" > solver/pattern_weights.inc.new
mv solver/pattern_weights.inc.new solver/pattern_weights.inc
head -n 8 solver/pattern_weights.inc
ls -l solver/pattern_weights.inc
