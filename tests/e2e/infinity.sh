#!/usr/bin/env bash
# End-to-end checks of an infinity run through the headless driver and its bot: the
# run advances its bands, ends at the fall (the continue offered from 15 kills on and
# turned down by the bot), pays and saves a new best, reports its end, shows its kills
# on the heads-up screen and the end panel, and the fallen fighter throws no more; with
# spells worn the bot casts them and they cool down. Then by taps and keys: the spells,
# slow motion's effect, the pause, its exit and restart; and the continue taken once.
# Usage: tests/e2e/infinity.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

# run DIR SEED [prefs lines...]: a fresh install (with those protected entries set)
# enters infinity and plays up to ten minutes; DIR/end.json after it, DIR/later.json
# ten seconds on.
run() {
  local d="$1" seed="$2"; shift 2
  mkdir -p "$d/data"
  for key in "$@"; do "$game" prefs set --data-dir "$d/data" --protected "$key" int 1 >/dev/null || return 1; done
  printf 'wait 60\nmode infinity\nwait 1200\ndump %s/mid.json\nwait 36000\ndump %s/end.json\nwait 600\ndump %s/later.json\n' \
    "$d" "$d" "$d" >"$d/script.txt"
  "$game" --headless --seed "$seed" --data-dir "$d/data" --script "$d/script.txt" --bot >"$d/run.log" 2>&1 || return 1
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json"
}

spells=(MagicDome_is_bought_spell MagicDome_is_weared_spell HealingTotem_is_bought_spell
        HealingTotem_is_weared_spell Berserk_is_bought_spell Berserk_is_weared_spell)
( run "$work/plain" 3 || touch "$work/plain.failed" ) &
( run "$work/spells" 3 "${spells[@]}" || touch "$work/spells.failed" ) &
wait

run_ends() {  # run_ends DIR
  [ -e "$1.failed" ] && { tail -20 "$1/run.log"; return 1; }
  python3 - "$1" assets/config/InfinityModeConfig.json <<'PY'
import json, sys
d = sys.argv[1]
bands = json.load(open(sys.argv[2]))["InfinityModeEnemyList"]
end, later = json.load(open(d + "/end.json")), json.load(open(d + "/later.json"))
run = end["InfinityBattle"]
assert end["State"] == "InfinityBattleEnd", end["State"]
kills = run["KilledEnemies"]
assert kills > 0 and run["IsGameEnded"], run
# The continue is offered exactly when the fall came at 15 kills or more.
assert run["IsSaveUsed"] == (kills >= 15), run
# The bands follow the spawn count, and their multipliers grow.
band = run["Band"]
assert band["SpawnedEnemiesFrom"] <= run["SpawnedEnemies"] <= band["SpawnedEnemiesTo"], run
assert band["Index"] >= 1, "the run never left the first band"
assert band["DamageModifierRange"][0] > bands[0]["DamageModifierRange"][0]
# Paid and saved: 2 gold a kill + 10, the best equal to the kills.
assert run["Payout"] == {"Gold": 2 * kills + 10, "Exp": 10 * kills + 40}, run["Payout"]
assert run["BestKills"] == kills
prefs = {e["key"]: e["value"] for e in json.load(open(d + "/prefs.json"))}
assert prefs["infinity_mode_max_kills_"] == kills, prefs.get("infinity_mode_max_kills_")
# The body on the ground throws nothing more, and the score stays.
one = lambda dump: dump["Battle"]["Fighters"][0]
assert one(later)["ThrowsCount"] == one(end)["ThrowsCount"], (one(end), one(later))
assert one(end)["Health"] == 0 and one(later)["Health"] == 0, "the dead do not heal"
assert later["InfinityBattle"]["KilledEnemies"] == kills
events = [json.loads(l) for l in open(d + "/data/analytics.jsonl")]
names = [e["name"] for e in events]
assert names.count("infinity_battle_end") == 1 and names.index("infinity_battle_end") < len(names) - 1
finish = [e for e in events if e["name"] == "levelfinish"][-1]["parameters"]
assert finish["game_mode"] == "Infinity" and finish["result"] == "win", finish
assert finish["continue"] == ("1" if run["IsSaveUsed"] else "0"), finish
assert [e for e in events if e["name"] == "infinity_battle_end"][0]["parameters"] == {"kills": kills}
# The heads-up screen counts what the run counts; the end panel tells the score.
mid = json.load(open(d + "/mid.json"))
hud = [v for v in mid["Screens"]["Views"] if v["View"] == "InfinityBattleSceneMainUI"]
assert len(hud) == 1 and hud[0]["Buttons"] == ["Canvas/InfinityBattleSceneMainUI/SafeArea/Pause"], hud
assert hud[0]["Facts"]["Kills"] == str(mid["InfinityBattle"]["KilledEnemies"]), (hud, mid["InfinityBattle"])
assert hud[0]["Facts"]["Health"] == str(round(one(mid)["Health"])), (hud, one(mid))
assert mid["Screens"]["UnfitTexts"] == [], mid["Screens"]["UnfitTexts"]
assert not any(v["View"] == "InfinityBattleSceneMainUI" for v in end["Screens"]["Views"]), "gone with the run"
panel = [v for v in end["Screens"]["Views"] if v["Path"] == "Canvas/BattleEndPanelWin"]
assert len(panel) == 1 and panel[0]["Facts"]["State"] == "Infinity", panel
assert panel[0]["Facts"]["ResultTitle"].endswith(str(kills)), panel[0]["Facts"]
PY
}
check "the bot plays an infinity run to its end" run_ends "$work/plain"
check "with spells worn the run ends too" run_ends "$work/spells"

