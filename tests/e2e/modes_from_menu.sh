#!/usr/bin/env bash
# End-to-end checks of the three other ways to play from the main menu of a player past
# the tutorial, by taps on the screens' buttons, each played to its end by the bots and
# back to the main menu: an infinity run through its entry window (the fall, the
# continue offer from 15 kills on, the kills on the end panel, the new best saved), a
# PvP duel through the PvP menu's search (three lives a side, the rating moved by the
# rule, a new league once the rating leaves its band) and a two-players battle through
# its menu's scenario (the winner named on the panel).
# Usage: tests/e2e/modes_from_menu.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

menu="Canvas/MainMenuUI/SafeArea/Modes"
into_menu='wait 20\ntap-ui Canvas/StartPanelWindow/Enter\nwait 45\n'

# play NAME LINES BOT_ARGS...: a player past the tutorial, through the title card into
# the main menu, then LINES (printf escapes; @ stands for the run's folder).
play() {
  local n="$1" lines="$2"; shift 2
  local d="$work/$n"
  mkdir -p "$d/data"
  tutorial_done "$d/data" || return 1
  printf "${into_menu}${lines}" | sed "s#@#$d#g" >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" "$@" >"$d/run.log" 2>&1 ||
    { tail -20 "$d/run.log"; return 1; }
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json"
}

# What the checks share: a dump by name, a screen's entry, the saved entries, the events.
read_run='
import json, sys
d = sys.argv[1]
load = lambda n: json.load(open(f"{d}/{n}.json"))
def view(dump, path):
    return next((v for v in dump["Screens"]["Views"] if v["Path"] == path), None)
