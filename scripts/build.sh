#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh [BUILD_DIR] [extra cmake args...]
# TARGET=name builds that target only.
#
# Every tree starts from one configuration (Release, tests and benchmarks on), so the
# game's own objects are the same whichever script built them last: play.sh after
# test.sh, or the other way round, recompiles nothing of the game. Extra arguments
# come after and win (the sanitizer tree's build type and options).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
shift || true
jobs="${JOBS:-$(nproc)}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=ON -DGAME_BENCH=ON "$@" >/dev/null
cmake --build "$dir" -j "$jobs" ${TARGET:+--target "$TARGET"}
