#!/usr/bin/env bash
# Faults the game survives, end to end through the headless driver: outputs that
# cannot be written, data that cannot start the game, a second game on one folder,
# stop signals, sprites that take too long, a read-only folder, a damaged store and
# saved values at their limits. docs/faults.md lists them.
# Usage: tests/e2e/faults.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"
assets="$(cd "$(dirname "$0")/../.." && pwd)/assets"

# run DIR ARGS...: a headless run on data folder DIR; its stderr goes to DIR.err.
run() {
  local d="$1"; shift
  "$game" --headless --data-dir "$d" "$@" 2>"$d.err"
}

# expect_rc WANT COMMAND...: the command's exit code is WANT.
expect_rc() {
  local want="$1"; shift
  "$@"; local rc=$?
  [ "$rc" -eq "$want" ] || { echo "exit code $rc, wanted $want"; return 1; }
}

# json FILE EXPRESSION: a Python assertion over the JSON document j.
json() {
  python3 - "$1" "$2" <<'PY'
import json, sys
j = json.load(open(sys.argv[1]))
assert eval(sys.argv[2]), (sys.argv[2], j)
PY
}

# prefs_value DIR KEY: the protected entry's value, as prefs dump shows it.
prefs_value() {
  "$game" prefs dump --data-dir "$1" | python3 -c "
import json, sys
print(next((e['value'] for e in json.load(sys.stdin) if e['key'] == '$2' and e['variant'] == 'protected'), 'missing'))"
}

