#!/usr/bin/env bash
# End-to-end checks of the campaign map through the headless driver: from the map a
# player opens level 0's flag, plays it from the level selector (the bot wins), and on
# the way back the map glides to level 1 with its drags held; the same by taps only,
# by keys only and by pad buttons only. Also: a drag moves the map under the finger
# and a fling coasts on; Escape / B close the selector and the world map, then leave
# for the main menu; a locked flag opens nothing.
# The map is entered past the title card by the main menu's campaign button; after
# the win the win panel's continue brings it back.
# Usage: tests/e2e/campaign_map.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

map="Canvas/CampaignMenu/Map/CampaignMap/Flags"
selector="Canvas/CampaignMenu/CampaignLevelSelector"
# The title card, then the main menu's campaign button, by taps.
to_map=$'wait 20\ntap-ui Canvas/StartPanelWindow/Enter\nwait 45\ntap-ui Canvas/MainMenuUI/SafeArea/Modes/Campaign\nwait 40'

# The campaign menu's entry of a dump's Screens section, for the checks below.
read_menu='
import json, sys
def load(d, name):
    return json.load(open(f"{d}/{name}.json"))
def menu(dump):
    views = [v for v in dump["Screens"]["Views"] if v["View"] == "CampaignMenu"]
    return views[0] if views else None
'

# play_level_0 DIR ENTER OPEN START CONTINUE: the map reached by the ENTER lines,
# level 0's flag opened by the OPEN lines, the level started by the START lines, the
# bot's win, the win panel's continue by the CONTINUE lines, the map again and its glide.
play_level_0() {
  local d="$1" enter="$2" open="$3" start="$4" continue="$5"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
$enter
dump $d/map.json
$open
wait 10
dump $d/selector.json
$start
wait 5
dump $d/battle.json
wait 5400
dump $d/won.json
$continue
wait 10
dump $d/glide.json
wait 150
dump $d/rested.json
SCRIPT
  tutorial_done "$d/data" || return 1
  "$game" --headless --seed 1 --bot --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1
}

for way in taps keys pad; do
  case $way in
    taps) enter="$to_map"; open="tap-ui $map/Level0"; start="tap-ui $selector/Window/Play"
      continue="tap-ui Canvas/BattleEndPanelWin/Window/Buttons/Continue" ;;
    # The first press goes past the title card, the second shows the focus; down, down,
    # right reach the campaign button. On the map the focus starts on the active flag;
    # on the win panel the first arrow shows it on Retry.
    keys) enter=$'wait 20\nkey enter\nwait 2\nkey enter\nwait 45\nkey down\nwait 2\nkey down\nwait 2\nkey right\nwait 2\nkey enter\nwait 40'
      open="key enter"; start="key enter"
      continue=$'key right\nwait 3\nkey right\nwait 3\nkey enter' ;;
    pad) enter=$'wait 20\npad a\nwait 2\npad a\nwait 45\npad dpad-down\nwait 2\npad dpad-down\nwait 2\npad dpad-right\nwait 2\npad a\nwait 40'
      open="pad a"; start="pad a"
      continue=$'pad dpad-right\nwait 3\npad dpad-right\nwait 3\npad a' ;;
  esac
  ( play_level_0 "$work/$way" "$enter" "$open" "$start" "$continue" || touch "$work/$way/failed" ) &
done
wait

