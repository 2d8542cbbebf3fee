#!/usr/bin/env bash
# End-to-end checks of PvP through the headless driver: the bot fights a duel to its
# end (rounds, lives, the countdown, the rating moved by the rule, the league made,
# the reports), quitting the app mid-duel records a defeat in the saves, and the PvP
# menu by taps, keys and pad: the league table, the opponent search, its cancel, no
# network, too little energy, the duel's screen and its pause.
#
# The main menu's PvP button is not in the game yet: a script reaches the PvP menu
# as a player back from a duel does (`mode pvp`, then `mode main-menu`).
# Usage: tests/e2e/pvp.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

# --- the bot plays a duel to its end
bot_plays_a_duel() {
  local d="$work/duel"
  mkdir -p "$d"
  { printf 'wait 40\nmode pvp\nwait 10\ndump %s/countdown.json\nwait 300\ndump %s/fight.json\n' "$d" "$d"
    # Every second: a round's title (1.2 s) is always caught.
    for i in $(seq 1 90); do printf 'wait 60\ndump %s/t%02d.json\n' "$d" "$i"; done
    printf 'dump %s/end.json\nquit\n' "$d"; } >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" --bot >"$d/run.log" 2>&1 || return 1
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json" || return 1
  python3 - "$d" <<'PY'
import glob, json, re, sys
d = sys.argv[1]
c, f, e = (json.load(open(f"{d}/{n}.json")) for n in ("countdown", "fight", "end"))
cd = c["PvPBattle"]
assert c["State"] == "PvPBattle", c["State"]
assert cd["PlayerLivesCount"] == 3 and cd["EnemyLivesCount"] == 3, cd
assert not cd["BattleStarted"] and cd["StartTimerText"].endswith(">Round 1"), cd
assert cd["Opponent"] and cd["Opponent"]["Nickname"], cd
league = c["PvP"]["League"]
names = [p["Name"] for p in league["Players"]]
assert cd["Opponent"]["Nickname"] in names, "the opponent is a player of the league"
assert len(league["Players"]) == 10 and sum(p["IsPlayer"] for p in league["Players"]) == 1, league
assert f["PvPBattle"]["BattleStarted"], "the fight follows the countdown"
r = e["PvPBattle"]
assert e["State"] == "PvPBattleEnd" and r["BattleEnded"], (e["State"], r)
res = r["Result"]
assert res["RatingBefore"] == 500, res
if res["IsWin"]:
    assert r["EnemyLivesCount"] == 0 and res["RatingAfter"] == 540, r  # 500 + 20000 / 500
    assert e["PvP"]["PvPWins"] == 1, e["PvP"]
else:
    assert r["PlayerLivesCount"] == 1 and res["RatingAfter"] == 480, r  # 500 - 0.5 x 40
    assert e["PvP"]["PvPDefeats"] == 1, e["PvP"]
assert r["RoundsEnded"] >= 2, r
assert e["PvP"]["Rating"] == res["RatingAfter"], e["PvP"]
# The outcome's panel tells the rating's move, from before to after.
panels = {v["Path"]: v["Facts"] for v in e["Screens"]["Views"] if v["View"] == "BattleEndPanel"}
shown = "Canvas/BattleEndPanelWin" if res["IsWin"] else "Canvas/BattleEndPanelDefeat"
assert list(panels) == [shown], list(panels)
title = panels[shown]["ResultTitle"]
assert panels[shown]["State"] == "PvP", panels[shown]
move = re.search(r"\n(\d+)<size=125%><sprite index=17></size><color=([^>]+)>(\d+)</color>$", title)
assert move, title
assert (int(move[1]), int(move[3])) == (res["RatingBefore"], res["RatingAfter"]), title
assert move[2] == ("green" if res["IsWin"] else "#EB4B3D"), title  # a gain in green, a loss in red
saved = {p["key"]: p["value"] for p in json.load(open(f"{d}/prefs.json"))}
assert saved["PlayerPvPRating"] == res["RatingAfter"], saved["PlayerPvPRating"]
assert saved["PlayerPvPWins"] + saved["PlayerPvPDefeats"] == 1, "the quit on the end panel loses nothing more"
events = [json.loads(l) for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
names = [x["name"] for x in events]
end = events[names.index("pvp_battle_end")]["parameters"]
assert list(end) == ["new_rating", "old_rating", "status", "armors", "weapons", "league", "pvp_matches_played"], list(end)
assert end["status"] == ("win" if res["IsWin"] else "defeat") and end["league"] == "0-600", end
fin = [x for x in events if x["name"] == "levelfinish"][-1]["parameters"]
assert fin["level_number"] == "1" and fin["game_mode"] == "PvP" and fin["progress"] == "100%", fin
assert isinstance(fin["time"], float) and fin["time"] > 10, fin
# The duel's screen shows what the duel holds: both sides' hearts, the countdown.
seen = set()
for t in sorted(glob.glob(f"{d}/t*.json")):
    x = json.load(open(t))
    if x["State"] != "PvPBattle":
        continue
    hud = next(v for v in x["Screens"]["Views"] if v["View"] == "PVPBattleSceneUI")["Facts"]
    duel = x["PvPBattle"]
    assert hud["PlayerLives"] == duel["PlayerLivesCount"] and hud["EnemyLives"] == duel["EnemyLivesCount"], (t, hud, duel)
    assert hud["Countdown"] == duel["StartTimerText"], (t, hud, duel)
    seen.add(duel["StartTimerText"].split(">")[-1])
assert "Round 2" in seen, sorted(seen)
PY
}
check "the bot fights a duel from the countdown to its end, and the rating moves by the rule" bot_plays_a_duel

# --- quitting the app mid-duel loses it
quit_mid_duel() {
  local d="$work/quit"
  printf 'wait 40\nmode pvp\nwait 400\nquit\n' >"$work/quit.txt"
  "$game" --headless --seed 3 --data-dir "$d" --script "$work/quit.txt" || return 1
  "$game" prefs dump --data-dir "$d" >"$work/quit.json" || return 1
  python3 - "$work/quit.json" <<'PY'
import json, sys
saved = {p["key"]: p["value"] for p in json.load(open(sys.argv[1]))}
assert saved["PlayerPvPDefeats"] == 1 and saved["PlayerPvPWins"] == 0, saved
assert saved["PlayerPvPRating"] == 480, saved["PlayerPvPRating"]
assert saved["PVP_LEAGUE_RangeId"] == 0, "the league of the duel is kept"
PY
}
check "quit mid-duel: the saves hold the defeat" quit_mid_duel

# menu DIR [SETUP...]: DIR/script.txt gets the way into the PvP menu (one duel's energy
# spent), then the caller's lines; run with the prefs the setup lines wrote.
to_menu='wait 40\nmode pvp\nwait 10\nmode main-menu\nwait 40\n'
run_menu() {  # run_menu DIR LINES
  local d="$1"
  mkdir -p "$d"
  printf "${to_menu}$2" >"$d/script.txt"
  "$game" --headless --seed 5 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1
}

# --- the menu shows the league; its search ends in a duel
menu_search_duel() {
  local d="$work/menu"
  run_menu "$d" "dump $d/menu.json\ntap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait 5\ndump $d/search.json\nwait-s 10.5\ndump $d/duel.json\ntap-ui Canvas/PVPBattleSceneUI/SafeArea/Pause\nwait 2\ndump $d/pause.json\n" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
m, s, b, p = (json.load(open(f"{d}/{n}.json")) for n in ("menu", "search", "duel", "pause"))
def view(dump, name):
    return next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)
assert m["State"] == "PvPMenu", m["State"]
menu = view(m, "PvPMenu")
assert menu and set(menu["Buttons"]) == {"Canvas/PvPMenu/SafeArea/Left/Back", "Canvas/PvPMenu/SafeArea/Left/GoBattle"}, menu
assert len(m["PvP"]["League"]["Players"]) == 10, m["PvP"]
assert m["Energy"]["Energy"] == 30, "one duel charged on the way in"
facts = view(s, "PvPMenu")["Facts"]
assert facts["Searching"] and 4 - 0.2 <= facts["SearchSecondsLeft"] <= 10, facts
assert view(s, "PvPMenu")["Buttons"] == ["Canvas/PvPMenu/Searching/Window/Cancel"], "the search covers the menu"
assert s["Energy"]["Energy"] == 30, "the search itself charges nothing"
assert b["State"] == "PvPBattle" and b["Energy"]["Energy"] == 25, (b["State"], b["Energy"])
hud = view(b, "PVPBattleSceneUI")
assert hud and hud["Buttons"] == ["Canvas/PVPBattleSceneUI/SafeArea/Pause"], hud
assert b["PvPBattle"]["PlayerLivesCount"] == 3 and b["PvPBattle"]["EnemyLivesCount"] == 3, b["PvPBattle"]
assert p["State"] == "BattlePause" and p["Frame"]["timeScale"] == 1.0, "a duel's pause stops no time"
for dump in (m, s, b):
    assert dump["Screens"]["UnfitTexts"] == [], dump["Screens"]["UnfitTexts"]
PY
}
check "the PvP menu shows the league, the search runs, the duel starts and pauses" menu_search_duel