spells_cast() {
  python3 - "$work/spells" <<'PY'
import json, sys
d = sys.argv[1]
mid, end = json.load(open(d + "/mid.json")), json.load(open(d + "/end.json"))
assert "Spells" not in json.load(open(d + "/../plain/mid.json")), "no spells worn, no section"
worn = sorted(s["Spell"] for s in mid["Spells"]["Slots"] if s["Spell"])
assert worn == ["Berserk", "HealingTotem", "MagicDome"], worn
used = end["Spells"]["SpellsUsedCount"]
# The dome goes up against the first enemy throw, Berserk as soon as an enemy stands.
assert used.get("MagicDome", 0) >= 1 and used.get("Berserk", 0) >= 1, used
busy = [s for s in mid["Spells"]["Slots"] if s["IsActive"] or s["IsCooldown"]]
assert busy, "20 s in, some spell is on or cooling down"
for s in mid["Spells"]["Slots"]:
    assert s["IsReady"] + s["IsActive"] + s["IsCooldown"] == 1, s
PY
}
check "the bot casts worn spells and they cool down" spells_cast

# Without the bot: the panel shows a button for each worn spell only; a tap and the
# number key cast, the buttons then wait out their cooldowns; the heads-up screen's
# pause answers a tap, Escape and a pad's B, and the pause panel's exit leaves the run.
tapped() {
  local d="$work/taps"
  mkdir -p "$d/data"
  for key in MagicDome_is_bought_spell MagicDome_is_weared_spell HealingTotem_is_bought_spell HealingTotem_is_weared_spell; do
    "$game" prefs set --data-dir "$d/data" --protected "$key" int 1 >/dev/null || return 1
  done
  { printf 'wait 60\nmode infinity\nwait 120\ndump %s/a.json\ntap-ui Canvas/SpellUsePanel/Buttons/Spell0\nkey 2\nwait 60\ndump %s/b.json\nwait 600\ndump %s/c.json\n' \
      "$d" "$d" "$d"
    # The heads-up screen's pause by a tap, by Escape (the panel's back: resume) and by a pad's B.
    printf 'tap-ui Canvas/InfinityBattleSceneMainUI/SafeArea/Pause\nwait 20\ndump %s/p1.json\nkey escape\nwait 20\ndump %s/p2.json\n' "$d" "$d"
    printf 'pad b\nwait 20\ndump %s/p3.json\n' "$d"
    # The pause panel's exit leaves the run: its end, reported as a leave.
    printf 'tap-ui Canvas/BattlePausePanel/Window/Buttons/Exit\nwait 60\ndump %s/left.json\n' "$d"; } >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || { tail -20 "$d/run.log"; return 1; }
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
a, b, c = (json.load(open(d + "/" + n + ".json")) for n in "abc")
panel = lambda dump: [v for v in dump["Screens"]["Views"] if v["View"] == "SpellUsePanel"][0]["Buttons"]
root = "Canvas/SpellUsePanel/Buttons/"
assert panel(a) == [root + "Spell0", root + "Spell1"], panel(a)
slots = {s["Slot"]: s for s in b["Spells"]["Slots"]}
assert slots[0]["IsActive"] and slots[1]["IsActive"], slots
assert not slots[2]["Spell"] and slots[2]["IsReady"], slots[2]
assert panel(b) == [], "casting buttons take no tap"
slots = {s["Slot"]: s for s in c["Spells"]["Slots"]}
assert slots[0]["IsCooldown"] and slots[1]["IsCooldown"], slots
assert c["Spells"]["SpellsUsedCount"] == {"MagicDome": 1, "HealingTotem": 1}, c["Spells"]["SpellsUsedCount"]
p1, p2, p3 = (json.load(open(d + "/" + n + ".json")) for n in ("p1", "p2", "p3"))
hud = lambda dump: [v for v in dump["Screens"]["Views"] if v["View"] == "InfinityBattleSceneMainUI"]
assert p1["State"] == "BattlePause" and not hud(p1) and p1["Frame"]["timeScale"] == 0.0, (p1["State"], p1["Frame"])
assert p2["State"] == "InfinityBattle" and hud(p2) and p2["Frame"]["timeScale"] == 1.0, p2["State"]
assert p3["State"] == "BattlePause", p3["State"]
left = json.load(open(d + "/left.json"))
assert left["State"] == "InfinityBattleEnd" and left["InfinityBattle"]["IsGameEnded"], left["State"]
events = [json.loads(l) for l in open(d + "/data/analytics.jsonl") if l.strip()]
kills = left["InfinityBattle"]["KilledEnemies"]
assert [e["parameters"] for e in events if e["name"] == "infinity_battle_leave"] == [{"kills": kills}], events[-3:]
finish = [e["parameters"] for e in events if e["name"] == "levelfinish"]
assert len(finish) == 1 and finish[0]["result"] == "leave" and "continue" not in finish[0], finish
PY
}
check "a tap and a number key cast the worn spells; the pause by a tap, Escape and B; its exit leaves" tapped