# copy_assets DIR: a copy of the shipped assets to break on purpose (sounds linked).
copy_assets() {
  mkdir -p "$1"
  for f in "$assets"/*; do
    if [ "$(basename "$f")" = sounds ]; then ln -s "$f" "$1/sounds"; else cp -r "$f" "$1/"; fi
  done
}

# wait_for_line FILE TEXT: up to a minute for a log line (the game got that far).
wait_for_line() {
  for _ in $(seq 600); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  echo "no '$2' in $1"; return 1
}

# --- outputs that cannot be written exit 1 (a line of the script: 3)
for output in screenshot dump-state; do
  full_disk() {
    local d="$work/full_$1"
    expect_rc 1 run "$d" --frames 2 "--$1" /dev/full || return 1
    grep -q "/dev/full" "$d.err" && grep -q -i "no space left" "$d.err"
  }
  check "--$output to a full disk exits 1" full_disk "$output"
done

script_screenshot_full_disk() {
  local d="$work/full_script"
  printf 'wait 2\nscreenshot /dev/full\n' >"$work/full.txt"
  expect_rc 3 run "$d" --script "$work/full.txt" && grep -q "script line 2: screenshot: cannot write /dev/full" "$d.err"
}
check "a script's screenshot to a full disk fails its line (exit 3)" script_screenshot_full_disk

analytics_full_disk() {
  local d="$work/full_analytics"
  mkdir -p "$d" && ln -s /dev/full "$d/analytics.jsonl"
  expect_rc 1 run "$d" --frames 2 && grep -q "analytics: $d/analytics.jsonl: cannot write an event" "$d.err"
}
check "analytics records to a full disk exit 1" analytics_full_disk

# --- data the game cannot start with
config_of_the_wrong_shape() {
  local d="$work/shape" a="$work/shape_assets"
  copy_assets "$a" && echo '[1, 2, 3]' >"$a/config/PlayerConfig.json"
  GAME_ASSETS="$a" expect_rc 1 run "$d" --frames 2 --dump-state "$work/shape.json" || return 1
  grep -q "start-up stopped" "$d.err" && [ ! -e "$work/shape.json" ]
}
check "a configuration asset of the wrong shape stops the start-up with exit 1" config_of_the_wrong_shape

unknown_scene() {
  local name
  for name in nowhere sandbox:Teapot; do
    "$game" --headless --data-dir "$work/scene" --scene "$name" 2>"$work/scene.err"
    [ $? -eq 2 ] || { echo "--scene $name: exit code not 2"; return 1; }
    grep -q "no scene '$name'" "$work/scene.err" || return 1
  done
  [ ! -e "$work/scene" ]  # refused before anything started
}
check "--scene with an unknown name exits 2 and says so" unknown_scene

# --- one game per data folder; a stop signal saves and ends the run
second_game_and_stop_signals() {
  local d sig want
  for sig in TERM INT; do
    d="$work/two_$sig"  # each a fresh install with a cloud folder of its own
    printf 'wait 1000000\n' >"$work/long.txt"
    "$game" --headless --data-dir "$d" --script "$work/long.txt" 2>"$d.err" &
    local first=$!
    wait_for_line "$d/game.log" "audio: device open" || { kill -KILL $first; return 1; }
    "$game" prefs dump --data-dir "$d" >"$work/before.json" || return 1
    [ "$(prefs_value "$d" gold_)" = missing ] || { echo "saved before the quit"; kill -KILL $first; return 1; }
    expect_rc 1 "$game" --headless --data-dir "$d" --frames 2 2>"$work/second.err" || { kill -KILL $first; return 1; }
    grep -q "another game is running on $d" "$work/second.err" || { kill -KILL $first; return 1; }
    "$game" prefs dump --data-dir "$d" >"$work/after.json"
    cmp -s "$work/before.json" "$work/after.json" || { echo "the second game touched the store"; kill -KILL $first; return 1; }
    kill -s "$sig" $first
    wait $first; local rc=$?
    want=$([ "$sig" = TERM ] && echo 143 || echo 130)
    [ "$rc" -eq "$want" ] || { echo "SIG$sig: exit code $rc, wanted $want"; return 1; }
    [ "$(prefs_value "$d" gold_)" = 0 ] || { echo "SIG$sig: the quit handler did not save"; return 1; }
  done
}
check "a second game on a folder exits 1 untouched; SIGTERM and SIGINT save and end the run" second_game_and_stop_signals

# --- sprites that take too long: the frame goes on with placeholders, and a stop
# signal in the middle of the wait still saves at once. Each backdrop here would take
# the rasterizer minutes. (Headless frames draw only when a screenshot looks at one.)
heavy_backdrops() {
  local a="$1" f
  copy_assets "$a"
  python3 - "$a/sprites/backdrops" <<'PY' || return 1
import pathlib, sys
shapes = []
for i in range(20000):
    points = " ".join(f"L{(k * 37 + i) % 100} {(k * 53 + i * 7) % 100}" for k in range(40))
    shapes.append(f'<path fill="#{"ff0000" if i % 2 else "00ff00"}" fill-opacity="0.5" d="M0 0 {points} Z"/>')
svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 100 100">'
       + "".join(shapes) + "</svg>")
for name in ("castle", "desert", "meadow", "night", "winter"):
    (pathlib.Path(sys.argv[1]) / f"{name}.svg").write_text(svg)
PY
}

slow_sprites() {
  local d="$work/slow" a="$work/slow_assets"
  heavy_backdrops "$a" || return 1
  GAME_ASSETS="$a" expect_rc 0 timeout 200 "$game" --headless --seed 7 --data-dir "$d" --frames 5 \
    --screenshot "$work/slow.png" 2>"$d.err" || return 1
  [ "$(grep -c "backdrops/.*\.svg: not ready after 10 s; drawn as a placeholder" "$d.err")" -eq 1 ] &&
    python3 -c "import sys; assert open(sys.argv[1], 'rb').read(8) == b'\x89PNG\r\n\x1a\n'" "$work/slow.png"
}
check "a sprite that takes too long is logged once and drawn as a placeholder; the frame goes on" slow_sprites

stop_while_waiting_for_sprites() {
  local d="$work/slow_stop" a="$work/slow_assets"
  [ -d "$a" ] || heavy_backdrops "$a" || return 1
  printf 'wait 2\nscreenshot %s\nwait 1000000\n' "$work/stop.png" >"$work/stop.txt"
  GAME_ASSETS="$a" timeout 60 "$game" --headless --seed 7 --data-dir "$d" --script "$work/stop.txt" 2>"$d.err" &
  local pid=$!
  wait_for_line "$d/game.log" "audio: device open" || { kill -KILL $pid; return 1; }
  sleep 1  # into the screenshot's wait for the backdrop
  kill -TERM $pid
  wait $pid; local rc=$?
  [ "$rc" -eq 143 ] || { echo "exit code $rc, wanted 143 (124: the stop waited for the sprites)"; return 1; }
  grep -q "not waited for, the run is stopping" "$d.err" || { echo "the signal came outside the wait"; grep -v INFO "$d.err"; return 1; }
  [ "$(prefs_value "$d" gold_)" = 0 ] || { echo "no save"; return 1; }
}
check "SIGTERM while a frame waits for sprites saves and ends the run" stop_while_waiting_for_sprites

# --- a read-only folder gives the saved profile, read-only
read_only_folder() {
  local d="$work/ro"
  expect_rc 0 run "$d" --frames 2 || return 1
  "$game" prefs set --data-dir "$d" --protected gold_ int 321 || return 1
  local ro=()
  if [ "$(id -u)" -eq 0 ]; then
    # root writes anywhere: a read-only bind mount of the folder, private to this run
    unshare -m true 2>/dev/null || { echo "skipped: no mount namespace for root here"; return 0; }
    ro=(unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && exec "$@"' "$d")
  else
    chmod -R a-w "$d"
  fi
  "${ro[@]}" "$game" --headless --data-dir "$d" --frames 2 --dump-state "$work/ro.json" 2>"$d.err"
  local rc=$?
  chmod -R u+w "$d" 2>/dev/null
  [ "$rc" -eq 1 ] || { echo "exit code $rc, wanted 1 (the analytics record cannot be written)"; return 1; }
  grep -q "cannot be written; the saved progress is used read-only" "$d.err" &&
    json "$work/ro.json" 'j["Progress"]["Gold"] == 321'
}
check "a read-only data folder plays the saved profile read-only" read_only_folder

# --- a damaged store comes back from the copy of the last clean start
damaged_store_restored() {
  local d="$work/damaged"
  expect_rc 0 run "$d" --frames 2 || return 1
  "$game" prefs set --data-dir "$d" --protected gold_ int 100 || return 1
  expect_rc 0 run "$d" --frames 2 || return 1       # a clean start: its copy holds 100
  "$game" prefs set --data-dir "$d" --protected gold_ int 500 || return 1  # progress after it
  python3 - "$d/prefs.db" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    f.write(b"X" * 16)  # the header is gone
PY
  expect_rc 0 run "$d" --frames 2 --dump-state "$work/damaged.json" || return 1
  grep -q "restored $d/prefs.db from its last good copy" "$d.err" &&
    json "$work/damaged.json" 'j["Progress"]["Gold"] == 100' &&
    ls "$d" | grep -q '^prefs.db.corrupt-'
}
check "a damaged store comes back with the progress of the last clean start" damaged_store_restored

# --- saved values at their limits
weapon_at_the_top_level() {
  local d="$work/top_weapon"
  "$game" prefs set --data-dir "$d" --protected Anvil_level_thr int 2147483647 || return 1
  printf 'wait 600\ndump %s\n' "$work/top_weapon.json" >"$work/top_weapon.txt"
  expect_rc 0 run "$d" --seed 7 --scene sandbox:Anvil --bot --script "$work/top_weapon.txt" || return 1
  grep -q "'Anvil_level_thr' holds 2147483647" "$d.err" &&
    json "$work/top_weapon.json" 'j["Battle"]["Fighters"][0]["ThrowsCount"] >= 2'
}
check "a weapon saved at the top level is read at its cap and keeps throwing" weapon_at_the_top_level

finish "faults: "
