#!/usr/bin/env bash
# End-to-end checks of the battle's screens through the headless driver: a fall past
# half of level 0 gets the safe screen, a tap on the jewels continues once, the second
# fall gets the defeat panel and the fallen fighter heals no more; the pause panel
# pauses, restarts and exits a level ("campaign_ended_by" "leave", no "levelfinish")
# with taps, with keys only and with pad buttons only; a won level's panel lands its
# stars one after the other and counts the experience up; a fresh install goes through
# the tutorial's three lessons to its end panel and a gold chest, or skips it by a tap,
# a key or a pad button; every text of these screens fits its box in all 15 languages
# on three phone sizes and with a cut-out.
# Usage: tests/e2e/battle_screens.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

hud="Canvas/CampaignBattleSceneMainUI/SafeArea/Pause"
pause="Canvas/BattlePausePanel/Window/Buttons"

# run DIR SCRIPT [GAME OPTIONS...]: a player past the tutorial, with 50 jewels, plays
# the script.
run() {
  local d="$1" script="$2"; shift 2
  mkdir -p "$d"
  printf "$script" >"$d/script.txt"
  tutorial_done "$d/data" || return 1
  "$game" prefs set --data-dir "$d/data" --protected jewels_ int 50 >/dev/null || return 1
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" "$@" >"$d/run.log" 2>&1
}

# enter_level WAY: the script lines (newlines as \n) that take a player from the title
# card to level 0's battle by taps: the card, the main menu's campaign button, level
# 0's flag, the selector's play. (The way there by keys and by pad buttons is checked
# by the first-run and menu scripts.)
flags="Canvas/CampaignMenu/Map/CampaignMap/Flags"
enter_level() {
  case "$1" in
    taps)
      printf '%s' "wait 20\ntap-ui Canvas/StartPanelWindow/Enter\nwait 45\ntap-ui Canvas/MainMenuUI/SafeArea/Modes/Campaign\nwait 40\ntap-ui $flags/Level0\nwait 10\ntap-ui Canvas/CampaignMenu/CampaignLevelSelector/Window/Play\nwait 5"
      ;;
    # The keys' and the pad's loops count on the focus being hidden as the battle
    # starts, and a menu walked by keys leaves it shown: they enter by the mode line.
    *) printf '%s' "wait 60\nmode campaign 0" ;;
  esac
}

# --- the fall, the continue, the second fall
fall_continue_fall() {
  local d="$work/fall"
  run "$d" "$(enter_level taps)\nwait 6000\ndump $d/safe.json\ntap-ui Canvas/BattleSafeScreen/Window/Jewels\nwait 30\ndump $d/continued.json\nwait 9000\ndump $d/lost.json\nwait 600\ndump $d/later.json\n" \
    --bot --bot-kills 2 || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
safe, cont, lost, later = (json.load(open(f"{d}/{n}.json")) for n in ("safe", "continued", "lost", "later"))
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)
assert safe["State"] == "BattleSafeScreen" and safe["Frame"]["timeScale"] == 0.0, (safe["State"], safe["Frame"])
offer = view(safe, "BattleSafeScreen")
# A video is ready on the desktop's ad network, so the video continue is offered too.
assert offer and offer["Buttons"] == ["Canvas/BattleSafeScreen/Window/Jewels", "Canvas/BattleSafeScreen/Window/Video",
                                      "Canvas/BattleSafeScreen/Window/Exit"], offer
assert cont["State"] == "CampaignBattle" and cont["Frame"]["timeScale"] == 1.0, cont["State"]
assert cont["Progress"]["Jewels"] == 30, "the continue cost 20 jewels"
assert cont["CampaignBattle"]["IsSaveUsed"] and cont["CampaignBattle"]["KilledEnemies"] == 2, cont["CampaignBattle"]
assert view(cont, "CampaignBattleSceneMainUI")["Facts"] == {"Health": "100", "Kills": "66%"}, view(cont, "CampaignBattleSceneMainUI")
assert lost["State"] == "CampaignBattleLose", lost["State"]
panel = view(lost, "BattleEndPanel")
assert panel and panel["Path"] == "Canvas/BattleEndPanelDefeat", panel
assert panel["Buttons"] == ["Canvas/BattleEndPanelDefeat/Window/Buttons/Retry", "Canvas/BattleEndPanelDefeat/Window/Buttons/Continue"], panel
assert panel["Facts"]["EndLabel"].endswith("Defeat") and panel["Facts"]["LevelText"].endswith("Level 1"), panel["Facts"]
fighter = lambda dump: dump["CampaignBattle"]["Player"]
assert fighter(lost)["IsDestroyed"], fighter(lost)
assert fighter(later)["Health"] == fighter(lost)["Health"], ("the fallen heal no more", fighter(lost), fighter(later))
events = [json.loads(l) for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
wounded = [e["parameters"] for e in events if e["name"] == "mortally_wounded"]
assert wounded == [{"player_action": "restore_by_jewels", "mode": "Campaign"}], wounded
finish = [e["parameters"] for e in events if e["name"] == "levelfinish"]
assert len(finish) == 1 and finish[0]["result"] == "lose" and finish[0]["continue"] == "1", finish
for dump in (safe, cont, lost):
    assert dump["Screens"]["UnfitTexts"] == [], dump["Screens"]["UnfitTexts"]
PY
}
check "a fall gets the safe screen, jewels continue once, the second fall the defeat panel" fall_continue_fall

# pause_loop NAME PAUSE RESUME RESTART EXIT: pause, resume, pause, restart, pause, exit,
# each by the given script lines.
pause_loop() {
  local name="$1" open="$2" resume="$3" restart="$4" leave="$5"
  local d="$work/$name"
  run "$d" "$(enter_level "$name")\nwait 120\n$open\nwait 30\ndump $d/paused.json\n$resume\nwait 30\ndump $d/resumed.json\n$open\nwait 30\n$restart\nwait 30\ndump $d/restarted.json\n$open\nwait 30\n$leave\nwait 60\ndump $d/left.json\n" || return 1
  python3 - "$d" "$pause" <<'PY'
import json, sys
d, pause = sys.argv[1], sys.argv[2]
p, r, rs, left = (json.load(open(f"{d}/{n}.json")) for n in ("paused", "resumed", "restarted", "left"))
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)
assert p["State"] == "BattlePause" and p["Frame"]["timeScale"] == 0.0, (p["State"], p["Frame"])
panel = view(p, "BattlePausePanel")
assert panel and panel["Buttons"] == [f"{pause}/Resume", f"{pause}/Restart", f"{pause}/Exit"], panel
assert view(p, "CampaignBattleSceneMainUI") is None, "the heads-up screen gives way"
assert r["State"] == "CampaignBattle" and r["Frame"]["timeScale"] == 1.0, r["State"]
assert rs["State"] == "CampaignBattle" and rs["Energy"]["Energy"] == p["Energy"]["Energy"] - 5, (rs["State"], rs["Energy"])
assert rs["CampaignBattle"]["Levels"][0]["LevelPlayedCount"] == 2, "restarted: played again"
assert left["Mode"] == "MainMenu" and left["State"] == "MainMenu" and left["Frame"]["timeScale"] == 1.0, (left["Mode"], left["State"])
events = [json.loads(l) for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
names = [e["name"] for e in events]
ended = [e["parameters"] for e in events if e["name"] == "campaign_ended_by"]
assert ended == [{"ended_by": "leave"}], ended
assert "levelfinish" not in names, "left, neither won nor lost"
assert names.count("levelstart") == 2, names
PY
}
check "pause, resume, restart and exit by taps" pause_loop taps "tap-ui $hud" "tap-ui $pause/Resume" \
  "tap-ui $pause/Restart" "tap-ui $pause/Exit"
# The focus starts on resume; the first key only shows it.
# Keys: the first arrow shows the focus on resume, and it stays shown; each opening
# starts on resume again.
check "the same with keys only" pause_loop keys "key escape" "key down\nwait 2\nkey enter" \
  "key down\nwait 2\nkey enter" "key down\nwait 2\nkey down\nwait 2\nkey enter"
# The pad: B is the pause and the resume; the first D-pad step shows the focus.
check "the same with pad buttons only" pause_loop pad "pad b" "pad b" \
  "pad dpad-down\nwait 2\npad dpad-down\nwait 2\npad a" "pad dpad-down\nwait 2\npad dpad-down\nwait 2\npad a"

