#!/usr/bin/env bash
# End-to-end checks of the mode switch through the headless driver's `mode` lines.
# Usage: tests/e2e/modes.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

# --- a returning player enters the first campaign level, as the map's level start does
campaign_level_zero() {
  local d="$work/campaign"
  tutorial_done "$d" || return 1
  # 40 frames: past the 0.6 s the main menu holds the next switch off.
  printf 'wait 40\nmode campaign 0\nwait 5\ndump %s\nquit\n' "$work/campaign.json" >"$work/campaign.txt"
  "$game" --headless --data-dir "$d" --script "$work/campaign.txt" || return 1
  python3 - "$work/campaign.json" "$d/analytics.jsonl" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["Mode"] == "Campaign" and s["State"] == "CampaignBattle", (s["Mode"], s["State"])
sc = s["Scenes"]
assert sc["PreviousMode"] == "MainMenu" and sc["CurrentCampaignLevelId"] == 0, sc
assert abs(sc["CameraSize"] - 11 / (1560 / 720) * 5) < 1e-3, sc["CameraSize"]
assert sc["Backdrop"].startswith("backdrops/"), sc["Backdrop"]
assert s["Energy"]["Energy"] == 30, s["Energy"]
st = s["Settings"]
assert st["CampaignStartCount"] == 1 and st["GamesCountPlayed"] == 1, st
lines = [json.loads(l) for l in open(sys.argv[2]) if l.strip()]
names = [l["name"] for l in lines]
i = names.index("match_started")
assert names[i + 1] == "levelstart", names
match, level = lines[i]["parameters"], lines[i + 1]["parameters"]
assert list(match) == ["mode", "worldId", "levelId", "openedWeapons", "armors"], list(match)
assert match["mode"] == "Campaign" and match["worldId"] == 0 and match["levelId"] == 0, match
assert isinstance(match["openedWeapons"], dict) and all(set(v) == {"rank", "level"} for v in match["openedWeapons"].values()), match
assert match["armors"] == "none" or isinstance(match["armors"], dict), match
assert list(level) == ["level_number", "level_name", "level_count", "game_mode", "level_diff", "level_random",
                       "level_type"], list(level)
assert level == {"level_number": 0, "level_name": "Level 0", "level_count": 1, "game_mode": "Campaign",
                 "level_diff": "default", "level_random": "0", "level_type": "normal"}, level
PY
}
check "mode campaign 0 starts the battle, charges 5 energy and reports the start" campaign_level_zero

# --- the switch obeys the UI guard: right after the start it is refused and logged
refused_within_guard() {
  local d="$work/guard"
  tutorial_done "$d" || return 1
  printf 'wait 5\nmode campaign 0\ndump %s\nquit\n' "$work/guard.json" >"$work/guard.txt"
  "$game" --headless --data-dir "$d" --script "$work/guard.txt" || return 1
  grep -q "mode campaign: the switch was refused; the mode stays MainMenu" "$d/game.log" || return 1
  python3 - "$work/guard.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["Mode"] == "MainMenu" and s["State"] == "MainMenu", (s["Mode"], s["State"])
assert s["Energy"]["Energy"] == 35 and s["Settings"]["GamesCountPlayed"] == 0, s
PY
}
check "a switch within 0.6 s of the main menu is refused and changes nothing" refused_within_guard

# --- from a battle to the map and back to the main menu: state, camera, counters
map_and_back() {
  local d="$work/map"
  printf 'wait 40\nmode infinity\nwait 40\nmode campaign-map\nwait 5\ndump %s\nwait 40\nmode main-menu\nwait 5\ndump %s\nquit\n' \
    "$work/map.json" "$work/menu.json" >"$work/map.txt"
  "$game" --headless --data-dir "$d" --script "$work/map.txt" || return 1
  python3 - "$work/map.json" "$work/menu.json" <<'PY'
import json, sys
m, h = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
aspect = 1560 / 720
assert m["Mode"] == "CampaignMap" and m["State"] == "CampaignMap", (m["Mode"], m["State"])
assert m["Scenes"]["PreviousMode"] == "Infinity", m["Scenes"]
assert abs(m["Scenes"]["CameraSize"] - 11 / aspect) < 1e-3, m["Scenes"]
assert m["Settings"]["InfinityStartCount"] == 1 and m["Energy"]["Energy"] == 30, m
assert h["Mode"] == "MainMenu" and h["State"] == "MainMenu", (h["Mode"], h["State"])
assert abs(h["Scenes"]["CameraSize"] - 11 / aspect) < 1e-3, h["Scenes"]
assert h["Energy"]["Energy"] == 30 and h["Settings"]["GamesCountPlayed"] == 1, h
PY
}
check "infinity, then the map, then the main menu" map_and_back

# --- a level that does not exist stops the script with its line
missing_level() {
  printf 'wait 40\nmode campaign 999\n' >"$work/missing.txt"
  "$game" --headless --data-dir "$work/missing" --script "$work/missing.txt" 2>"$work/err.txt"
  local rc=$?
  [ "$rc" -eq 3 ] && grep -q "script line 2: mode campaign: world 0 has no campaign level 999" "$work/err.txt"
}
check "mode campaign 999 fails with its line number" missing_level

finish "e2e modes: "