# --- slow motion cast from its button: what flies covers half the way it would have in
# the same frames (the same run without the cast), and the timer near the fighter runs
slow_motion() {
  local d="$work/slow"
  for v in cast plain; do
    mkdir -p "$d/$v/data"
    "$game" prefs set --data-dir "$d/$v/data" --protected TimeLord_is_bought_spell int 1 >/dev/null &&
      "$game" prefs set --data-dir "$d/$v/data" --protected TimeLord_is_weared_spell int 1 >/dev/null || return 1
    { printf 'wait 60\nmode infinity\nwait 440\n'
      [ "$v" = cast ] && printf 'tap-ui Canvas/SpellUsePanel/Buttons/Spell0\n'
      printf 'wait 2\ndump %s/a.json\nwait 12\ndump %s/b.json\n' "$d/$v" "$d/$v"; } >"$d/$v/script.txt"
    "$game" --headless --seed 3 --data-dir "$d/$v/data" --script "$d/$v/script.txt" >"$d/$v/run.log" 2>&1 || return 1
  done
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
def flown(run):
    a, b = (json.load(open(f"{d}/{run}/{n}.json")) for n in "ab")
    at = lambda dump: {i: (o["X"], o["Y"]) for i, o in enumerate(dump["Battle"]["ThrowObjects"]) if o["Status"] == "Active"}
    pa, pb = at(a), at(b)
    moved = [((pb[i][0] - pa[i][0]) ** 2 + (pb[i][1] - pa[i][1]) ** 2) ** 0.5 for i in pa if i in pb]
    assert moved, f"{run}: nothing in the air"
    return sum(moved), b
slow, cast = flown("cast")
full, plain = flown("plain")
assert cast["Spells"]["TimeScale"] == 0.5 and plain["Spells"]["TimeScale"] == 1.0, (cast["Spells"], plain["Spells"])
assert abs(slow / full - 0.5) < 0.1, (slow, full)
slot = cast["Spells"]["Slots"][0]
# 16 frames after the tap: 4.73 s left on real time (4.87 had it run on the slowed time).
assert slot["Spell"] == "TimeLord" and slot["IsActive"] and 4.70 < slot["ActiveTime"] < 4.85, slot
PY
}
check "slow motion from its button halves what flies, its timer on real time" slow_motion

