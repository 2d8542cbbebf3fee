#!/usr/bin/env bash
# End-to-end checks of the two-players battle through the headless driver: two fingers
# drag at the same moment on the two halves and both throws fly; the keyboard plays
# the second fighter while the mouse plays the first; two bots play a battle to its
# end (lives, rounds, the winner, the report).
# Usage: tests/e2e/two_players.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

# The fighters and the thrown weapons of a dump, for the checks below.
read_throws='
import json, sys
def fighters(d):
    return {f["Source"]: f for f in d["Battle"]["Fighters"]}
def flying(d):
    return {o["Source"]: o for o in d["Battle"]["ThrowObjects"] if o["Status"] == "Active"}
'

# --- two fingers at once, one on each half (the Blacksmiths: anvils, spears, stones)
two_fingers_at_once() {
  local d="$work/fingers"
  mkdir -p "$d"
  cat >"$d/script.txt" <<EOF
wait 40
mode two-players 2
wait 300
finger 1 down 400 300
finger 2 down 1160 300
wait 1
finger 1 move 300 380
finger 2 move 1260 380
wait 30
dump $d/held.json
finger 1 up
finger 2 up
wait 2
dump $d/flying.json
wait 10
dump $d/later.json
EOF
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<PY
$read_throws
d = sys.argv[1]
held, fly, later = (json.load(open(f"{d}/{n}.json")) for n in ("held", "flying", "later"))
assert held["TwoPlayersBattle"]["BattleStarted"], "the drags come after the countdown"
for who, f in fighters(held).items():
    assert f["Force"] > 0 and f["Angle"] > 0, (who, f)  # both charge, both aim up
for who, f in fighters(fly).items():
    assert f["ThrowsCount"] == 1, (who, f)
a, b = flying(fly), flying(later)
assert set(a) == {"Player1", "Player2"}, fly["Battle"]["ThrowObjects"]
assert b["Player1"]["X"] > a["Player1"]["X"], "player one's weapon flies right"
assert b["Player2"]["X"] < a["Player2"]["X"], "player two's weapon flies left"
PY
}
check "two fingers drag at the same moment on the two halves and both throws fly" two_fingers_at_once

# --- the mouse plays the first fighter, the keyboard the second
mouse_and_keys() {
  local d="$work/keys"
  mkdir -p "$d"
  cat >"$d/script.txt" <<EOF
wait 40
mode two-players 2
wait 300
down 400 300
key-down space
wait 1
move 300 380
wait 30
up
key-up space
wait 3
dump $d/flying.json
EOF
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<PY
$read_throws
fly = json.load(open(f"{sys.argv[1]}/flying.json"))
assert set(flying(fly)) == {"Player1", "Player2"}, fly["Battle"]["ThrowObjects"]
assert all(f["ThrowsCount"] == 1 for f in fighters(fly).values()), fighters(fly)
PY
}
check "the mouse plays the first fighter while the keyboard plays the second" mouse_and_keys

# --- two bots play a battle to its end (the Stone Age: three lives each)
bots_play_to_the_end() {
  local d="$work/bots"
  mkdir -p "$d"
  printf 'wait 40\nmode two-players 0\nwait 10\ndump %s/countdown.json\nwait 300\ndump %s/fight.json\nwait 12000\ndump %s/end.json\n' \
    "$d" "$d" "$d" >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" --bot --bot2 >"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
c, f, e = (json.load(open(f"{d}/{n}.json")) for n in ("countdown", "fight", "end"))
cd = c["TwoPlayersBattle"]
assert c["State"] == "TwoPlayersBattle" and cd["Scenario"] == "StoneAge", (c["State"], cd)
assert cd["PlayerFirstLivesCount"] == 3 and cd["PlayerSecondLivesCount"] == 3, cd
assert not cd["BattleStarted"] and cd["StartTimerText"].endswith(">Round 1"), cd
assert f["TwoPlayersBattle"]["BattleStarted"], "the fight follows the countdown"
r = e["TwoPlayersBattle"]
assert e["State"] == "PvPBattleEnd" and r["BattleEnded"], (e["State"], r)
lives = {"Player1": r["PlayerFirstLivesCount"], "Player2": r["PlayerSecondLivesCount"]}
loser = "Player2" if r["Winner"] == "Player1" else "Player1"
assert lives[loser] == 0 and lives[r["Winner"]] > 0, r
assert r["RoundsEnded"] == (3 - lives[r["Winner"]]) + 2, r  # every fall but the last starts a round
assert all(x["ThrowsCount"] > 0 for x in e["Battle"]["Fighters"]), "both bots threw"
events = [json.loads(l) for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
fin = [x["parameters"] for x in events if x["name"] == "levelfinish"]
assert len(fin) == 1, fin
assert list(fin[0]) == ["level_number", "level_name", "level_count", "game_mode", "level_diff", "level_random",
                        "level_type", "result", "time", "progress"], list(fin[0])
assert fin[0]["game_mode"] == "TwoPlayers" and fin[0]["result"] == "win" and fin[0]["level_number"] == "1", fin[0]
assert isinstance(fin[0]["level_count"], int) and isinstance(fin[0]["time"], float) and fin[0]["time"] > 10, fin[0]
PY
}
check "two bots play a two-players battle to its end" bots_play_to_the_end

finish "two players: "