# --- a won level: the stars land one after the other, the bar counts up; its continue
# goes back to the map, which glides to level 1; all by taps from the title card.
win_panel() {
  local d="$work/win"
  local map="Canvas/CampaignMenu/Map/CampaignMap/Flags"
  local lines="$(enter_level taps)\nwait 455\n"
  for i in $(seq -w 1 500); do lines="${lines}wait 4\ndump $d/w$i.json\n"; done
  run "$d" "${lines}tap-ui Canvas/BattleEndPanelWin/Window/Buttons/Continue\nwait 30\ndump $d/after.json\nwait 150\ndump $d/rested.json\n" --bot || return 1
  python3 - "$d" <<'PY'
import glob, json, sys
d = sys.argv[1]
panels = []
for f in sorted(glob.glob(f"{d}/w*.json")):
    x = json.load(open(f))
    if x["State"] != "CampaignBattleWin":
        continue
    v = next(v for v in x["Screens"]["Views"] if v["View"] == "BattleEndPanel")
    assert v["Path"] == "Canvas/BattleEndPanelWin", v["Path"]
    assert x["Screens"]["UnfitTexts"] == [], x["Screens"]["UnfitTexts"]
    panels.append(v["Facts"])
assert panels, "the bot won within the dumps"
won = json.load(open(sorted(glob.glob(f"{d}/w*.json"))[-1]))
stars = won["CampaignBattle"]["Levels"][0]["StarsReceived"]
assert stars >= 2, ("this seed wins with at least two stars", stars)
seen = [p["Stars"] for p in panels]
assert seen == sorted(seen), ("the stars never go back", seen)
assert all(n in seen for n in range(stars + 1)), ("every count from 0 to the stars won was on screen", seen)
assert any(p["StarsLanding"] for p in panels), "seen while landing"
bars = [p["ExpBar"] for p in panels]
assert bars[0] < bars[-1] and bars == sorted(bars), ("the bar counts up", bars[:3], bars[-3:])
last = panels[-1]
assert last["EndLabel"].endswith("Victory!") and last["LevelText"].endswith("Level 1"), last
assert last["ExpTitle"].endswith("XP") and "+" in last["ExpTitle"], last["ExpTitle"]
assert "<sprite index=0>" in last["RewardLine"], ("gold first in the reward line", last["RewardLine"])
assert last["IdleAnimation"] == "VictoryWindowIdleAnimation" and not last["ExpCounting"], last
after, rested = json.load(open(f"{d}/after.json")), json.load(open(f"{d}/rested.json"))
menu = lambda dump: next(v for v in dump["Screens"]["Views"] if v["View"] == "CampaignMenu")
assert after["Mode"] == "CampaignMap", "continue goes back to the map"
assert menu(after)["Facts"]["ActiveLevel"] == 1 and menu(after)["Facts"]["Gliding"], menu(after)["Facts"]
assert not menu(rested)["Facts"]["Gliding"], ("the glide has ended", menu(rested)["Facts"])
assert "Canvas/CampaignMenu/Map/CampaignMap/Flags/Level1" in menu(rested)["Buttons"], menu(rested)["Buttons"]
PY
}
check "a won level's panel: the stars one after the other, the experience bar, the reward line" win_panel

# --- the tutorial from a fresh install: past the title card and the name entry (the
# default name kept) by taps.
enter_tutorial="tap-ui Canvas/StartPanelWindow/Enter\nwait 40\ntap-ui Canvas/EnterNamePanel/Window/Ok\n"
tutorial_to_the_end() {
  local d="$work/tutorial"
  mkdir -p "$d"
  local lines="wait 60\ndump $d/entry.json\n$enter_tutorial"
  for i in $(seq -w 1 120); do lines="${lines}wait 10\ndump $d/t$i.json\n"; done
  printf "${lines}tap-ui Canvas/BattleEndPanelWin/Window/Buttons/ContinueInfinity\nwait 60\ndump $d/after.json\n" >"$d/script.txt"
  printf "wait 60\ndump $d/again.json\n" >"$d/again.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" --bot >"$d/run.log" 2>&1 || return 1
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/again.txt" >>"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<'PY'
import glob, json, sys
d = sys.argv[1]
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)
entry = json.load(open(f"{d}/entry.json"))
assert entry["Mode"] == "Tutorial" and entry["State"] == "EnterNamePanel", (entry["Mode"], entry["State"])
lessons, ends = [], []
for f in sorted(glob.glob(f"{d}/t*.json")):
    x = json.load(open(f))
    assert x["Screens"]["UnfitTexts"] == [], x["Screens"]["UnfitTexts"]
    if x["State"] == "Tutorial":
        assert not ends, "the lessons do not come back after the end"
        facts = view(x, "TutorialUI")["Facts"]
        assert view(x, "TutorialUI")["Buttons"] == ["Canvas/TutorialUI/SafeArea/Skip"], view(x, "TutorialUI")
        lessons.append((int(facts["Kills"]), facts["Hint"], facts["WeaponBar"]))
    elif x["State"] == "CampaignBattleEnd":
        ends.append((x, view(x, "BattleEndPanel")))
    else:
        raise AssertionError(x["State"])
