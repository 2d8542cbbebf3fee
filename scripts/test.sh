#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a normal build and
# once under AddressSanitizer + UndefinedBehaviorSanitizer; then checks the shipped
# assets. The end-to-end driver checks (tests/e2e) run as part of the test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$root/scripts/install-deps.sh"

echo "== build"
"$root/scripts/build.sh" "$root/build" -DGAME_BENCH=ON
echo "== shipped assets"
"$root/build/anvilarc" validate-assets
echo "== tests"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

echo "== sanitizer build"
"$root/scripts/build.sh" "$root/build-asan" -DGAME_SANITIZE=ON -DGAME_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure
