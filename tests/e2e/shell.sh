#!/usr/bin/env bash
# End-to-end checks of the menus and panels through the headless driver, from a fresh
# install: the title card, the main menu and where each of its buttons leads and back,
# by taps only, by keys only and by pad buttons only; from the campaign button to a
# won level 0 and the map gliding to level 1, the same three ways; a battle refused for energy
# opens the energy shop, whose jewel offer buys energy (and sends a player short of
# jewels on without spending); the seasonal gift; and every text of these screens
# fitting its box in every language at three phone sizes and with a cut-out.
#
# Usage: tests/e2e/shell.sh PATH/TO/anvilarc [OUT_DIR]
# With OUT_DIR, screenshots of every screen at every size in en, de, ru, ja, th and hi
# are written there (shell_<lang>_<size>_<screen>.png) to be looked at.
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"
out="${2:-}"
[ -n "$out" ] && mkdir -p "$out"

menu="Canvas/MainMenuUI/SafeArea"
card="Canvas/StartPanelWindow/Enter"

# run NAME [ARGS...]: the game on $work/NAME/script.txt with the store of a player past
# the tutorial (and what the caller seeded in $work/NAME/data), output in
# $work/NAME/run.log.
run() {
  local n="$1"; shift
  tutorial_done "$work/$n/data" || return 1
  "$game" --headless --seed 4 --data-dir "$work/$n/data" --script "$work/$n/script.txt" "$@" >"$work/$n/run.log" 2>&1
}
script() { mkdir -p "$work/$1"; cat >"$work/$1/script.txt"; }

# --- taps only: the card, then every button of the main menu and the way back
# Each step: the tap, a dump, the tap that leads back, a dump. The checks below read
# the dumps by their numbers.
steps=(
  "$menu/Modes/Campaign|Canvas/CampaignMenu/SafeArea/Exit"
  "$menu/Modes/Infinity|Canvas/EnergyCostWindow/Window/Exit"
  "$menu/Modes/PvP|Canvas/PvPMenu/SafeArea/Left/Back"
  "$menu/Modes/TwoPlayers|Canvas/TwoPlayersMenuView/SafeArea/Left/Back"
  "$menu/Left/Inventory|Canvas/InventoryWindow/SafeArea/Back"
  "$menu/Left/Chests|Canvas/ChestsMenu/SafeArea/Back"
  "$menu/EnergyShop|Canvas/EnergyShopView/Window/Exit"
  "$menu/Player/Level|Canvas/InfoDialogueWindow/Window/Ok"
  "Canvas/TopRightPanel/SafeArea/Currencies/Honor|Canvas/InfoDialogueWindow/Window/Ok"
  "Canvas/TopRightPanel/SafeArea/Currencies/Gold|Canvas/GoldShop/SafeArea/Back"
  "Canvas/TopLeftPanel/SafeArea/Settings|Canvas/SettingsMenu/Window/Exit"
)
taps_from_a_fresh_install() {
  local d="$work/taps"
  { printf 'wait 20\ndump %s/card.json\ntap-ui %s\nwait 45\ndump %s/menu.json\n' "$d" "$card" "$d"
    local i=0
    for s in "${steps[@]}"; do
      printf 'tap-ui %s\nwait 45\ndump %s/open%d.json\ntap-ui %s\nwait 45\ndump %s/back%d.json\n' \
        "${s%%|*}" "$d" "$i" "${s##*|}" "$d" "$i"
      i=$((i + 1))
    done; } | script taps
  run taps || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
load = lambda n: json.load(open(f"{d}/{n}.json"))
views = lambda dump: [v["View"] for v in dump["Screens"]["Views"]]
card, menu = load("card"), load("menu")
assert card["State"] == "MainMenu" and views(card)[-1] == "StartPanelWindow", views(card)
assert card["Screens"]["Views"][-1]["Buttons"] == ["Canvas/StartPanelWindow/Enter"], "the card covers the menu"
assert not any(v["Buttons"] for v in card["Screens"]["Views"][:-1]), "nothing under the card can be pressed"
assert views(menu) == ["TopLeftPanel", "TopRightPanel", "MainMenuUI"], views(menu)
shown = {v["View"]: v for v in menu["Screens"]["Views"]}
assert len(shown["MainMenuUI"]["Buttons"]) == 8 and len(shown["TopRightPanel"]["Buttons"]) == 3, shown
# What each step opened: the state and the screen in front.
want = [("CampaignMap", "CampaignMenu"), ("MainMenu", "EnergyCostWindow"), ("PvPMenu", "PvPMenu"),
        ("TwoPlayersMenu", "TwoPlayersMenuView"), ("Inventory", "InventoryWindow"), ("ChestsMenu", "ChestsMenuView"),
        ("MainMenu", "EnergyShopView"), ("MainMenu", "InfoDialogueWindow"), ("MainMenu", "InfoDialogueWindow"),
        ("GoldShop", "GoldShopView"), ("Settings", "SettingsMenu")]
for i, (state, front) in enumerate(want):
    o, b = load(f"open{i}"), load(f"back{i}")
    assert (o["State"], views(o)[-1]) == (state, front), (i, o["State"], views(o))
    assert b["State"] == "MainMenu" and views(b) == ["TopLeftPanel", "TopRightPanel", "MainMenuUI"], (i, b["State"], views(b))
events = [json.loads(l)["name"] for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
assert "not_enought_energy_result" not in events, "the energy button refused no battle"
PY
}
check "taps: the card, every main-menu and top-panel button opens its screen, and each leads back" \
  taps_from_a_fresh_install

# --- keys only and pad buttons only: the same menus through the focus
# walk NAME BACK PRESS STEP...: each STEP is "KEYS>FOCUS>FRONT_VIEW[>FOCUS_BACK]": the
# keys (script lines with ':' for the space, "key:down") move the focus (checked),
# PRESS opens the screen (its view in front), BACK leads back, where the focus is on
# the button again (or, for a button of another screen than the menu, on FOCUS_BACK:
# the menu in front takes the focus back where it had it).
walk() {
  local name="$1" back="$2" press="$3"; shift 3
  local d="$work/$name"
  { printf 'wait 20\n%s\nwait 2\n%s\nwait 45\ndump %s/menu.json\n' "$press" "$press" "$d"
    local i=0
    for s in "$@"; do
      local keys="${s%%>*}"
      for k in $keys; do printf '%s\nwait 2\n' "${k/:/ }"; done
      printf 'dump %s/at%d.json\n%s\nwait 45\ndump %s/open%d.json\n%s\nwait 45\ndump %s/back%d.json\n' \
        "$d" "$i" "$press" "$d" "$i" "$back" "$d" "$i"
      i=$((i + 1))
    done; } | script "$name"
  run "$name" || return 1
  local i=0
  for s in "$@"; do
    IFS='>' read -r _ focus front focusBack <<<"$s"
    python3 - "$d" "$i" "$focus" "$front" "${focusBack:-$focus}" <<'PY' || { cat "$d/run.log" | tail -5; return 1; }
import json, sys
d, i, focus, front, focusBack = sys.argv[1:6]
load = lambda n: json.load(open(f"{d}/{n}.json"))
views = lambda dump: [v["View"] for v in dump["Screens"]["Views"]]
at, o, b = load(f"at{i}"), load(f"open{i}"), load(f"back{i}")
assert at["Screens"]["Focused"] == "Canvas/" + focus, (i, at["Screens"]["Focused"], focus)
assert at["Screens"]["FocusShown"], "the focus frame shows"
assert views(o)[-1] == front, (i, views(o))
assert b["State"] == "MainMenu" and views(b) == ["TopLeftPanel", "TopRightPanel", "MainMenuUI"], (i, b["State"], views(b))
assert b["Screens"]["Focused"] == "Canvas/" + focusBack, ("where the focus comes back", i, b["Screens"]["Focused"])
PY
    i=$((i + 1))
  done
  python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert [v["View"] for v in d["Screens"]["Views"]] == ["TopLeftPanel", "TopRightPanel", "MainMenuUI"], d["Screens"]' "$d/menu.json"
}
m="MainMenuUI/SafeArea"
check "keys: Enter past the card, the arrows to each button, Enter opens, Escape leads back" \
  walk keys "key escape" "key enter" \
  ">$m/EnergyShop>EnergyShopView" \
  "key:down>$m/Player/Level>InfoDialogueWindow" \
  "key:down>$m/Left/Inventory>InventoryWindow>$m/EnergyShop" \
  "key:down key:down key:right>$m/Modes/Campaign>CampaignMenu" \
  "key:down>$m/Modes/Infinity>EnergyCostWindow" \
  "key:down>$m/Modes/PvP>PvPMenu>$m/EnergyShop" \
  "key:down key:down key:right key:down key:down key:down>$m/Modes/TwoPlayers>TwoPlayersMenuView>$m/EnergyShop" \
  "key:right key:right key:right>TopRightPanel/SafeArea/Currencies/Honor>InfoDialogueWindow>$m/Modes/Campaign" \
  "key:right key:left>TopRightPanel/SafeArea/Currencies/Jewels>DonateShopView>$m/Modes/Campaign"
check "pad: A past the card, the D-pad to each button, A opens, B leads back" \
  walk pad "pad b" "pad a" \
  ">$m/EnergyShop>EnergyShopView" \
  "pad:dpad-down>$m/Player/Level>InfoDialogueWindow" \
  "pad:dpad-down pad:dpad-down>$m/Left/Chests>ChestsMenuView" \
  "pad:dpad-left>TopLeftPanel/SafeArea/Settings>SettingsMenu>$m/Left/Chests"

# --- from a fresh install through the main menu to a won campaign level: the card,
# the campaign button, level 0's flag, the selector's play (the bot wins), the win
# panel's continue, and the map gliding to level 1; by taps, by keys and by pad
# buttons only. A way other than taps is ENTER|DOWN|RIGHT|BACK, its four presses.
map_flags="Canvas/CampaignMenu/Map/CampaignMap/Flags"
campaign_lines() {  # campaign_lines DIR WAY
  local d="$1"
  case "$2" in
    taps)
      printf 'wait 20\ntap-ui %s\nwait 45\ntap-ui %s/Modes/Campaign\nwait 40\ndump %s/map.json\n' "$card" "$menu" "$d"
      printf 'tap-ui %s/Level0\nwait 10\ndump %s/selector.json\n' "$map_flags" "$d"
      printf 'tap-ui Canvas/CampaignMenu/CampaignLevelSelector/Window/Play\nwait 5\ndump %s/battle.json\n' "$d"
      printf 'wait 1500\ndump %s/won.json\ntap-ui Canvas/BattleEndPanelWin/Window/Buttons/Continue\n' "$d" ;;
    *)
      local enter down right back
      IFS='|' read -r enter down right back <<<"$2"
      # The first press goes past the card, the second shows the focus; on the map the
      # focus starts on the active level's flag.
      printf 'wait 20\n%s\nwait 2\n%s\nwait 45\n%s\nwait 2\n%s\nwait 2\n%s\nwait 2\n' "$enter" "$enter" "$down" "$down" "$right"
      printf 'dump %s/focus.json\n%s\nwait 40\ndump %s/map.json\n' "$d" "$enter" "$d"
      printf '%s\nwait 10\ndump %s/selector.json\n%s\nwait 5\ndump %s/battle.json\n' "$enter" "$d" "$enter" "$d"
      printf 'wait 1500\ndump %s/won.json\n%s\n' "$d" "$back" ;;
  esac
  printf 'wait 2\ndump %s/glide.json\nwait 150\ndump %s/rested.json\n' "$d" "$d"
}
fresh_install_to_level_1() {  # fresh_install_to_level_1 NAME WAY
  local n="$1" d="$work/$1"
  campaign_lines "$d" "$2" | script "$n"
  run "$n" --bot || return 1
  python3 - "$d" "$map_flags" <<'PY'
import json, os, sys
d, flags = sys.argv[1:3]
load = lambda n: json.load(open(f"{d}/{n}.json"))
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)
if os.path.exists(f"{d}/focus.json"):
    f = load("focus")
    assert f["Screens"]["Focused"] == "Canvas/MainMenuUI/SafeArea/Modes/Campaign", f["Screens"]["Focused"]