# --- cancelling the search charges nothing and keeps the menu
cancel_search() {
  local d="$work/cancel"
  run_menu "$d" "tap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait 5\ntap-ui Canvas/PvPMenu/Searching/Window/Cancel\nwait-s 11\ndump $d/after.json\n" || return 1
  python3 - "$d/after.json" <<'PY'
import json, sys
a = json.load(open(sys.argv[1]))
assert a["State"] == "PvPMenu" and a["Energy"]["Energy"] == 30, (a["State"], a["Energy"])
menu = next(v for v in a["Screens"]["Views"] if v["View"] == "PvPMenu")
assert not menu["Facts"]["Searching"], menu
PY
}
check "cancelling the search stays in the menu and charges nothing" cancel_search

# --- without a network the fight button only says so
no_network() {
  local d="$work/offline"
  run_menu "$d" "network off\ntap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait 30\ndump $d/told.json\ntap-ui Canvas/InfoDialogueWindow/Window/Ok\nwait 5\ndump $d/after.json\n" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
t, a = json.load(open(f"{d}/told.json")), json.load(open(f"{d}/after.json"))
info = next((v for v in t["Screens"]["Views"] if v["View"] == "InfoDialogueWindow"), None)
assert info and info["Buttons"] == ["Canvas/InfoDialogueWindow/Window/Ok"], info
assert info["Facts"]["Info"].endswith("No internet connection. PvP battles need a connection to find an opponent."), info
menu = next(v for v in t["Screens"]["Views"] if v["View"] == "PvPMenu")
assert not menu["Facts"]["Searching"] and t["Energy"]["Energy"] == 30, menu
assert t["Screens"]["UnfitTexts"] == [], t["Screens"]["UnfitTexts"]
assert not any(v["View"] == "InfoDialogueWindow" for v in a["Screens"]["Views"]), "OK closes it"
assert a["State"] == "PvPMenu", a["State"]
PY
}
check "without a network the fight button shows the notice and starts nothing" no_network