saved = {e["key"]: e["value"] for e in load("prefs")}
events = [json.loads(l) for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
names = [e["name"] for e in events]
'

# --- infinity: the main menu's button, the entry window's play, the run to its end
infinity_from_menu() {
  play infinity "tap-ui $menu/Infinity\nwait 30\ndump @/entry.json\ntap-ui Canvas/EnergyCostWindow/Window/Play\nwait 30\ndump @/run.json\nwait 36000\ndump @/end.json\ntap-ui Canvas/BattleEndPanelWin/Window/Buttons/ContinueInfinity\nwait 45\ndump @/back.json\n" --bot || return 1
  python3 - "$work/infinity" <<PY
$read_run
entry, run, end, back = load("entry"), load("run"), load("end"), load("back")
assert view(entry, "Canvas/EnergyCostWindow"), [v["View"] for v in entry["Screens"]["Views"]]
assert run["State"] == "InfinityBattle" and run["Energy"]["Energy"] == entry["Energy"]["Energy"] - 5, run["Energy"]
assert view(run, "Canvas/InfinityBattleSceneMainUI")["Facts"]["Kills"] == "0"
r = end["InfinityBattle"]
kills = r["KilledEnemies"]
assert end["State"] == "InfinityBattleEnd" and r["IsGameEnded"] and kills > 0, (end["State"], r)
# The continue is offered once the fall comes at 15 kills or more (the bot turns it down).
offers = [e["parameters"] for e in events if e["name"] == "mortally_wounded"]
assert offers == ([{"player_action": "exit", "mode": "Infinity"}] if kills >= 15 else []), (kills, offers)
assert r["IsSaveUsed"] == (kills >= 15), r
panel = view(end, "Canvas/BattleEndPanelWin")
assert panel and panel["Facts"]["State"] == "Infinity" and panel["Facts"]["ResultTitle"].endswith(str(kills)), panel
assert saved["infinity_mode_max_kills_"] == kills, "the new best is saved"
assert back["State"] == "MainMenu" and view(back, "Canvas/MainMenuUI"), back["State"]
PY
}
check "infinity from the main menu by taps: the run to its fall, the end panel, the best saved" infinity_from_menu

# --- PvP: the main menu's button, the menu's league and search, the duel to its end;
# a player at 590 whose win crosses the first band (0 to 600) finds a new league in the
# menu the end panel leads back to
pvp_from_menu() {
  local d="$work/pvp"
  "$game" prefs set --data-dir "$d/data" --protected PlayerPvPRating int 590 >/dev/null || return 1
  play pvp "tap-ui $menu/PvP\nwait 45\ndump @/menu.json\ntap-ui Canvas/PvPMenu/SafeArea/Left/GoBattle\nwait-s 10.5\ndump @/duel.json\nwait 7200\ndump @/end.json\ntap-ui Canvas/BattleEndPanelWin/Window/Buttons/ContinueInfinity\nwait 45\ndump @/again.json\n" --bot || return 1
  python3 - "$d" <<PY
$read_run
m, duel, end, again = load("menu"), load("duel"), load("end"), load("again")
rows = lambda dump: dump["PvP"]["League"]["Players"]
assert m["State"] == "PvPMenu" and len(rows(m)) == 10, m["State"]
assert view(m, "Canvas/PvPMenu")["Facts"]["PlayerRowShown"], "the table opens on the player's row"
assert duel["State"] == "PvPBattle", duel["State"]
assert duel["PvPBattle"]["PlayerLivesCount"] == 3 and duel["PvPBattle"]["EnemyLivesCount"] == 3, duel["PvPBattle"]
r = end["PvPBattle"]
res = r["Result"]
assert end["State"] == "PvPBattleEnd" and r["BattleEnded"], (end["State"], r)
assert res["IsWin"] and r["EnemyLivesCount"] == 0, ("the bot wins this duel", r)
assert (res["RatingBefore"], res["RatingAfter"]) == (590, 623), res  # 590 + 20000 / 590, truncated
assert saved["PlayerPvPRating"] == 623, saved["PlayerPvPRating"]
assert view(end, "Canvas/BattleEndPanelWin")["Facts"]["State"] == "PvP"
assert names.count("pvp_battle_end") == 1, names
# Back in the PvP menu, across the band: a league made anew, every other player new,
# the player at 623 in it.
assert again["State"] == "PvPMenu" and again["Mode"] == "MainMenu", (again["State"], again["Mode"])
before = {p["Name"] for p in rows(m) if not p["IsPlayer"]}
after = [p for p in rows(again)]
assert not before & {p["Name"] for p in after if not p["IsPlayer"]}, "the league was not made anew"
assert [p["Rating"] for p in after if p["IsPlayer"]] == [623], after
assert all(p["Rating"] >= 600 for p in after if not p["IsPlayer"]), [p["Rating"] for p in after]
PY
}
check "PvP from the main menu by taps: the league, the search, the duel won, a new league past the band" pvp_from_menu

# --- two players: the main menu's button, a scenario, the battle to its end
two_players_from_menu() {
  local rows="Canvas/TwoPlayersMenuView/SafeArea/Right/List/Viewport/Content"
  play two "tap-ui $menu/TwoPlayers\nwait 45\ntap-ui $rows/Scenario0/Tile\nwait 5\ntap-ui Canvas/TwoPlayersMenuView/SafeArea/Left/GoBattle\nwait 10\ndump @/battle.json\nwait 12000\ndump @/end.json\ntap-ui Canvas/BattleEndPanelWin/Window/Buttons/ContinueInfinity\nwait 45\ndump @/back.json\n" --bot --bot2 || return 1
  python3 - "$work/two" <<PY
$read_run
b, end, back = load("battle"), load("end"), load("back")
assert b["State"] == "TwoPlayersBattle" and b["TwoPlayersBattle"]["Scenario"] == "StoneAge", b["State"]
r = end["TwoPlayersBattle"]
assert end["State"] == "PvPBattleEnd" and r["BattleEnded"] and r["Winner"] in ("Player1", "Player2"), r
lives = {"Player1": r["PlayerFirstLivesCount"], "Player2": r["PlayerSecondLivesCount"]}
assert sorted(lives.values())[0] == 0 and lives[r["Winner"]] > 0, r
winner = view(end, "Canvas/BattleEndPanelWin")["Facts"]["Winner"]
assert winner.endswith(f"Player {r['Winner'][-1]}</color> wins!"), winner
assert back["State"] == "TwoPlayersMenu" and back["Mode"] == "MainMenu", "the end panel leads back to the menu"
PY
}
check "two players from the main menu by taps: a scenario, the battle to its end, the winner named" two_players_from_menu

finish "modes from the menu: "