m = load("map")
assert (m["Mode"], m["State"]) == ("CampaignMap", "CampaignMap"), (m["Mode"], m["State"])
assert view(m, "MainMenuUI") is None and view(m, "CampaignMenu")["Facts"]["ActiveLevel"] == 0, m["Screens"]
assert f"{flags}/Level0" in view(m, "CampaignMenu")["Buttons"], view(m, "CampaignMenu")["Buttons"]
assert view(load("selector"), "CampaignLevelSelector") is not None, load("selector")["Screens"]
b = load("battle")
assert b["Mode"] == "Campaign" and b["Scenes"]["CurrentCampaignLevelId"] == 0, (b["Mode"], b["Scenes"])
w = load("won")
panel = view(w, "BattleEndPanel")
assert w["State"] == "CampaignBattleWin" and panel["Facts"]["State"] == "Campaign", (w["State"], panel)
assert "Canvas/BattleEndPanelWin/Window/Buttons/Continue" in panel["Buttons"], panel["Buttons"]
g = view(load("glide"), "CampaignMenu")["Facts"]
assert g["ActiveLevel"] == 1 and g["Gliding"], g
r = view(load("rested"), "CampaignMenu")
assert not r["Facts"]["Gliding"] and f"{flags}/Level1" in r["Buttons"], r
PY
}
check "a fresh install by taps: the card, the campaign button, level 0 won, and the map glides to level 1" \
  fresh_install_to_level_1 chain_taps taps
