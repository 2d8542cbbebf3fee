#!/usr/bin/env bash
# End-to-end checks of the two-players battle through the headless driver: two fingers
# drag at the same moment on the two halves and both throws fly; the keyboard plays
# the second fighter while the mouse plays the first; two bots play a battle to its
# end (lives, rounds, the winner, the report); the two-players menu by taps, keys and
# pad; every text of the two-players screens fits in every language. The menu is
# reached as a player back from a battle reaches it (`mode two-players`, then
# `mode main-menu`).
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
# The win panel names the winner; the defeat panel stays hidden (no one lost to the game).
panels = {v["Path"]: v["Facts"] for v in e["Screens"]["Views"] if v["View"] == "BattleEndPanel"}
assert list(panels) == ["Canvas/BattleEndPanelWin"], list(panels)
won = panels["Canvas/BattleEndPanelWin"]
assert won["State"] == "TwoPlayers", won
number = r["Winner"][-1]  # "Player1" -> "1"
assert won["Winner"].endswith(f"Player {number}</color> wins!"), won["Winner"]
assert won["ExpTitle"] == "" and won["RewardLine"] == "", "nothing is paid in this mode"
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

to_menu='wait 40\nmode two-players 0\nwait 10\nmode main-menu\nwait 60\n'
rows="Canvas/TwoPlayersMenuView/SafeArea/Right/List/Viewport/Content"
left="Canvas/TwoPlayersMenuView/SafeArea/Left"
read_menu='
import json, sys
def menu(dump):
    return next(v for v in dump["Screens"]["Views"] if v["View"] == "TwoPlayersMenuView")
'

# --- by taps: a scenario picked, another picked instead, the fight, back
menu_by_taps() {
  local d="$work/menu_taps"
  mkdir -p "$d"
  printf "${to_menu}dump $d/menu.json\ntap-ui $rows/Scenario2/Tile\nwait 5\ndump $d/picked.json\ntap-ui $rows/Scenario5/Tile\nwait 5\ndump $d/again.json\ntap-ui $left/GoBattle\nwait 10\ndump $d/battle.json\n" >"$d/fight.txt"
  printf "${to_menu}tap-ui $left/Back\nwait 30\ndump $d/back.json\n" >"$d/back.txt"
  "$game" --headless --seed 3 --data-dir "$d/a" --script "$d/fight.txt" >"$d/run.log" 2>&1 || return 1
  "$game" --headless --seed 3 --data-dir "$d/b" --script "$d/back.txt" >>"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<PY
$read_menu
d = sys.argv[1]
m, p, a, b, back = (json.load(open(f"{d}/{n}.json")) for n in ("menu", "picked", "again", "battle", "back"))
assert m["State"] == "TwoPlayersMenu", m["State"]
rows = [f"$rows/Scenario{i}/Tile" for i in range(6)]
assert menu(m)["Buttons"] == ["$left/Back"] + rows, menu(m)["Buttons"]  # no fight before a pick
assert menu(m)["Facts"]["SelectedID"] == -1 and menu(m)["Facts"]["Description"] == "", menu(m)["Facts"]
f = menu(p)["Facts"]
assert f["SelectedID"] == 2 and f["Highlighted"] == [2], f
assert "150" in f["Description"] and "Anvil" in f["Description"] and "#D98C4AFF" in f["Description"], f
assert "$left/GoBattle" in menu(p)["Buttons"], menu(p)["Buttons"]
f = menu(a)["Facts"]
assert f["SelectedID"] == 5 and f["Highlighted"] == [5], "the highlight moves to the new pick"
assert b["State"] == "TwoPlayersBattle" and b["TwoPlayersBattle"]["Scenario"] == "Spearmens", b["TwoPlayersBattle"]
assert b["TwoPlayersBattle"]["PlayerFirstLivesCount"] == 5, b["TwoPlayersBattle"]
assert b["Energy"]["Energy"] == m["Energy"]["Energy"] - 5, (m["Energy"], b["Energy"])
hud = next(v for v in b["Screens"]["Views"] if v["View"] == "TwoPlayersBattleUI")["Facts"]
assert hud["Hearts"] == 5 and hud["PlayerOneLives"] == 5 and hud["PlayerTwoLives"] == 5, hud
assert back["State"] == "MainMenu", back["State"]
PY
}
check "the two-players menu by taps: pick, pick again, fight; back" menu_by_taps

