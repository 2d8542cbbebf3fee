#!/usr/bin/env bash
# End-to-end checks of the game binary through the headless driver.
# Usage: tests/e2e/run.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

# --- three starts of a fresh install, each ending with quit
sessions_and_first_start() {
  local d="$work/three"
  printf 'wait 5\nquit\n' >"$work/quit.txt"
  for _ in 1 2 3; do "$game" --headless --data-dir "$d" --script "$work/quit.txt" || return 1; done
  "$game" prefs dump --data-dir "$d" >"$work/dump.json" || return 1
  python3 - "$work/dump.json" "$d/analytics.jsonl" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))
s = [e for e in entries if e["key"] == "Sessions" and e["variant"] == "protected"]
assert len(s) == 1 and s[0]["kind"] == "int" and s[0]["value"] == 2, s
lines = [json.loads(l) for l in open(sys.argv[2]) if l.strip()]
firsts = [l for l in lines if l["name"] == "first_game_start"]
assert len(firsts) == 1, lines
assert firsts[0]["parameters"] == {} and firsts[0]["time"].endswith("Z"), firsts[0]
PY
}
check "three starts leave Sessions at 2 and one first_game_start" sessions_and_first_start

# --- protected entries never appear in clear text in the store's files
protected_not_in_clear() {
  local d="$work/three"
  "$game" prefs set --data-dir "$d" --protected "secret_key_name" text "secret value text" || return 1
  ! cat "$d"/prefs.db* | grep -a -q -e "Sessions" -e "secret_key_name" -e "secret value text"
}
check "protected keys and values are not in clear text" protected_not_in_clear

# --- a screenshot of a rendered frame
screenshot_png() {
  local d="$work/shot"
  "$game" --headless --data-dir "$d" --frames 60 --screenshot "$work/out.png" --dump-state "$work/state.json" || return 1
  python3 - "$work/out.png" "$work/state.json" <<'PY'
import json, struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (1560, 720), (w, h)
state = json.load(open(sys.argv[2]))
assert state["Mode"] == "MainMenu" and state["State"] == "MainMenu", state
assert state["Frame"]["frameCount"] == 60, state
PY
}
check "--frames 60 --screenshot writes a 1560x720 PNG and a state dump" screenshot_png

# --- the driver's clock: set by --clock, moved by frames and by 'clock +S'
driver_clock() {
  local d="$work/clock"
  printf 'wait 60\nclock +3600\ndump %s\nquit\n' "$work/clock.json" >"$work/clock.txt"
  "$game" --headless --data-dir "$d" --clock 2026-03-01T10:00:00Z --script "$work/clock.txt" || return 1
  python3 - "$work/clock.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
utc = s["TimeService"]["UtcNow"]
assert utc.startswith("2026-03-01T11:00:01"), utc
PY
}
check "--clock and 'clock +3600' move the game's now" driver_clock

# --- a bad script line stops the run with its number
bad_script_line() {
  printf 'wait 1\nfly 3 4\n' >"$work/bad.txt"
  "$game" --headless --data-dir "$work/bad" --script "$work/bad.txt" 2>"$work/err.txt"
  local rc=$?
  [ "$rc" -ne 0 ] && grep -q "line 2: unknown command 'fly'" "$work/err.txt"
}
check "a bad script line fails with its line number" bad_script_line

# --- prefs set validates its value
prefs_set_rejects_bad_values() {
  "$game" prefs set --data-dir "$work/p" k int twelve 2>/dev/null && return 1
  "$game" prefs set --data-dir "$work/p" k date yesterday 2>/dev/null && return 1
  "$game" prefs set --data-dir "$work/p" k int 12 || return 1
  "$game" prefs dump --data-dir "$work/p" | grep -q '"value": 12'
}
check "prefs set rejects bad values and stores good ones" prefs_set_rejects_bad_values

finish "e2e: "