check "the same by keys only" fresh_install_to_level_1 chain_keys "key enter|key down|key right|key escape"
check "the same by pad buttons only" fresh_install_to_level_1 chain_pad "pad a|pad dpad-down|pad dpad-right|pad b"

# --- a battle refused for energy opens the energy shop; jewels buy energy there, and
# a player short of jewels spends nothing
seed() {  # seed NAME KEY VALUE: a saved protected int before the first start
  "$game" prefs set --data-dir "$work/$1/data" --protected "$2" int "$3" >/dev/null
}
energy_shop() {  # energy_shop NAME JEWELS
  local n="$1" d="$work/$1"
  printf 'wait 20\ntap-ui %s\nwait 45\nmode infinity\nwait 20\ndump %s/refused.json\ntap-ui Canvas/EnergyShopView/Window/JewelsOffer/Jewels\nwait 20\ndump %s/after.json\n' \
    "$card" "$d" "$d" | script "$n"
  seed "$n" energy_ 3
  seed "$n" jewels_ "$2"
  run "$n"
}
refused_battle_buys_energy() {
  energy_shop rich 30 || return 1
  python3 - "$work/rich" <<'PY'
import json, sys
d = sys.argv[1]
r, a = (json.load(open(f"{d}/{n}.json")) for n in ("refused", "after"))
views = lambda dump: {v["View"]: v for v in dump["Screens"]["Views"]}
assert r["Mode"] == "MainMenu" and r["Energy"]["Energy"] == 3, (r["Mode"], r["Energy"])
shop = views(r)["EnergyShopView"]
# The desktop's ad network has a video ready, so the video offer is live.
assert shop["Facts"]["Mode"] == "Infinity" and shop["Facts"]["VideoAvailable"], shop
assert "Canvas/EnergyShopView/Window/VideoOffer/Video" in shop["Buttons"], "a video is ready: the offer is live"
assert a["Energy"]["Energy"] == 38 and a["Progress"]["Jewels"] == 5, (a["Energy"], a["Progress"]["Jewels"])
assert "EnergyShopView" not in views(a), "the shop closed"
events = [json.loads(l) for l in open(f"{d}/data/analytics.jsonl") if l.strip()]
answers = [e["parameters"] for e in events if e["name"] == "not_enought_energy_result"]
assert answers == [{"mode": "Infinity", "result": "jewels"}], answers
PY
}
check "a battle refused for energy opens the energy shop; 25 jewels buy 35 energy there" refused_battle_buys_energy