# --- the pause panel's restart: a new run, charged again, and the heads-up screen follows it
restarted() {
  local d="$work/restart"
  mkdir -p "$d"
  printf 'wait 60\nmode infinity\nwait 900\ndump %s/a.json\ntap-ui Canvas/InfinityBattleSceneMainUI/SafeArea/Pause\nwait 30\ntap-ui Canvas/BattlePausePanel/Window/Buttons/Restart\nwait 60\ndump %s/b.json\nwait 600\ndump %s/c.json\n' \
    "$d" "$d" "$d" >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" --bot >"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
a, b, c = (json.load(open(f"{d}/{n}.json")) for n in "abc")
hud = lambda dump: next(v for v in dump["Screens"]["Views"] if v["View"] == "InfinityBattleSceneMainUI")["Facts"]
assert a["InfinityBattle"]["KilledEnemies"] > 0, a["InfinityBattle"]
assert b["State"] == "InfinityBattle" and b["Energy"]["Energy"] == a["Energy"]["Energy"] - 5, (b["State"], b["Energy"])
assert b["InfinityBattle"]["KilledEnemies"] == 0 and b["InfinityBattle"]["SpawnedEnemies"] <= 1, b["InfinityBattle"]
assert hud(b) == {"Health": "100", "Kills": "0"}, hud(b)
assert c["InfinityBattle"]["KilledEnemies"] > 0 and hud(c)["Kills"] == str(c["InfinityBattle"]["KilledEnemies"]), hud(c)
PY
}
check "the pause panel's restart starts a new run, charged again, followed by the heads-up screen" restarted

# --- the continue taken (the bot presses the jewel button): the run goes on with its
# kills and band, the fighter back on its feet, and the next fall ends it with no offer
continued() {
  local d="$work/continued"
  mkdir -p "$d/data"
  "$game" prefs set --data-dir "$d/data" --protected jewels_ int 100 >/dev/null || return 1
  { printf 'wait 60\nmode infinity\n'
    for i in $(seq -w 1 60); do printf 'wait 600\ndump %s/t%s.json\n' "$d" "$i"; done; } >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" --bot --bot-continue >"$d/run.log" 2>&1 ||
    { tail -20 "$d/run.log"; return 1; }
  python3 - "$d" assets/config/InfinityModeConfig.json <<'PY'
import glob, json, sys
d = sys.argv[1]
price = json.load(open(sys.argv[2]))["INFINITY_MODE_SAVE_SCREEN_JEWELS_COST"]
dumps = [json.load(open(f)) for f in sorted(glob.glob(d + "/t*.json"))]
used = [x for x in dumps if x["InfinityBattle"]["IsSaveUsed"]]
assert used, "the run never reached the offer"
ends = [x for x in dumps if x["InfinityBattle"]["IsGameEnded"]]
assert ends, "the run did not end within ten minutes"
# After the continue and before the end, the fighter stood and the score kept growing.
going = [x for x in used if not x["InfinityBattle"]["IsGameEnded"]]
assert going, "no dump between the continue and the end"
assert all(x["State"] == "InfinityBattle" for x in going), [x["State"] for x in going]
assert going[0]["InfinityBattle"]["KilledEnemies"] >= 15, going[0]["InfinityBattle"]
end = ends[0]
assert end["State"] == "InfinityBattleEnd", end["State"]
run = end["InfinityBattle"]
assert run["KilledEnemies"] > going[0]["InfinityBattle"]["KilledEnemies"], "kills after the continue count"
assert run["BestKills"] == run["KilledEnemies"], run
events = [json.loads(l) for l in open(d + "/data/analytics.jsonl") if l.strip()]
offers = [e["parameters"] for e in events if e["name"] == "mortally_wounded"]
assert offers == [{"player_action": "restore_by_jewels", "mode": "Infinity"}], offers
finish = [e for e in events if e["name"] == "levelfinish"][-1]["parameters"]
assert finish["continue"] == "1" and finish["result"] == "win", finish
PY
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json" || return 1
  python3 - "$d/prefs.json" assets/config/InfinityModeConfig.json <<'PY'
import json, sys
saved = {e["key"]: e["value"] for e in json.load(open(sys.argv[1]))}
price = json.load(open(sys.argv[2]))["INFINITY_MODE_SAVE_SCREEN_JEWELS_COST"]
assert saved["jewels_"] == 100 - price, (saved["jewels_"], price)
PY
}
check "the continue taken once: the run goes on and the next fall ends it" continued

finish "e2e_infinity: "
