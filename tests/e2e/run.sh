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
  tutorial_done "$d" || return 1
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

# --- the rules never depend on drawing: a seeded battle with the bot leaves the same
# dumps, store and reports whether every frame is drawn or only the one a screenshot
# line looks at
drawing_changes_nothing() {
  local kind
  for kind in drawn undrawn; do
    local d="$work/draw_$kind"
    mkdir -p "$d"
    printf 'wait 60\nmode campaign 0\nwait 400\nscreenshot %s/mid.png\nwait 500\ndump %s/end.json\n' "$d" "$d" >"$d/script.txt"
    local every=""
    [ "$kind" = drawn ] && every="--draw-every-frame"
    "$game" --headless --seed 3 --size 780x360 --clock 2027-01-01T10:00:00 --bot $every --data-dir "$d/data" \
      --script "$d/script.txt" >"$d/run.log" 2>&1 || { tail -5 "$d/run.log"; return 1; }
    "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json" || return 1
  done
  cmp "$work/draw_drawn/end.json" "$work/draw_undrawn/end.json" || return 1
  cmp "$work/draw_drawn/prefs.json" "$work/draw_undrawn/prefs.json" || return 1
  cmp "$work/draw_drawn/data/analytics.jsonl" "$work/draw_undrawn/data/analytics.jsonl" || return 1
  python3 - "$work/draw_undrawn/end.json" "$work/draw_undrawn/mid.png" <<'PY'
import json, struct, sys
end = json.load(open(sys.argv[1]))
assert end["Mode"] == "Campaign" and end["Battle"]["Fighters"][0]["ThrowsCount"] > 0, end.get("Battle")
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (780, 360)
assert len(png) > 50000, "the screenshot line drew the battle, not a blank frame"
PY
}
check "a seeded battle plays the same drawn or undrawn, and a screenshot line draws its frame" drawing_changes_nothing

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