level_0_then_glide_to_1() {
  local d="$work/$1"
  if [ -e "$d/failed" ]; then tail -20 "$d/run.log"; return 1; fi
  python3 - "$d" "$map" <<PY
$read_menu
d, flags = sys.argv[1:3]
dumps = {n: load(d, n) for n in ("map", "selector", "battle", "won", "glide", "rested")}

m = menu(dumps["map"])
assert dumps["map"]["Mode"] == "CampaignMap" and dumps["map"]["State"] == "CampaignMap", dumps["map"]["Mode"]
assert m["Facts"]["ActiveLevel"] == 0 and m["Facts"]["LevelSelector"] is None, m["Facts"]
assert f"{flags}/Level0" in m["Buttons"], m["Buttons"]
s = menu(dumps["selector"])
assert s["Facts"]["LevelSelector"] == 0 and not s["Facts"]["ScrollEnabled"], s["Facts"]
b = dumps["battle"]
assert b["Mode"] == "Campaign" and b["Scenes"]["CurrentCampaignLevelId"] == 0, (b["Mode"], b["Scenes"])
assert menu(b) is None, "the map's menu is gone in battle"
assert dumps["won"]["State"] == "CampaignBattleWin", dumps["won"]["State"]
assert dumps["glide"]["Mode"] == "CampaignMap", ("the win panel's continue", dumps["glide"]["Mode"])
g = menu(dumps["glide"])
assert g["Facts"]["ActiveLevel"] == 1 and g["Facts"]["Gliding"] and not g["Facts"]["TakesInput"], g["Facts"]
r = menu(dumps["rested"])
assert r["Facts"]["ActiveLevel"] == 1 and not r["Facts"]["Gliding"] and r["Facts"]["TakesInput"], r["Facts"]
assert f"{flags}/Level1" in r["Buttons"], r["Buttons"]
PY
}
for way in taps keys pad; do check "level 0 from the map by $way, won, and the map glides to level 1" level_0_then_glide_to_1 $way; done

# --- a drag follows the finger; a quick one coasts on after the finger lets go
drag_and_fling() {
  local d="$work/drag"
  mkdir -p "$d"
  {
    printf '%s\ndump %s/start.json\ndown 1800 800\nwait 1\n' "$to_map" "$d"
    for x in 1780 1760 1740 1720 1700 1680 1660 1640 1620 1600; do printf 'move %s 800\nwait 1\n' $x; done
    printf 'wait 20\ndump %s/held.json\n' "$d"
    for x in 1450 1300 1150 1000 850; do printf 'move %s 800\nwait 1\n' $x; done
    printf 'dump %s/released.json\nup\nwait 30\ndump %s/coasted.json\nwait 300\ndump %s/still.json\nwait 1\ndump %s/stiller.json\n' \
      "$d" "$d" "$d" "$d"
  } >"$d/script.txt"
  tutorial_done "$d/data" || return 1
  "$game" --headless --size 2400x1080 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<PY
$read_menu
d = sys.argv[1]
pos = {n: menu(load(d, n))["Facts"]["ScrollPosition"] for n in ("start", "held", "released", "coasted", "still", "stiller")}
assert pos["start"] == -100, pos
# 200 px to the left bring in the levels on the right: the position grows.
assert pos["held"] > pos["start"] + 100, pos
assert pos["coasted"] > pos["released"] + 50, ("a fling coasts on", pos)
assert pos["still"] > pos["coasted"] and pos["stiller"] == pos["still"], ("and comes to rest", pos)
PY
}
check "a drag follows the finger and a fling coasts on" drag_and_fling

# --- the back action: the selector, the world map, then the main menu; a locked flag
back_and_locked() {
  local d="$work/back"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
$to_map
tap-ui $map/Level3
wait 5
dump $d/locked.json
tap-ui $map/Level0
wait 10
dump $d/open.json
key escape
wait 5
dump $d/closed.json
tap-ui Canvas/CampaignMenu/SafeArea/WorldMap
wait 10
dump $d/worlds.json
pad b
wait 5
dump $d/worlds_closed.json
wait 40
key escape
wait 5
dump $d/left.json
SCRIPT
  tutorial_done "$d/data" || return 1
  "$game" --headless --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  python3 - "$d" <<PY
$read_menu
d = sys.argv[1]
f = menu(load(d, "locked"))["Facts"]
assert f["LevelSelector"] is None and f["ScrollEnabled"], f
f = menu(load(d, "open"))["Facts"]
assert f["LevelSelector"] == 0, f
f = menu(load(d, "closed"))["Facts"]
assert f["LevelSelector"] is None and f["ScrollEnabled"], f
dump = load(d, "worlds")
f = menu(dump)["Facts"]
assert f["WorldMap"] and not f["ScrollEnabled"], f
assert "CampaignWorldMap" in [v["View"] for v in dump["Screens"]["Views"]]
f = menu(load(d, "worlds_closed"))["Facts"]
assert not f["WorldMap"] and f["ScrollEnabled"], f
dump = load(d, "left")
assert dump["Mode"] == "MainMenu" and menu(dump) is None, dump["Mode"]
PY
}
check "Escape and B close the selector and the world map, then leave the map; a locked flag opens nothing" back_and_locked

