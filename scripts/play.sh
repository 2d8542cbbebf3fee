#!/usr/bin/env bash
# Installs what is missing, builds the game (in build/, as the tests do, so each
# reuses what the other compiled) and starts it in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
TARGET=anvilarc "$root/scripts/build.sh" "$root/build"
exec "$root/build/anvilarc" "$@"
