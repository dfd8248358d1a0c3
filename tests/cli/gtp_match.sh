#!/usr/bin/env bash
# Two games of Orvan at Amateur against gtp-rhino level 1, one with each
# colour, under orvan-referee. Exits 77 (skipped) when gtp-rhino is missing.
#   tests/cli/gtp_match.sh REFEREE ENGINE
set -euo pipefail
referee=$1
engine=$2
rhino=$(command -v gtp-rhino || echo /usr/games/gtp-rhino)
if [ ! -x "$rhino" ]; then
  echo "gtp-rhino not installed (Debian package grhino): skipped"
  exit 77
fi
orvan="$engine gtp --level Amateur"
echo "== Orvan (Amateur) black, gtp-rhino level 1 white"
"$referee" --black "$orvan" --white "$rhino -l 1"
echo "== gtp-rhino level 1 black, Orvan (Amateur) white"
"$referee" --black "$rhino -l 1" --white "$orvan"