# --- every text of the map's screens fits, in every language, on a narrow and a wide
# phone and on the reference screen with an 80 px cut on the left: the map twelve
# levels in (a completed boss flag shows its label), the selector of a boss level and of
# a common one, the world map
seed="$work/seed"
mkdir -p "$seed"
tutorial_done "$seed"
for level in $(seq 0 11); do
  for entry in IsCompleted:1 IsRewardRecieved:1 LevelPlayedCount:1 StarsReceived:$((level % 3 + 1)); do
    "$game" prefs set --data-dir "$seed" --protected "CampaignLevels0$level${entry%%:*}" int "${entry##*:}" >/dev/null
  done
done
fit_run() {  # fit_run DIR LANG SIZE [GAME OPTIONS...]
  local d="$1" lang="$2" size="$3"; shift 3
  mkdir -p "$d"
  cp -r "$seed" "$d/data"
  cat >"$d/script.txt" <<SCRIPT
$to_map
dump $d/map.json
tap-ui $map/Level9
wait 20
dump $d/boss.json
key escape
wait 5
tap-ui $map/Level12
wait 20
dump $d/common.json
key escape
wait 5
tap-ui Canvas/CampaignMenu/SafeArea/WorldMap
wait 20
dump $d/worlds.json
SCRIPT
  tutorial_done "$d/data" || return 1
  "$game" --headless --lang "$lang" --size "$size" "$@" --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 ||
    touch "$d/failed"
}
fit_cut() { fit_run "$1" "$2" 1560x720 --safe-area 80,0; }
texts_fit() {
  in_every_language fit_run "$work/fit"
  for lang in ru en es de zh ja ko fr it pt hi id tr th nl; do fit_cut "$work/fit/$lang-1560x720-cut" "$lang" & done
  wait
  python3 - "$work/fit" <<PY
$read_menu
import glob, os
runs = sorted(glob.glob(f"{sys.argv[1]}/*"))
assert len(runs) == 45, len(runs)
for run in runs:
    assert not os.path.exists(f"{run}/failed"), (run, open(f"{run}/run.log").read()[-600:])
    for name in ("map", "boss", "common", "worlds"):
        dump = load(run, name)
        assert dump["Screens"]["UnfitTexts"] == [], (run, name, dump["Screens"]["UnfitTexts"])
    assert menu(load(run, "map"))["Facts"]["ActiveLevel"] == 12, run
    assert menu(load(run, "boss"))["Facts"]["LevelSelector"] == 9, run
    assert menu(load(run, "common"))["Facts"]["LevelSelector"] == 12, run
    assert menu(load(run, "worlds"))["Facts"]["WorldMap"], run
PY
}
check "the map's screens' texts fit in all 15 languages at 1334x750, 2400x1080 and 1560x720 cut by 80 px" texts_fit

# Where two of the map's pieces meet, a scaled edge that rounds down once left a
# one-pixel column of the clear colour down the whole screen: look for such a column at
# three sizes, on level 0 and level 12 (tile edges in other places) and along a drag.
no_seams() {
  local size profile
  for size in 1334x750 2400x1080 1560x720; do
    for profile in fresh seeded; do
      local d="$work/seams/$size-$profile"
      mkdir -p "$d"
      if [ $profile = seeded ]; then cp -r "$seed" "$d/data"; else tutorial_done "$d/data" || return 1; fi
      {
        printf '%s\nscreenshot %s/rest.png\ndown 1200 400\n' "$to_map" "$d"
        for step in 1 2 3 4 5 6; do printf 'move %s 400\nwait 1\nscreenshot %s/drag%s.png\n' $((1200 - step * 97)) "$d" "$step"; done
        printf 'up\n'
      } >"$d/script.txt"
      "$game" --headless --size "$size" --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
    done
  done
  python3 - "$work/seams" "$(dirname "$0")" <<'PY'
import glob, sys
sys.path.insert(0, sys.argv[2])
from pngread import seam_columns
shots = sorted(glob.glob(f"{sys.argv[1]}/*/*.png"))
assert len(shots) == 42, len(shots)
for shot in shots:
    # Below the top panels and above the inventory button, where only the map is drawn.
    assert seam_columns(shot, 120, 120) == [], (shot, seam_columns(shot, 120, 120))
PY
}
check "the map's pieces meet without a seam at three sizes, at rest and along a drag" no_seams

finish "campaign map: "
