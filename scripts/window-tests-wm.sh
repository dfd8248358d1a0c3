#!/usr/bin/env bash
# Runs the window tests under Xvfb with a real window manager (openbox), as
# a person's desktop has one: resizes, maximizing and activation then come
# from the window manager, which the offscreen platform does not have.
#   scripts/window-tests-wm.sh [BUILD_DIR]
# Without xvfb-run or openbox (scripts/install-deps.sh test installs both),
# or when the virtual display or the window manager does not start, it says
# so and skips (exit 0); a failing test fails it. Nothing can hang: each step
# has a time limit.
set -euo pipefail
build=${1:-build}
tests=(orvan_window_tests orvan_view_window_tests orvan_game_records_window_tests
  orvan_review_window_tests)

for tool in xvfb-run openbox timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "window tests under a window manager: skipped ($tool is not installed)"
    exit 0
  fi
done
for t in "${tests[@]}"; do
  [ -x "$build/tests/ui/$t" ] || { echo "no $build/tests/ui/$t: build it first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Inside the virtual display: start openbox, wait until it has started (it
# runs its --startup command then), run each test, stop openbox.
cat > "$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -uo pipefail
work=$1
shift
touch "$work/started"
openbox --startup "touch $work/ready" >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  [ -e "$work/ready" ] && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.1
done
if [ ! -e "$work/ready" ]; then
  kill "$wm" 2>/dev/null
  exit 77
fi
status=0
for test in "$@"; do
  echo "== $(basename "$test") under openbox"
  QT_QPA_PLATFORM=xcb timeout --kill-after=10 600 "$test" || status=1
done
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
INSIDE
chmod +x "$work/inside.sh"

paths=()
for t in "${tests[@]}"; do paths+=("$(cd "$build/tests/ui" && pwd)/$t"); done
set +e
timeout --kill-after=10 1800 xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$work/inside.sh" "$work" "${paths[@]}"
status=$?
set -e
if [ ! -e "$work/started" ]; then
  echo "window tests under a window manager: skipped (the virtual display did not start)"
  exit 0
fi
case $status in
  0) echo "window tests under a window manager: passed" ;;
  77) echo "window tests under a window manager: skipped (openbox did not start)"; status=0 ;;
  *) echo "window tests under a window manager: FAILED (status $status)"; status=1 ;;
esac
exit $status
