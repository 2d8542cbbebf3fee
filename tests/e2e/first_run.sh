#!/usr/bin/env bash
# The game from a fresh install as a player goes through it, by taps only, by keys
# only and by pad buttons only (the bot plays the battles): the title card, the name
# entry, the tutorial to its end panel (a gold chest in the stock), the main menu, the
# campaign map, level 0's flag, the level selector, the battle won, the win panel
# (stars one after the other, the experience bar, the reward line), its continue, and
# the map gliding to level 1.
# Usage: tests/e2e/first_run.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

flags="Canvas/CampaignMenu/Map/CampaignMap/Flags"

# first_run DIR CARD NAME TUTORIAL_END MENU FLAG PLAY WIN_END: a fresh install played
# by those lines at each step; dumps along the way in DIR.
first_run() {
  local d="$1"; shift
  local card="$1" name="$2" tutorial_end="$3" menu="$4" flag="$5" play="$6" win_end="$7"
  mkdir -p "$d"
  {
    printf 'wait 60\n%b\nwait 40\ndump %s/name.json\n%b\nwait 10\ndump %s/tutorial.json\nwait 1500\n' \
      "$card" "$d" "$name" "$d"
    printf 'dump %s/tutorial_end.json\n%b\nwait 60\ndump %s/menu.json\n%b\nwait 40\ndump %s/map.json\n' \
      "$d" "$tutorial_end" "$d" "$menu" "$d"
    printf '%b\nwait 10\ndump %s/selector.json\n%b\nwait 10\ndump %s/battle.json\nwait 400\n' "$flag" "$d" "$play" "$d"
    for i in $(seq -w 1 600); do printf 'wait 4\ndump %s/w%s.json\n' "$d" "$i"; done
    printf '%b\nwait 2\ndump %s/glide.json\nwait 150\ndump %s/rested.json\n' "$win_end" "$d" "$d"
  } >"$d/script.txt"
  "$game" --headless --seed 3 --bot --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  python3 - "$d" "$flags" <<'PY'
import glob, json, sys
d, flags = sys.argv[1:3]
load = lambda n: json.load(open(f"{d}/{n}.json"))
views = lambda dump: [v["View"] for v in dump["Screens"]["Views"]]
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)

name = load("name")
assert name["Mode"] == "Tutorial" and name["State"] == "EnterNamePanel" and views(name) == ["EnterNamePanel"], (name["State"], views(name))
t = load("tutorial")
assert t["State"] == "Tutorial" and view(t, "TutorialUI")["Facts"]["Hint"] == "Swing", (t["State"], views(t))
end = load("tutorial_end")
panel = view(end, "BattleEndPanel")
assert end["State"] == "CampaignBattleEnd" and panel["Facts"]["State"] == "Tutorial" and panel["Facts"]["Stars"] == 3, (end["State"], panel)
assert end["Chests"]["Counts"]["GoldChest"] == 1, end["Chests"]
menu = load("menu")
assert menu["Mode"] == "MainMenu" and "MainMenuUI" in views(menu), (menu["Mode"], views(menu))
m = load("map")
assert m["Mode"] == "CampaignMap" and view(m, "CampaignMenu")["Facts"]["ActiveLevel"] == 0, (m["Mode"], views(m))
s = load("selector")
assert view(s, "CampaignMenu")["Facts"]["LevelSelector"] == 0, view(s, "CampaignMenu")["Facts"]
b = load("battle")
assert b["Mode"] == "Campaign" and b["State"] == "CampaignBattle", (b["Mode"], b["State"])

panels = []
for f in sorted(glob.glob(f"{d}/w*.json")):
    x = json.load(open(f))
    if x["State"] == "CampaignBattleWin":
        panels.append(view(x, "BattleEndPanel")["Facts"])
assert panels, "the bot won within the dumps"
seen = [p["Stars"] for p in panels]
won = panels[-1]
assert seen == sorted(seen) and won["Stars"] >= 1, seen
assert all(n in seen for n in range(won["Stars"] + 1)), ("the stars one after the other", seen)
bars = [p["ExpBar"] for p in panels]
assert bars[0] < bars[-1] and bars == sorted(bars), ("the bar counts up", bars[:3], bars[-3:])
assert won["RewardLine"] and not won["ExpCounting"], won

g, r = load("glide"), load("rested")
assert g["Mode"] == "CampaignMap", g["Mode"]
assert view(g, "CampaignMenu")["Facts"]["ActiveLevel"] == 1 and view(g, "CampaignMenu")["Facts"]["Gliding"], view(g, "CampaignMenu")["Facts"]
assert not view(r, "CampaignMenu")["Facts"]["Gliding"] and f"{flags}/Level1" in view(r, "CampaignMenu")["Buttons"], view(r, "CampaignMenu")
PY
}

check "from a fresh install to level 1 on the map by taps only" first_run "$work/taps" \
  "tap-ui Canvas/StartPanelWindow/Enter" "tap-ui Canvas/EnterNamePanel/Window/Ok" \
  "tap-ui Canvas/BattleEndPanelWin/Window/Buttons/ContinueInfinity" "tap-ui Canvas/MainMenuUI/SafeArea/Modes/Campaign" \
  "tap-ui $flags/Level0" "tap-ui Canvas/CampaignMenu/CampaignLevelSelector/Window/Play" \
  "tap-ui Canvas/BattleEndPanelWin/Window/Buttons/Continue"
# Keys: the first key shows the focus, the next ones move and press it; the shown
# focus goes on from screen to screen (the map's starts on the active level's flag).
# Escape is the end panels' way on.
check "the same by keys only" first_run "$work/keys" \
  "key enter\nwait 3\nkey enter" "key down\nwait 3\nkey enter" "key escape" \
  "key down\nwait 2\nkey down\nwait 2\nkey right\nwait 2\nkey enter" "key enter" "key enter" \
  "key escape"
check "the same by pad buttons only" first_run "$work/pad" \
  "pad a\nwait 3\npad a" "pad dpad-down\nwait 3\npad a" "pad b" \
  "pad dpad-down\nwait 2\npad dpad-down\nwait 2\npad dpad-right\nwait 2\npad a" "pad a" "pad a" \
  "pad b"

finish "first run: "