want = lambda kills: ("Swing", False) if kills == 0 else ("Angle", False) if kills < 3 else ("", True)
assert all((hint, bar) == want(k) for k, hint, bar in lessons), lessons
assert {k for k, _, _ in lessons} >= {0, 1, 2, 3}, ("every lesson was on screen", lessons)
assert [k for k, _, _ in lessons] == sorted(k for k, _, _ in lessons), lessons
assert ends, "the tutorial ended within the dumps"
last, panel = ends[-1]
assert panel["Path"] == "Canvas/BattleEndPanelWin", panel["Path"]
assert panel["Buttons"] == ["Canvas/BattleEndPanelWin/Window/Buttons/ContinueInfinity"], panel["Buttons"]
facts = panel["Facts"]
assert facts["State"] == "Tutorial" and facts["LevelText"].endswith("Tutorial"), facts
assert facts["Stars"] == 3 and facts["ExpTitle"].endswith("+1 <font=\"NotoSans\">XP"), facts
assert facts["RewardLine"].endswith(" 1"), facts["RewardLine"]
assert last["Chests"]["Counts"]["GoldChest"] == 1, last["Chests"]
assert last["Settings"]["IsTutorialThrown"], last["Settings"]
events = [json.loads(l)["name"] for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
assert events.count("tutorial_complete") == 1, events
after, again = json.load(open(f"{d}/after.json")), json.load(open(f"{d}/again.json"))
assert after["Mode"] == "MainMenu" and after["State"] == "MainMenu", (after["Mode"], after["State"])
assert again["Mode"] == "MainMenu", ("the next start skips the tutorial", again["Mode"])
PY
}
check "a fresh install's tutorial: three lessons, the end panel, a gold chest in the stock, then the main menu for good" \
  tutorial_to_the_end

