#!/usr/bin/env bash
# The command-line conventions of both programs: what goes to stdout and
# stderr, and the exit status.
#   tests/cli/command_line_test.sh VERSION ORVAN_ENGINE [ORVAN]
set -uo pipefail
version=${1//./\\.}
engine=$2
window=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config
failures=0

# expect STATUS STDOUT_PATTERN STDERR_PATTERN -- COMMAND...
# A pattern is an extended regular expression; "-" means the stream is empty,
# "*" that anything goes.
expect() {
    local status=$1 out_pattern=$2 err_pattern=$3
    shift 4
    "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    local got=$?
    local problem=""
    [ "$got" -eq "$status" ] || problem+=" status $got, not $status;"
    for stream in out err; do
        local pattern
        [ $stream = out ] && pattern=$out_pattern || pattern=$err_pattern
        if [ "$pattern" = "*" ]; then
            continue
        elif [ "$pattern" = "-" ]; then
            [ -s "$scratch/$stream" ] && problem+=" std$stream not empty;"
        elif ! grep -Eq -- "$pattern" "$scratch/$stream"; then
            problem+=" std$stream lacks /$pattern/;"
        fi
    done
    if [ -n "$problem" ]; then
        echo "FAIL: ${*#"$engine"}:$problem"
        sed 's/^/  out: /' "$scratch/out" | head -5
        sed 's/^/  err: /' "$scratch/err" | head -5
        failures=$((failures + 1))
    fi
}

usage='^usage: orvan-engine perft DEPTH'
expect 0 "^orvan-engine $version\$" - -- "$engine" --version
for help in --help -h help; do
    expect 0 "$usage" - -- "$engine" $help
    expect 0 '^  bench \[fast \| positions \[fast\] \| time \| gtp\]' - -- "$engine" $help
done
expect 0 '^usage: orvan-engine play level=L seed=S \[switch\] \[record\]$' - -- "$engine" help play
expect 0 '^usage: orvan-engine analyze$' - -- "$engine" help analyze
for wrong in "" "--bogus" "-x" "bogus" "help bogus" "help perft play" "--version 1" \
             "--help perft" "perft" "perft x" "perft 21" "play level=3 seed=1" "bench slow" \
             "bench positions slow" "bench time 1" "bench fast time" \
             "gtp foo bar" "gtp --level 3" "script --level x" "script --level" \
             "gtp --level=3" "gtp --level=" "gtp --level=4 5" "script --level=x" "script --level=" \
             "script --level=4 5" "script --levels=4" \
             "record --game 0" "record --game x" "record --game" "record --write png" \
             "record --game 1 --game 2" "record a.ggf b.ggf" "record --file" "levels 4"; do
    expect 2 - "$usage" -- "$engine" $wrong
done
expect 0 '^12$' - -- "$engine" perft 2
expect 0 '^usage: orvan-engine record \[--game N\] \[--write ggf\|transcript\|pgn\] \[FILE\]$' - -- "$engine" help record
# A refused record is an answer, not a usage error; a file that is not there is a failure.
expect 1 '^error The game record is empty$' - -- "$engine" record --game 2 --write ggf
expect 1 - 'cannot read' -- "$engine" record "$scratch/missing.pgn"
printf 'f5d6c3 Tiger\nf5f6e6f4\n' >"$scratch/lines.txt"
expect 0 '^turns X:f5 O:f6 X:e6 O:f4$' - -- "$engine" record --game 2 "$scratch/lines.txt"
expect 0 '^\{Tiger\} 1\. f5 d6 2\. c3 \*$' - -- "$engine" record --write pgn "$scratch/lines.txt"
# Any integer may stand in the settings file; one it cannot read means the default level.
expect 0 '^startup .* level=4 ' - -- "$engine" script --level 99999999999
expect 0 '^startup .* level=7 ' - -- "$engine" script --level +7
expect 0 '^startup .* level=6 ' - -- "$engine" script --level=6
# With no input the engine answers nothing and ends.
expect 0 - - -- "$engine" gtp --level=expert
expect 0 - - -- "$engine" gtp --level=7

if [ -n "$window" ]; then
    # --help and --version must not need a display: with no display and the
    # X11 platform, building the application would fail.
    noscreen=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
    expect 0 "^orvan $version\$" - -- "${noscreen[@]}" "$window" --version
    expect 0 "^orvan $version\$" - -- "${noscreen[@]}" "$window" -v
    expect 0 '--version' - -- "${noscreen[@]}" "$window" --help
    expect 0 '^Usage: ' - -- "${noscreen[@]}" "$window" -h
    # Among Qt's own options too.
    expect 0 "^orvan $version\$" - -- "${noscreen[@]}" "$window" -platform offscreen --version
    offscreen=(env QT_QPA_PLATFORM=offscreen)
    expect 2 - "Unknown option 'bogus'" -- "${offscreen[@]}" "$window" --bogus
    expect 2 - "Unknown option 'bogus'" -- "${offscreen[@]}" "$window" -platform offscreen --bogus
    expect 2 - "Unexpected argument 'two'" -- "${offscreen[@]}" "$window" one two
    # A plain start, with or without Qt's options, opens the window and keeps
    # running until it is closed: here until timeout stops it (status 124).
    expect 124 - '*' -- timeout 3 "${offscreen[@]}" "$window"
    expect 124 - '*' -- timeout 3 "$window" -platform offscreen
    # A game record to open: the game starts whether the file is good or not
    # (a bad one waits in its message box).
    printf 'f5d6c3\n' >"$scratch/game.txt"
    expect 124 - '*' -- timeout 3 "${offscreen[@]}" "$window" "$scratch/game.txt"
    expect 124 - '*' -- timeout 3 "${offscreen[@]}" "$window" "$scratch/missing.ggf"
fi

[ "$failures" -eq 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