too_few_jewels_spend_nothing() {
  energy_shop poor 24 || return 1
  python3 - "$work/poor" <<'PY'
import json, sys
d = sys.argv[1]
a = json.load(open(f"{d}/after.json"))
assert a["Energy"]["Energy"] == 3 and a["Progress"]["Jewels"] == 24, (a["Energy"], a["Progress"]["Jewels"])
front = a["Screens"]["Views"][-1]
assert a["State"] == "DonateShop" and front["View"] == "DonateShopView", (a["State"], front)
PY
}
check "with 24 jewels the jewel offer spends nothing and leads to the jewel store" too_few_jewels_spend_nothing

# --- the seasonal gift: offered while the remote settings name the squid season,
# given once by its button, its window shows the three pieces
gift_in_its_season() {
  local d="$work/gift"
  mkdir -p "$d"
  printf '{"sets": "Squid"}\n' >"$d/remote.json"
  printf 'wait 20\ntap-ui %s\nwait 45\ndump %s/offered.json\ntap-ui %s/Left/Gift\nwait 30\ndump %s/given.json\ntap-ui Canvas/GiftWindowView/Window/Ok\nwait 30\ndump %s/after.json\n' \
    "$card" "$d" "$menu" "$d" "$d" | script gift
  run gift --remote-config "$d/remote.json" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
o, g, a = (json.load(open(f"{d}/{n}.json")) for n in ("offered", "given", "after"))
menu = lambda dump: [v for v in dump["Screens"]["Views"] if v["View"] == "MainMenuUI"][0]
assert menu(o)["Facts"]["Gift"] and "Canvas/MainMenuUI/SafeArea/Left/Gift" in menu(o)["Buttons"], menu(o)
front = g["Screens"]["Views"][-1]
assert front["View"] == "GiftWindowView" and len(front["Facts"]["Items"]) == 3, front
assert all(i.startswith("icons/armor/") and "squid" in i for i in front["Facts"]["Items"]), front
assert not menu(a)["Facts"]["Gift"] and a["Screens"]["Views"][-1]["View"] == "MainMenuUI", a["Screens"]
assert a["Settings"]["IsSquidGiftGiven"], a["Settings"]
PY
}
check "in the squid season the gift button gives the gift once and its window shows the three pieces" gift_in_its_season