# --- with less than a duel's energy the fight button starts no search
low_energy() {
  local d="$work/tired"
  "$game" prefs set --data-dir "$d/data" --protected gold_ int 0 >/dev/null &&
    "$game" prefs set --data-dir "$d/data" --protected energy_ int 9 >/dev/null || return 1
  run_menu "$d" "tap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait 5\ndump $d/after.json\n" || return 1
  python3 - "$d/after.json" <<'PY'
import json, sys
a = json.load(open(sys.argv[1]))
assert a["Energy"]["Energy"] == 4, a["Energy"]
menu = next(v for v in a["Screens"]["Views"] if v["View"] == "PvPMenu")
assert not menu["Facts"]["Searching"] and a["State"] == "PvPMenu", menu
PY
}
check "with 4 energy the fight button starts no search" low_energy

# --- the table opens on the player's row, also when it is the last of ten
table_shows_the_player() {
  local d="$work/last"
  "$game" prefs set --data-dir "$d/data" --protected gold_ int 0 >/dev/null &&
    "$game" prefs set --data-dir "$d/data" --protected energy_ int 35 >/dev/null &&
    "$game" prefs set --data-dir "$d/data" --protected PlayerPvPRating int 12 >/dev/null || return 1
  run_menu "$d" "dump $d/menu.json\n" || return 1
  python3 - "$d/menu.json" <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))
