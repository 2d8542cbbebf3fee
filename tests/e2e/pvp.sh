#!/usr/bin/env bash
# End-to-end checks of PvP through the headless driver: the bot fights a duel to its
# end (rounds, lives, the countdown, the rating moved by the rule, the league made,
# the reports), and quitting the app mid-duel records a defeat in the saves.
# Usage: tests/e2e/pvp.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

# --- the bot plays a duel to its end
bot_plays_a_duel() {
  local d="$work/duel"
  mkdir -p "$d"
  printf 'wait 40\nmode pvp\nwait 10\ndump %s/countdown.json\nwait 300\ndump %s/fight.json\nwait 5400\ndump %s/end.json\nquit\n' \
    "$d" "$d" "$d" >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" --bot >"$d/run.log" 2>&1 || return 1
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json" || return 1
  python3 - "$d" <<'PY'
import json, sys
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

finish "pvp: "
