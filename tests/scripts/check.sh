#!/bin/sh
# Runs a command script through `orvan-engine script` and compares the output
# with the expected lines next to it. A line "# args: ..." in the script gives
# the tool's options.
#   tests/scripts/check.sh ENGINE SCRIPT           compare
#   tests/scripts/check.sh ENGINE SCRIPT --update  write the expected lines
set -eu
engine=$1
script=$2
expected=${script%.script}.expected
args=$(sed -n 's/^# args: //p' "$script")
if [ "${3:-}" = "--update" ]; then
  "$engine" script $args < "$script" > "$expected"
else
  "$engine" script $args < "$script" | diff -u "$expected" -
fi
