#!/usr/bin/env bash
# End-to-end checks of a campaign battle through the headless driver and its bot:
# the bot wins level 0 (kills, stars by accuracy, rewards, the saved level and the
# analytics reports with their keys in order), a fall past half the level offers the
# continue with game time stopped, a player who never throws loses the level, and a
# low-skill bot misses.
# Usage: tests/e2e/campaign.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

# battle DIR FRAMES [GAME OPTIONS...]: a fresh install enters campaign level 0 (once the
# main menu takes a mode switch) and plays FRAMES frames; DIR/before.json and
# DIR/after.json are the state dumps around the battle. A fixed seed (CAMPAIGN_SEED, 1
# by default) makes each battle replay exactly; the checks hold for any seed.
battle() {
  local d="$1" frames="$2"; shift 2
  mkdir -p "$d"
  printf 'wait 60\ndump %s/before.json\nmode campaign 0\nwait 600\nscreenshot %s/battle.png\nwait %s\ndump %s/after.json\n' \
    "$d" "$d" "$frames" "$d" >"$d/script.txt"
  "$game" --headless --seed "${CAMPAIGN_SEED:-1}" --data-dir "$d/data" --script "$d/script.txt" "$@" \
    >"$d/run.log" 2>&1 || return 1
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json"
}

# The four battles run side by side (each takes a minute or more); the checks below
# read what they left. A battle that failed leaves DIR/failed with its log.
played() {  # played DIR: the battle ran to its end
  if [ -e "$1/failed" ]; then echo "the battle in $1 failed:"; tail -20 "$1/run.log"; return 1; fi
}
for battleLine in "win 4800 --bot" "fall 6000 --bot --bot-kills 2" "idle 6000" "low 4800 --bot --bot-skill 0"; do
  set -- $battleLine
  name="$1"; frames="$2"; shift 2
  ( battle "$work/$name" "$frames" "$@" || touch "$work/$name/failed" ) &
done
wait

