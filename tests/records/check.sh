#!/usr/bin/env bash
# A committed record read by `orvan-engine record`, compared with the output
# committed beside it (NAME.expected): the game read by default, every game by
# its number when there are several, and the default game as Orvan writes it
# (its date left out).
#   tests/records/check.sh ORVAN_ENGINE RECORD [--update]
set -uo pipefail
engine=$1
record=$2
expected=${record%.*}.expected

run() {
    "$engine" record "$@" <"$record"
    echo "status $?"
}

report() {
    local first games
    first=$(run)
    echo "$first"
    games=$(sed -n 's/^games \([0-9]*\)$/\1/p' <<<"$first")
    if [ "${games:-1}" -gt 1 ]; then
        for ((n = 1; n <= games; n++)); do
            echo "--game $n"
            run --game "$n"
        done
    fi
    echo "--write ggf"
    run --write ggf | sed 's/DT\[[^]]*\]/DT[-]/'
}

if [ "${3:-}" = "--update" ]; then
    report >"$expected"
    exit 0
fi
diff -u "$expected" <(report)
