#!/usr/bin/env bash
# Installs what building and running needs (compiler, CMake, Qt, fonts) when
# it is missing, builds Orvan and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start build/ui/orvan in a desktop session, or in a virtual display with   xvfb-run -a build/ui/orvan   (package xvfb)"
  exit 0
fi
exec build/ui/orvan
