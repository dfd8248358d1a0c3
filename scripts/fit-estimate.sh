#!/usr/bin/env bash
# Fits the estimate's weights over self-play games and rewrites
# solver/estimate_weights.inc:  scripts/fit-estimate.sh [BUILD_DIR] [GAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
games=${2:-200}
seed=${3:-1}
cmake --build "$build" -j2 --target orvan-engine
"$build/cli/orvan-engine" fit-estimate "$games" "$seed" > solver/estimate_weights.inc.new
mv solver/estimate_weights.inc.new solver/estimate_weights.inc

clang-format -i solver/estimate_weights.inc
cat solver/estimate_weights.inc