rows = m["PvP"]["League"]["Players"]
assert rows[-1]["IsPlayer"] and rows[-1]["Rating"] == 12, rows[-1]
menu = next(v for v in m["Screens"]["Views"] if v["View"] == "PvPMenu")
assert menu["Facts"]["PlayerRowShown"], menu
PY
}
check "the league table opens on the player's row" table_shows_the_player

# --- keys and a pad: the focus moves between the two buttons, Enter / A presses,
# Escape / B cancels the search, then leaves the menu
keys_and_pad() {
  local d="$work/keys"
  run_menu "$d" "key right\nwait 2\ndump $d/k1.json\nkey enter\nwait 5\ndump $d/k2.json\nkey escape\nwait 5\ndump $d/k3.json\npad dpad-left\nwait 2\npad dpad-right\nwait 2\npad a\nwait 5\ndump $d/p1.json\npad b\nwait 5\npad b\nwait 5\ndump $d/p2.json\n" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
k1, k2, k3, p1, p2 = (json.load(open(f"{d}/{n}.json")) for n in ("k1", "k2", "k3", "p1", "p2"))
fight = "Canvas/PvPMenu/SafeArea/Left/GoBattle"
searching = lambda dump: next(v for v in dump["Screens"]["Views"] if v["View"] == "PvPMenu")["Facts"]["Searching"]
assert k1["Screens"]["Focused"] == fight and k1["Screens"]["FocusShown"], k1["Screens"]
assert searching(k2), "Enter pressed the fight button"
assert k3["State"] == "PvPMenu" and not searching(k3), "Escape cancelled the search, the menu stays"
assert searching(p1), "the pad's A pressed the fight button"
assert p2["State"] == "MainMenu", "B cancelled, then B left the menu"
PY
}
check "keys and a pad reach the fight button, cancel the search and leave the menu" keys_and_pad

# --- every text of the PvP screens fits, in every language, on a narrow and a wide
# phone: the menu, its search, the no-network notice, the duel's countdown
fit_run() {  # fit_run DIR LANG SIZE
  local d="$1" lang="$2" size="$3"
  mkdir -p "$d"
  printf "${to_menu}dump $d/menu.json\ntap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait 30\ndump $d/search.json\ntap-ui Canvas/PvPMenu/Searching/Window/Cancel\nwait 10\nnetwork off\ntap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait 30\ndump $d/info.json\n" >"$d/menu.txt"
  printf 'wait 40\nmode pvp\nwait 20\ndump %s/round.json\nwait-s 4.1\ndump %s/fight.json\n' "$d" "$d" >"$d/duel.txt"
  "$game" --headless --seed 5 --lang "$lang" --size "$size" --data-dir "$d/m" --script "$d/menu.txt" >/dev/null 2>&1 &&
    "$game" --headless --seed 5 --lang "$lang" --size "$size" --data-dir "$d/d" --script "$d/duel.txt" >/dev/null 2>&1 ||
    touch "$d/failed"
}
texts_fit() {
  in_every_language fit_run "$work/fit"
  python3 - "$work/fit" <<'PY'
import glob, json, os, sys
root = sys.argv[1]
runs = sorted(glob.glob(f"{root}/*"))
assert len(runs) == 30, len(runs)
for run in runs:
    assert not os.path.exists(f"{run}/failed"), f"{run}: a run failed"
    for name in ("menu", "search", "info", "round", "fight"):
        d = json.load(open(f"{run}/{name}.json"))
        assert d["Screens"]["UnfitTexts"] == [], (run, name, d["Screens"]["UnfitTexts"])
    shown = json.load(open(f"{run}/fight.json"))["PvPBattle"]["StartTimerText"]
    assert shown and shown[-1] not in "321", (run, shown)
    info = json.load(open(f"{run}/info.json"))
    assert any(v["View"] == "InfoDialogueWindow" for v in info["Screens"]["Views"]), run
PY
}
check "the PvP screens' texts fit in all 15 languages at 1334x750 and 2400x1080" texts_fit

finish "pvp: "
