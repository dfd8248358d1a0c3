#!/usr/bin/env bash
# Installs what is missing, builds Orvan and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run it in a virtual one with   xvfb-run -a build/ui/orvan"
  exit 0
fi
exec build/ui/orvan