# --- by keys and by pad: the focus picks a scenario, the fight starts; Escape / B leave
menu_by_keys_and_pad() {
  local d="$work/menu_keys"
  mkdir -p "$d"
  printf "${to_menu}key down\nwait 3\nkey down\nwait 3\nkey enter\nwait 5\ndump $d/k_picked.json\nkey left\nwait 3\nkey enter\nwait 10\ndump $d/k_battle.json\n" >"$d/keys.txt"
  printf "${to_menu}pad dpad-down\nwait 3\npad a\nwait 5\ndump $d/p_picked.json\npad b\nwait 30\ndump $d/p_back.json\n" >"$d/pad.txt"
  printf "${to_menu}key escape\nwait 30\ndump $d/k_back.json\n" >"$d/escape.txt"
  for s in keys pad escape; do
    "$game" --headless --seed 3 --data-dir "$d/$s" --script "$d/$s.txt" >>"$d/run.log" 2>&1 || return 1
  done
  python3 - "$d" <<PY
$read_menu
d = sys.argv[1]
k = json.load(open(f"{d}/k_picked.json"))
assert menu(k)["Facts"]["SelectedID"] == 1, menu(k)["Facts"]
kb = json.load(open(f"{d}/k_battle.json"))
assert kb["State"] == "TwoPlayersBattle" and kb["TwoPlayersBattle"]["Scenario"] == "Heavy", kb["State"]
p = json.load(open(f"{d}/p_picked.json"))
assert menu(p)["Facts"]["SelectedID"] == 0, menu(p)["Facts"]
for name in ("p_back", "k_back"):
    assert json.load(open(f"{d}/{name}.json"))["State"] == "MainMenu", name
PY
}
check "the two-players menu by keys and by pad" menu_by_keys_and_pad

# --- every text of the two-players screens fits, in every language, on a narrow and a
# wide phone: the menu with the longest description, the battle's countdown and fight
fit_run() {  # fit_run DIR LANG SIZE
  local d="$1" lang="$2" size="$3"
  mkdir -p "$d"
  printf "${to_menu}dump $d/menu.json\ntap-ui $rows/Scenario3/Tile\nwait 5\ndump $d/picked.json\ntap-ui $left/GoBattle\nwait 20\ndump $d/round.json\nwait-s 4.6\ndump $d/fight.json\n" >"$d/script.txt"
  "$game" --headless --seed 5 --lang "$lang" --size "$size" --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 ||
    touch "$d/failed"
}
texts_fit() {
  in_every_language fit_run "$work/fit"
  python3 - "$work/fit" <<'PY'
import glob, json, os, sys
runs = sorted(glob.glob(f"{sys.argv[1]}/*"))
assert len(runs) == 30, len(runs)
for run in runs:
    assert not os.path.exists(f"{run}/failed"), (run, open(f"{run}/run.log").read()[-600:])
    for name in ("menu", "picked", "round", "fight"):
        d = json.load(open(f"{run}/{name}.json"))
        assert d["Screens"]["UnfitTexts"] == [], (run, name, d["Screens"]["UnfitTexts"])
    assert json.load(open(f"{run}/round.json"))["State"] == "TwoPlayersBattle", run
    assert json.load(open(f"{run}/fight.json"))["TwoPlayersBattle"]["BattleStarted"], run
PY
}
check "the two-players screens' texts fit in all 15 languages at 1334x750 and 2400x1080" texts_fit

finish "two players: "