# --- every text of these screens fits its box, in every language, at 1560x720,
# 2400x1080 and 1334x750 and with a cut-out of 80 px on the left; with OUT_DIR, the
# screenshots of the six languages the screens were looked at in
tour_lines() {  # tour_lines DIR SHOTS(0|1): the tour of the screens, a dump at each
  local d="$1" shots="$2"
  look() {
    printf 'dump %s/%s.json\n' "$d" "$1"
    [ "$shots" = 1 ] && printf 'screenshot %s/%s.png\n' "$d" "$1"
    return 0
  }
  local set="Canvas/SettingsMenu"
  printf 'wait 20\n'; look card
  printf 'tap-ui %s\nwait 45\n' "$card"; look menu
  printf 'tap-ui %s/Player/Level\nwait 30\n' "$menu"; look level_info
  printf 'tap-ui Canvas/InfoDialogueWindow/Window/Ok\nwait 10\ntap-ui Canvas/TopRightPanel/SafeArea/Currencies/Jewels\nwait 45\n'; look donate_shop
  printf 'tap-ui Canvas/DonateShop/SafeArea/Back\nwait 45\ntap-ui %s/Modes/Infinity\nwait 30\n' "$menu"; look energy_cost
  printf 'tap-ui Canvas/EnergyCostWindow/Window/Exit\nwait 10\ntap-ui %s/EnergyShop\nwait 30\n' "$menu"; look energy_shop
  printf 'tap-ui Canvas/EnergyShopView/Window/Exit\nwait 10\ntap-ui Canvas/TopRightPanel/SafeArea/Currencies/Honor\nwait 30\n'; look honour_info
  printf 'tap-ui Canvas/InfoDialogueWindow/Window/Ok\nwait 10\ntap-ui Canvas/TopLeftPanel/SafeArea/Settings\nwait 30\n'; look settings
  printf 'tap-ui %s/Window/Buttons/ChangeName\nwait 30\n' "$set"; look settings_name
  printf 'tap-ui %s/NamePanel/Exit\nwait 10\ntap-ui %s/Window/Buttons/Support\nwait 30\n' "$set" "$set"; look settings_support
  printf 'tap-ui %s/InfoPanel/Exit\nwait 10\ntap-ui %s/Window/Buttons/ChangeLanguage\nwait 30\n' "$set" "$set"; look settings_language
  printf 'tap-ui %s/PanelSlot/LanguageSelectPanel/Exit\nwait 10\ntap-ui %s/Window/Exit\nwait 45\n' "$set" "$set"
  printf 'tap-ui %s/Modes/PvP\nwait 45\n' "$menu"; look pvp_layout
  printf 'tap-ui Canvas/PvPMenu/SafeArea/Left/Back\nwait 45\nmode infinity\nwait 30\n'; look energy_refused
  printf 'tap-ui Canvas/EnergyShopView/Window/Exit\nwait 10\ntap-ui %s/Left/Gift\nwait 30\n' "$menu"; look gift
}
fits_everywhere() {
  local shots_langs=" en de ru ja th hi " failed=0
  printf '{"sets": "Squid"}\n' >"$work/squid.json"
  for lang in ru en es de zh ja ko fr it pt hi id tr th nl; do
    for size in 1560x720 2400x1080 1334x750 2400x1080+cut; do
      local n="fit_${lang}_${size}" shots=0 args=(--size "${size%+cut}" --lang "$lang" --remote-config "$work/squid.json")
      [ "$size" != "${size%+cut}" ] && args+=(--safe-area 80,0)
      [ -n "$out" ] && [[ "$shots_langs" == *" $lang "* ]] && shots=1
      tour_lines "$work/$n" "$shots" | script "$n"
      seed "$n" energy_ 3
      run "$n" "${args[@]}" || { echo "$n: the tour stopped: $(grep ERROR "$work/$n/run.log" | head -1)"; failed=1; continue; }
      python3 - "$work/$n" <<'PY' || failed=1
import glob, json, os, sys
d = sys.argv[1]
dumps = sorted(glob.glob(f"{d}/*.json"))
assert len(dumps) == 14, f"{d}: {len(dumps)} screens dumped"
for f in dumps:
    for u in json.load(open(f))["Screens"]["UnfitTexts"]:
        print(f"{os.path.basename(d)} {os.path.basename(f)[:-5]}: {u['Path']} needs {u['Needed']} in {u['Box']}: {u['Text']}")
        sys.exit(1)
PY
      if [ "$shots" = 1 ]; then
        for p in "$work/$n"/*.png; do cp "$p" "$out/shell_${lang}_${size}_$(basename "$p")"; done
      fi
    done
  done
  return $failed
}
check "every text of the menus and panels fits in every language at three sizes and with a cut-out" fits_everywhere

finish "e2e shell: "