# skip NAME LINES: the tutorial skipped by the given script lines.
skip() {
  local d="$work/skip-$1"
  mkdir -p "$d"
  printf "wait 60\n${enter_tutorial}wait 30\n$2\nwait 30\ndump $d/skipped.json\n" >"$d/script.txt"
  printf "wait 60\ndump $d/again.json\n" >"$d/again.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/again.txt" >>"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
s, again = json.load(open(f"{d}/skipped.json")), json.load(open(f"{d}/again.json"))
assert s["Mode"] == "MainMenu" and s["State"] == "MainMenu", (s["Mode"], s["State"])
assert s["Settings"]["IsTutorialThrown"] and s["Chests"]["Counts"]["GoldChest"] == 0, (s["Settings"], s["Chests"])
events = [json.loads(l)["name"] for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
assert "tutorial_complete" not in events, events
assert again["Mode"] == "MainMenu", again["Mode"]
PY
}
check "the tutorial skipped by a tap pays nothing and never comes back" skip taps "tap-ui Canvas/TutorialUI/SafeArea/Skip"
check "the same with Escape" skip keys "key escape"
check "the same with a pad's B" skip pad "pad b"

# --- every text of these screens fits, in every language, at three phone sizes and
# with an 80 px cut-out on the left
fit_run() {  # fit_run DIR LANG SIZE [GAME OPTIONS...]
  local d="$1" lang="$2" size="$3"; shift 3
  mkdir -p "$d"
  for data in c w r o; do tutorial_done "$d/$data"; done
  "$game" prefs set --data-dir "$d/c" --protected jewels_ int 50 >/dev/null
  printf "wait 60\nmode campaign 0\nwait 120\ndump $d/hud.json\ntap-ui $hud\nwait 30\ndump $d/pause.json\ntap-ui $pause/Resume\nwait 6000\ndump $d/safe.json\ntap-ui Canvas/BattleSafeScreen/Window/Exit\nwait 60\ndump $d/defeat.json\n" >"$d/campaign.txt"
  printf "wait 60\nmode campaign 0\nwait 4000\ndump $d/win.json\n" >"$d/win.txt"
  # An infinity run's heads-up screen, then its pause panel's exit: the run ends there.
  printf "wait 60\nmode infinity\nwait 120\ndump $d/runhud.json\ntap-ui Canvas/InfinityBattleSceneMainUI/SafeArea/Pause\nwait 30\ntap-ui $pause/Exit\nwait 60\ndump $d/run.json\n" >"$d/run.txt"
  # The tutorial (a fresh install): its screen while the lessons come.
  local lessons="wait 60\n$enter_tutorial"
  for i in $(seq -w 1 30); do lessons="${lessons}wait 20\ndump $d/tut$i.json\n"; done
  printf "$lessons" >"$d/tutorial.txt"
  printf "wait 60\nmode pvp\nwait 60\ntap-ui Canvas/PVPBattleSceneUI/SafeArea/Pause\nwait 30\ndump $d/duelpause.json\ntap-ui $pause/ExitPvP\nwait 30\ndump $d/dialogue.json\ntap-ui Canvas/BattlePausePanel/ExitDialogue/Window/GiveUp\nwait 60\ndump $d/duelend.json\n" >"$d/duel.txt"
  { "$game" --headless --seed 3 --lang "$lang" --size "$size" --data-dir "$d/c" --script "$d/campaign.txt" --bot --bot-kills 2 "$@" &&
    "$game" --headless --seed 3 --lang "$lang" --size "$size" --data-dir "$d/w" --script "$d/win.txt" --bot "$@" &&
    "$game" --headless --seed 3 --lang "$lang" --size "$size" --data-dir "$d/r" --script "$d/run.txt" --bot "$@" &&
    "$game" --headless --seed 3 --lang "$lang" --size "$size" --data-dir "$d/o" --script "$d/duel.txt" "$@" &&
    "$game" --headless --seed 3 --lang "$lang" --size "$size" --data-dir "$d/t" --script "$d/tutorial.txt" --bot "$@"; } \
    >/dev/null 2>&1 ||
    touch "$d/failed"
}
texts_fit() {
  local langs="ru en es de zh ja ko fr it pt hi id tr th nl"
  for size in 1560x720 2400x1080 1334x750 cutout; do
    for lang in $langs; do
      if [ "$size" = cutout ]; then fit_run "$work/fit/$lang-$size" "$lang" 1560x720 --safe-area 80,0 &
      else fit_run "$work/fit/$lang-$size" "$lang" "$size" & fi
    done
    wait
  done
  python3 - "$work/fit" <<'PY'
import glob, json, os, sys
root = sys.argv[1]
want = {"hud": ("CampaignBattle", "CampaignBattleSceneMainUI"), "pause": ("BattlePause", "BattlePausePanel"),
        "safe": ("BattleSafeScreen", "BattleSafeScreen"), "defeat": ("CampaignBattleLose", "BattleEndPanel"),
        "win": ("CampaignBattleWin", "BattleEndPanel"), "runhud": ("InfinityBattle", "InfinityBattleSceneMainUI"),
        "run": ("InfinityBattleEnd", "BattleEndPanel"),
        "duelpause": ("BattlePause", "BattlePausePanel"), "dialogue": ("BattlePause", "BattlePausePanel"),
        "duelend": ("PvPBattleEnd", "BattleEndPanel")}
bad, runs = [], 0
for d in sorted(glob.glob(f"{root}/*")):
    runs += 1
    if os.path.exists(f"{d}/failed"):
        bad.append(f"{os.path.basename(d)}: a run failed")
        continue
    for name, (state, screen) in want.items():
        x = json.load(open(f"{d}/{name}.json"))
        if x["State"] != state or not any(v["View"] == screen for v in x["Screens"]["Views"]):
            bad.append(f"{os.path.basename(d)}/{name}: {x['State']}, not {state} with {screen}")
        for u in x["Screens"]["UnfitTexts"]:
            bad.append(f"{os.path.basename(d)}/{name}: {u['Path']} '{u['Text']}' needs {u['Needed']} in {u['Box']}")
    hints = set()
    for f in sorted(glob.glob(f"{d}/tut*.json")):
        x = json.load(open(f))
        tutorial = next((v for v in x["Screens"]["Views"] if v["View"] == "TutorialUI"), None)
        if tutorial:
            hints.add(tutorial["Facts"]["Hint"])
        for u in x["Screens"]["UnfitTexts"]:
            bad.append(f"{os.path.basename(d)}/{os.path.basename(f)}: {u['Path']} '{u['Text']}' needs {u['Needed']} in {u['Box']}")
    if not {"Swing", "Angle"} <= hints:
        bad.append(f"{os.path.basename(d)}: the tutorial showed the hints {sorted(hints)}")
    dialogue = json.load(open(f"{d}/dialogue.json"))
    facts = next(v for v in dialogue["Screens"]["Views"] if v["View"] == "BattlePausePanel")["Facts"]
    if not facts["DialogueOpen"]:
        bad.append(f"{os.path.basename(d)}/dialogue: the duel's exit asked nothing")
assert runs == 60, runs
assert not bad, "\n".join(bad[:40])
PY
}
check "the battle screens' texts fit in all 15 languages at 1560x720, 2400x1080, 1334x750 and with a cut-out" texts_fit

finish "battle screens: "
