#!/usr/bin/env bash
# Installs what is missing, builds, checks the shipped assets, runs every test (the
# end-to-end driver checks of tests/e2e among them) and each libFuzzer target of fuzz/
# for a few seconds (scripts/fuzz.sh; longer runs by hand).
#
# SANITIZE=1 adds a second build under AddressSanitizer + UndefinedBehaviorSanitizer
# and runs the unit tests in it. It doubles the time (about an hour of CPU), so CI,
# which must finish within 30 minutes on two cores, leaves it out; run it before
# landing a change to memory handling. The end-to-end scripts stay out of it: their
# weapon reloads run on the wall clock, and a sanitized game is too slow for them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$root/scripts/install-deps.sh"

echo "== build"
"$root/scripts/build.sh" "$root/build"
echo "== shipped assets"
"$root/build/anvilarc" validate-assets
echo "== tests"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure
echo "== fuzz targets, a few seconds each"
"$root/scripts/fuzz.sh" 5 "$root/build-fuzz"

if [ "${SANITIZE:-0}" = 1 ]; then
  echo "== sanitizer build"
  "$root/scripts/build.sh" "$root/build-asan" -DGAME_SANITIZE=ON -DGAME_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  echo "== sanitizer tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure -E '^e2e_'
fi
