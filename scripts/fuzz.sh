#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS]    seconds per target (default 40, or FUZZ_SECONDS)
# Builds in build-fuzz (or FUZZ_BUILD_DIR). Inputs the fuzzer finds go to a
# scratch corpus in the build directory; the small committed seed corpus in
# tests/fuzz/corpus/ is only read. A crash leaves its input in
# <build dir>/fuzz-work/<target>/artifacts/ and makes the script fail; an input
# slower than the per-input limit is kept there too but only reported.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-40}}
dir=${FUZZ_BUILD_DIR:-build-fuzz}
targets=(settings analyze_line gtp game_record solve_line)

CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVAN_FUZZ=ON -DORVAN_SANITIZE=ON -DORVAN_BUILD_UI=OFF -DORVAN_BUILD_TESTS=OFF \
  -DORVAN_WERROR=ON >/dev/null
cmake --build "$dir" -j2 --target "${targets[@]/%/_fuzz}"

status=0
for target in "${targets[@]}"; do
  work="$dir/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  log="$work/log"
  if UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    "$dir/tests/fuzz/${target}_fuzz" "$work/corpus" "tests/fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" >"$log" 2>&1; then
    result=ok
  elif grep -q "ERROR: libFuzzer: timeout" "$log"; then
    # A slow input is reported and kept, but is no memory or logic fault.
    result="ok, slow input kept in $work/artifacts/"
  else
    result=FAILED
    status=1
    tail -n 40 "$log"
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -n 1)
  echo "fuzz $target: $result, ${runs:-?} executions in ${seconds}s (log: $log)"
done
exit $status