# --- the bot plays level 0 to a win
bot_wins_level_0() {
  local d="$work/win"
  played "$d" || return 1
  python3 - "$d" assets/config/CampaignConfig.json assets/config/PlayerConfig.json <<'PY'
import json, struct, sys
d = sys.argv[1]
level = json.load(open(sys.argv[2]))["CampaignWorlds"][0]["CampaignGameLevels"][0]
player = json.load(open(sys.argv[3]))
before = json.load(open(d + "/before.json"))
after = json.load(open(d + "/after.json"))

assert after["Mode"] == "Campaign" and after["State"] == "CampaignBattleWin", (after["Mode"], after["State"])
b = after["CampaignBattle"]
enemies = len(level["EnemiesList"])
assert b["EnemiesCount"] == enemies and b["KilledEnemies"] == enemies, b
assert b["SpawnedEnemies"] == enemies and b["IsGameEnded"] and not b["IsSaveUsed"], b
throws, hits = b["Player"]["ThrowsCount"], b["Player"]["HitsCount"]
assert throws > 0, b

# Stars by accuracy, in single precision as the game has it.
f32 = lambda x: struct.unpack("f", struct.pack("f", x))[0]
accuracy = f32(f32(f32(hits) / f32(throws)) * 100)
stars = 3 if accuracy >= level["CAMPAIGN_THREE_STAR_ACCURACY_PERCENT"] else \
        2 if accuracy >= level["CAMPAIGN_TWO_STAR_ACCURACY_PERCENT"] else \
        1 if accuracy >= level["CAMPAIGN_ONE_STAR_ACCURACY_PERCENT"] else 0
assert b["RunStars"] == stars, (b["RunStars"], stars, hits, throws)
# A skilled bot: most throws land (seeds 1 to 11 gave 60 to 100 %).
assert hits >= 0.5 * throws, (hits, throws)

# A first win: every star up to this run's, the base gold of level 0 and the level reward.
star_gold = sum(r["Gold"] for r in level["StarRewards"][:stars])
star_exp = sum(r["Exp"] for r in level["StarRewards"][:stars])
level_gold = sum(r["Count"] for r in level["Rewards"] if r["Type"] == "Gold")
gold = star_gold + 10 + level_gold
assert b["Payout"]["Gold"] == gold and b["Payout"]["Exp"] == star_exp, (b["Payout"], gold, star_exp)
assert after["Progress"]["Gold"] - before["Progress"]["Gold"] == gold, (before["Progress"]["Gold"], after["Progress"]["Gold"])
# Level 1 needs EXP_START_VALUE x modifier^2 to pass; level 0's stars stay below it.
needed = int(player["EXP_LEVEL_MODIFIER"] ** 2 * player["EXP_START_VALUE"])
assert star_exp <= needed and after["Progress"]["Level"] == before["Progress"]["Level"] == 1, after["Progress"]
assert after["Progress"]["Exp"] == star_exp, after["Progress"]
record = b["Levels"][0]
assert record == {"StarsReceived": stars, "IsCompleted": True, "IsRewardRecieved": True, "LevelPlayedCount": 1}, record
assert not b["Levels"][1]["IsCompleted"], b["Levels"][1]
assert after["Progress"]["ActiveLevelByWorld"][0] == 1, after["Progress"]

# What reached the preference store.
prefs = {e["key"]: e["value"] for e in json.load(open(d + "/prefs.json"))}
assert prefs["CampaignLevels00StarsReceived"] == stars, prefs.get("CampaignLevels00StarsReceived")
assert prefs["CampaignLevels00LevelPlayedCount"] == 1, prefs.get("CampaignLevels00LevelPlayedCount")
assert prefs["CampaignLevels00IsCompleted"] in (1, True), prefs.get("CampaignLevels00IsCompleted")
assert prefs["CampaignLevels00IsRewardRecieved"] in (1, True), prefs.get("CampaignLevels00IsRewardRecieved")
assert prefs["gold_"] == after["Progress"]["Gold"], (prefs.get("gold_"), after["Progress"]["Gold"])

# The analytics reports of the battle, in order, each with exactly its keys in order.
events = [json.loads(l) for l in open(d + "/data/analytics.jsonl") if l.strip()]
names = [e["name"] for e in events]
order = ["match_started", "levelstart", "campaign_level_win", "levelfinish"]
at = [names.index(n) for n in order]
assert at == sorted(at) and all(names.count(n) == 1 for n in order), names
ev = {e["name"]: e["parameters"] for e in events}
assert list(ev["match_started"]) == ["mode", "worldId", "levelId", "openedWeapons", "armors"], ev["match_started"]
assert ev["match_started"]["mode"] == "Campaign" and ev["match_started"]["levelId"] == 0
assert list(ev["levelstart"]) == ["level_number", "level_name", "level_count", "game_mode", "level_diff",
                                  "level_random", "level_type"], ev["levelstart"]
win = ev["campaign_level_win"]
assert list(win) == ["levels"], win
assert list(win["levels"]) == ["worldId", "levelId", "stats", "spell_used_count"], win
assert win["levels"]["worldId"] == 0 and win["levels"]["levelId"] == 0, win
stats = win["levels"]["stats"]
assert list(stats) == ["accuracy", "levelPlayedCount", "openedWeapons"], stats
assert abs(stats["accuracy"] - accuracy) < 1e-4 and stats["levelPlayedCount"] == 1, (stats, accuracy)
owned = [w["Name"] for w in after["Inventory"]["Weapons"] if w["IsBought"]]
assert stats["openedWeapons"] == owned, (stats["openedWeapons"], owned)
assert win["levels"]["spell_used_count"] == "none", win
fin = ev["levelfinish"]
assert list(fin) == ["level_number", "level_name", "level_count", "game_mode", "level_diff", "level_random",
                     "level_type", "result", "time", "progress", "continue"], fin
assert (fin["level_number"], fin["level_name"], fin["game_mode"]) == (0, "Level 0", "Campaign"), fin
assert (fin["level_diff"], fin["level_random"], fin["level_type"]) == ("default", "0", "normal"), fin
assert (fin["result"], fin["progress"], fin["continue"]) == ("win", "100%", "0"), fin
assert fin["level_count"] == ev["levelstart"]["level_count"] == after["Settings"]["CampaignStartCount"] == 1, fin
assert isinstance(fin["time"], float) and 0 < fin["time"] < 90, fin["time"]

# The battle was drawn.
png = open(d + "/battle.png", "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (1560, 720)
PY
}
check "the bot wins campaign level 0: kills, stars, rewards, the save and the reports" bot_wins_level_0

# --- a fall after two of the three kills (past 50%) offers the continue
fall_offers_continue() {
  local d="$work/fall"
  played "$d" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
after = json.load(open(d + "/after.json"))
assert after["State"] == "BattleSafeScreen", after["State"]
assert after["Frame"]["timeScale"] == 0, after["Frame"]
b = after["CampaignBattle"]
assert b["KilledEnemies"] == 2 and b["IsSaveUsed"] and not b["IsGameEnded"], b
assert not b["Player"]["IsDestroyed"], b["Player"]
assert not b["Levels"][0]["IsCompleted"], b["Levels"][0]
names = [json.loads(l)["name"] for l in open(d + "/data/analytics.jsonl") if l.strip()]
assert "levelfinish" not in names and "campaign_ended_by" not in names, names
PY
}
check "a fall past half the level offers the continue and stops game time" fall_offers_continue

# --- a player who never throws loses the level, and the lost level pays its base gold
no_throw_loses() {
  local d="$work/idle"
  played "$d" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
before = json.load(open(d + "/before.json"))
after = json.load(open(d + "/after.json"))
assert after["State"] == "CampaignBattleLose", after["State"]
b = after["CampaignBattle"]
assert b["KilledEnemies"] == 0 and b["IsGameEnded"] and not b["IsSaveUsed"], b
assert b["Player"]["IsDestroyed"] and b["Player"]["ThrowsCount"] == 0, b["Player"]
assert b["Payout"]["Gold"] == 10 and b["Payout"]["Exp"] == 0, b["Payout"]
assert after["Progress"]["Gold"] - before["Progress"]["Gold"] == 10
assert b["Levels"][0]["IsCompleted"] is False and b["Levels"][0]["StarsReceived"] == 0, b["Levels"][0]
events = [json.loads(l) for l in open(d + "/data/analytics.jsonl") if l.strip()]
names = [e["name"] for e in events]
assert "campaign_level_win" not in names, names
assert names.index("campaign_ended_by") < names.index("levelfinish"), names
ev = {e["name"]: e["parameters"] for e in events}
assert list(ev["campaign_ended_by"]) == ["ended_by"] and ev["campaign_ended_by"]["ended_by"] in ("melee", "range")
fin = ev["levelfinish"]
assert (fin["result"], fin["progress"], fin["continue"]) == ("lose", "0%", "0"), fin
PY
}
check "a player who never throws loses level 0 with its base gold" no_throw_loses

# --- a bot without skill misses most throws
low_skill_misses() {
  local d="$work/low"
  played "$d" || return 1
  python3 - "$d" <<'PY'
import json, sys
b = json.load(open(sys.argv[1] + "/after.json"))["CampaignBattle"]
throws, hits = b["Player"]["ThrowsCount"], b["Player"]["HitsCount"]
assert throws >= 10 and hits < 0.3 * throws, (hits, throws)
PY
}
check "a bot of skill 0 misses most of its throws" low_skill_misses

finish "e2e campaign: "
