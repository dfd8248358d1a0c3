#!/usr/bin/env bash
# Installs what is missing, checks the code style, then builds and runs every
# test twice: a release build, and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer. The release build's window tests run a second
# time under Xvfb with openbox, a real window manager.
# The release build is also installed and packaged, and both are checked.
# Finally runs each fuzz target briefly when scripts/fuzz.sh exists.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen

echo "== code style"
scripts/format.sh --check

echo "== release build"
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j2
echo "== window tests under Xvfb with a window manager"
scripts/window-tests-wm.sh build
scripts/check-install.sh build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVAN_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j2

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  scripts/fuzz.sh
fi
