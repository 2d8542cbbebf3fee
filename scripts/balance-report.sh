#!/usr/bin/env bash
# Regenerates docs/balance/: the balance run the campaign's tuning (tools/confgen/campaign.py)
# is checked against. Builds the game, then plays every campaign level at three bot skills
# eight times each, the careers, infinity, the PvP leagues and the two-players scenarios,
# and writes battles.csv, careers.csv and report.html there.
# Usage: scripts/balance-report.sh [extra balance options...]   (JOBS=N: build jobs; BALANCE_JOBS=N: battles at once, 0 one per core)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
TARGET=anvilarc "$root/scripts/build.sh" "$root/build"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/build/anvilarc" balance --levels 0-59 --skills 0.3,0.6,1 \
  --runs 8 --jobs "${BALANCE_JOBS:-0}" --out "$root/docs/balance" "$@"
