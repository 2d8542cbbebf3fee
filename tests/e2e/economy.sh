#!/usr/bin/env bash
# End-to-end checks of the economy through the driver, tapping the screens' buttons:
# a gold chest of the stock opened, its piece worn (the fighter and the fighter
# panel change), upgraded for gold, and the next battle's fighter carrying it; three
# equal pieces forged into one of the next rank and a piece recycled, with the gold
# and the bag in the preference store as in the game; gold bought for jewels, and the
# jewel store for a player short of jewels, whose back leads to the main menu; a
# chest for the stock and the video tile's gold only for a video watched to the end;
# the back action (Escape, a pad's B) closing each window; and every text of these
# screens fitting in every language at three screen sizes. Every run starts at the
# title card and goes on by taps.
# Usage: tests/e2e/economy.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"

INV=Canvas/InventoryWindow
GRID=$INV/SafeArea/Items/Body/Grid/List/Viewport/Content
ITEM=$INV/ItemWindow/Window
MENU=Canvas/MainMenuUI/SafeArea
# The title card's Enter, then the main menu's button at $1 (a path under $MENU or a top panel's).
enter() { printf 'wait 20\ntap-ui Canvas/StartPanelWindow/Enter\nwait 45\ntap-ui %s\nwait 45\n' "$1"; }

# seed DIR KEY=VALUE...: protected int entries in the store of a fresh install.
seed() {
  local d="$1"; shift
  mkdir -p "$d"
  for kv in "$@"; do "$game" prefs set --data-dir "$d" --protected "${kv%%=*}" int "${kv#*=}" >/dev/null || return 1; done
}
# run DIR SCRIPT_FILE [OPTIONS...]: a headless run on the store in DIR/data, of a
# player past the tutorial.
run() {
  local d="$1" script="$2"; shift 2
  tutorial_done "$d/data" || return 1
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$script" "$@" >>"$d/run.log" 2>&1 || {
    echo "the run of $script failed:"; tail -20 "$d/run.log"; return 1; }
}

# --- a chest of the stock, its piece worn and upgraded, and the next battle
chest_wear_upgrade_battle() {
  local d="$work/chest"
  seed "$d/data" ChestsCountGoldChest=1 gold_=5000 || return 1
  { printf 'wait 20\ndump %s\ntap-ui Canvas/StartPanelWindow/Enter\nwait 45\n' "$d/start.json"
    cat <<S
tap-ui $MENU/Left/Chests
wait 45
dump $d/menu.json
tap-ui Canvas/ChestsMenu/SafeArea/Cards/Card0/Open
wait 90
dump $d/opened.json
tap-ui Canvas/ChestOpener/SafeArea/Back
wait 40
tap-ui Canvas/ChestsMenu/SafeArea/Back
wait 45
dump $d/main.json
tap-ui $MENU/Left/Inventory
wait 45
dump $d/bare.json
tap-ui $INV/SafeArea/Items/Tabs/Armors
wait 10
tap-ui $GRID/Cell0/InventoryItem
wait 10
dump $d/item.json
tap-ui $ITEM/Buttons/Wear
wait 20
dump $d/worn.json
S
  } >"$d/one.txt"
  run "$d" "$d/one.txt" || return 1
  # The slot of the piece the chest gave, for the second run's tap.
  local slot
  slot=$(python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
opened = json.load(open(d + "/opened.json"))
piece = opened["Inventory"]["Armors"][0]
print({"Helmet": "Head", "Body": "Body", "Legs": "Legs", "Boots": "Boots", "Neck": "Neck", "Ring": "Ring"}[piece["Type"]])
PY
) || return 1
  { printf 'wait 20\ntap-ui Canvas/StartPanelWindow/Enter\nwait 45\ndump %s\n' "$d/menu_again.json"
    cat <<S
tap-ui $MENU/Modes/Campaign
wait 45
tap-ui Canvas/CampaignMenu/SafeArea/Inventory
wait 40
tap-ui $INV/SafeArea/FighterPanel/Slots/$slot/InventoryItem
wait 10
dump $d/worn_item.json
tap-ui $ITEM/Buttons/Upgrade
wait 10
dump $d/upgraded.json
tap-ui $ITEM/Exit
wait 10
tap-ui $INV/SafeArea/Back
wait 60
dump $d/map.json
tap-ui Canvas/CampaignMenu/Map/CampaignMap/Flags/Level0
wait 30
tap-ui Canvas/CampaignMenu/CampaignLevelSelector/Window/Play
wait 120
dump $d/battle.json
S
  } >"$d/two.txt"
  run "$d" "$d/two.txt" || return 1
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json" || return 1
  python3 - "$d" assets/config/ArmorConfig.json assets/config/PlayerConfig.json <<'PY'
import json, struct, sys
d, armor_path, player_path = sys.argv[1:4]
f32 = lambda x: struct.unpack("f", struct.pack("f", x))[0]
load = lambda n: json.load(open(d + "/" + n + ".json"))
catalogue = {a["ArmorName"]: a for a in json.load(open(armor_path))["ArmorDatas"]}
player = json.load(open(player_path))
ranks = ["Common", "Uncommon", "Rare", "Mythic", "Legendary", "Immortal"]

def view(dump, name):
    return next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)

# The main menu's badges: the chest in the stock, then the piece not yet seen in the
# inventory, which the visit to the inventory clears.
badges = lambda n: {k: view(load(n), "MainMenuUI")["Facts"].get(k) for k in ("ChestBadge", "InventoryBadge")}
assert badges("start") == {"ChestBadge": "1", "InventoryBadge": None}, badges("start")
assert badges("main") == {"ChestBadge": None, "InventoryBadge": "1"}, badges("main")
assert badges("menu_again") == {"ChestBadge": None, "InventoryBadge": None}, badges("menu_again")

# The chest menu offered the chest of the stock.
card = view(load("menu"), "ChestsMenuView")["Facts"]["Cards"][0]
assert card["Chest"] == "GoldChest" and card["Payment"] == "Stock" and card["Stock"] == 1, card

# The opener shows the piece that is now the bag's only one; the stock is spent.
opened = load("opened")
assert opened["State"] == "ChestOpener", opened["State"]
shown = view(opened, "ChestOpenerHolder")["Facts"]["Shown"]
bag = opened["Inventory"]["Armors"]
assert len(bag) == 1 and bag[0]["ID"] == shown["ID"] == 1, (bag, shown)
assert (bag[0]["Name"], bag[0]["Rank"], bag[0]["Level"]) == (shown["Name"], shown["Rank"], 1), (bag, shown)
assert opened["Chests"]["Counts"]["GoldChest"] == 0, opened["Chests"]
assert opened["Progress"]["Gold"] == 5000, "a chest of the stock costs nothing"
piece = bag[0]

# The item window opened on it, from the armour tab's first cell.
assert view(load("item"), "InventoryItemWindow")["Facts"] == {"ItemType": "Armor", "ID": 1, "IsWeared": False}

def stat(name, level):
    s = catalogue[piece["Name"]].get(name)
    if not s:
        return 0.0
    gain = next((g["Stat"] for g in s.get("StatGainByRank", []) if g["Rank"] == piece["Rank"]), 0.0)
    if piece["Rank"] == "Common":
        gain = 0.0
    return f32(f32(gain) + f32(f32(s["BaseStat"]) + f32(f32(s.get("StatGainByLevel", 0.0)) * (level - 1))))

# Worn: in its slot, out of the bag, and the fighter panel's stats moved.
bare, worn = load("bare"), load("worn")
assert worn["Progress"]["WearedArmor"][piece["Type"]]["ID"] == 1, worn["Progress"]["WearedArmor"]
assert worn["Inventory"]["Armors"] == [], worn["Inventory"]["Armors"]
before = view(bare, "InventoryWindow")["Facts"]["FighterStats"]
after = view(worn, "InventoryWindow")["Facts"]["FighterStats"]
assert before != after, (before, after)
fighter = worn["Battle"]["Fighters"][0]
health = f32(player["DefaultPlayerHealth"]["BaseStat"] + stat("Health", 1))
assert abs(fighter["FullHealth"] - health) < 1e-3, (fighter, health)

# Upgraded for gold from the fighter panel: its level and the gold it cost.
upgraded = load("upgraded")
level2 = upgraded["Progress"]["WearedArmor"][piece["Type"]]
assert level2["ID"] == 1 and level2["Level"] == 2, level2
cost = catalogue[piece["Name"]]["BaseUpgradeCost"]
assert upgraded["Progress"]["Gold"] == 5000 - cost, (upgraded["Progress"]["Gold"], cost)
assert view(load("worn_item"), "InventoryItemWindow")["Facts"] == {"ItemType": "Armor", "ID": 1, "IsWeared": True}

# Back from the inventory the map it was opened from; its first level's flag starts the
# next battle, whose fighter carries the piece at level 2.
assert load("main")["State"] == "MainMenu", load("main")["State"]
assert load("map")["State"] == "CampaignMap", load("map")["State"]
battle = load("battle")
assert battle["Mode"] == "Campaign", battle["Mode"]
fighter = battle["Battle"]["Fighters"][0]
health = f32(player["DefaultPlayerHealth"]["BaseStat"] + stat("Health", 2))
armour = f32(player["DefaultPlayerArmor"]["BaseStat"] + stat("Armor", 2))
assert abs(fighter["FullHealth"] - health) < 1e-3, (fighter["FullHealth"], health)
assert abs(fighter["Armor"] - armour) < 1e-3, (fighter["Armor"], armour)

# What the store keeps: the gold after the battle's start and the worn piece's level.
prefs = {e["key"]: e["value"] for e in json.load(open(d + "/prefs.json"))}
assert prefs["gold_"] == battle["Progress"]["Gold"], (prefs["gold_"], battle["Progress"]["Gold"])
assert prefs["ArmorWearedItemLevel" + piece["Type"]] == 2, prefs.get("ArmorWearedItemLevel" + piece["Type"])

events = [json.loads(l) for l in open(d + "/data/analytics.jsonl") if l.strip()]
names = [e["name"] for e in events]
opened_events = [e for e in events if e["name"] == "chest_opened"]
assert len(opened_events) == 1 and opened_events[0]["parameters"] == {
    "chestName": "GoldChest", "chestReward": {"armor_name": piece["Name"], "armor_rank": piece["Rank"]}}, opened_events
up = [e["parameters"] for e in events if e["name"] == "inventory_item_upgrade_for_gold"]
assert up == [{"name": piece["Name"], "level": 2, "cost": cost}], up
assert "inventory_armor_weared" not in names, "worn into an empty slot"
PY
}
check "a chest of the stock: its piece shown, worn, upgraded and in the next battle" chest_wear_upgrade_battle

# --- three equal pieces forged, one piece recycled; the store agrees with the game
forge_and_recycle() {
  local d="$work/forge"
  # Bag: three Rare Knight breastplates (levels 4, 7, 2), a Common Knight helm, a Mythic
  # gold ring; id counter 5.
  seed "$d/data" gold_=1000 ArmorIdCounterInventory=5 \
    ArmorInventoryItemId1=1 ArmorInventoryItemName1=17 ArmorInventoryItemType1=1 ArmorInventoryItemRank1=2 ArmorInventoryItemLevel1=4 \
    ArmorInventoryItemId2=2 ArmorInventoryItemName2=17 ArmorInventoryItemType2=1 ArmorInventoryItemRank2=2 ArmorInventoryItemLevel2=7 \
    ArmorInventoryItemId3=3 ArmorInventoryItemName3=17 ArmorInventoryItemType3=1 ArmorInventoryItemRank3=2 ArmorInventoryItemLevel3=2 \
    ArmorInventoryItemId4=4 ArmorInventoryItemName4=16 ArmorInventoryItemType4=0 ArmorInventoryItemRank4=0 ArmorInventoryItemLevel4=1 \
    ArmorInventoryItemId5=5 ArmorInventoryItemName5=22 ArmorInventoryItemType5=5 ArmorInventoryItemRank5=3 ArmorInventoryItemLevel5=3 || return 1
  # The armour tab's order: rank (high first), slot, name (high first), level (high first):
  # ring 5, the breastplates 2, 1, 3, the helm 4; after the merge: breastplate 6, ring 5, helm 4.
  { enter $MENU/Left/Inventory
    cat <<S
tap-ui $INV/SafeArea/Items/Tabs/Armors
wait 10
tap-ui $INV/SafeArea/Items/Body/ForgeArea/Intro/ForgeButton
wait 10
tap-ui $GRID/Cell1/InventoryItem
wait 3
tap-ui $GRID/Cell2/InventoryItem
wait 3
tap-ui $GRID/Cell3/InventoryItem
wait 3
dump $d/picked.json
tap-ui $INV/SafeArea/Items/Body/ForgeArea/Forge/ForgeButton
wait 150
dump $d/forged.json
tap-ui $INV/SafeArea/Items/Body/ForgeArea/Forge/Exit
wait 10
tap-ui $GRID/Cell2/InventoryItem
wait 10
dump $d/helm.json
tap-ui $ITEM/Buttons/Recycle
wait 10
tap-ui $INV/RecycleWindow/Window/Accept
wait 150
dump $d/recycled.json
quit
S
  } >"$d/script.txt"
  run "$d" "$d/script.txt" || return 1
  "$game" prefs dump --data-dir "$d/data" >"$d/prefs.json" || return 1
  python3 - "$d" assets/config/ArmorConfig.json <<'PY'
import json, sys
d, armor_path = sys.argv[1:3]
load = lambda n: json.load(open(d + "/" + n + ".json"))
catalogue = {a["ArmorName"]: a for a in json.load(open(armor_path))["ArmorDatas"]}
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)

picked = load("picked")
assert view(picked, "ForgeWindow")["Facts"]["ActiveItems"] == 3, view(picked, "ForgeWindow")

forged = load("forged")
bag = {a["ID"]: a for a in forged["Inventory"]["Armors"]}
assert sorted(bag) == [4, 5, 6], sorted(bag)
assert (bag[6]["Name"], bag[6]["Rank"], bag[6]["Level"], bag[6]["Type"]) == ("BODY_KNIGHT", "Mythic", 7, "Body"), bag[6]
assert forged["Inventory"]["ArmorsIdCounter"] == 6, forged["Inventory"]

helm = view(load("helm"), "InventoryItemWindow")["Facts"]
assert helm == {"ItemType": "Armor", "ID": 4, "IsWeared": False}, helm

recycled = load("recycled")
bag = {a["ID"]: a for a in recycled["Inventory"]["Armors"]}
assert sorted(bag) == [5, 6], sorted(bag)
income = catalogue["HELMET_KNIGHT"]["BaseRecycleCost"] * 3
assert recycled["Progress"]["Gold"] == 1000 + income, (recycled["Progress"]["Gold"], income)

# The store holds what the game holds: the gold, and exactly the two pieces.
prefs = {e["key"]: e["value"] for e in json.load(open(d + "/prefs.json"))}
assert prefs["gold_"] == recycled["Progress"]["Gold"], prefs["gold_"]
stored = sorted(v for k, v in prefs.items() if k.startswith("ArmorInventoryItemId"))
assert stored == [5, 6], stored
names = {a: n for n, a in [("HELMET_KNIGHT", 16), ("BODY_KNIGHT", 17), ("RING_GOLD", 22)]}
assert (prefs["ArmorInventoryItemName6"], prefs["ArmorInventoryItemRank6"], prefs["ArmorInventoryItemLevel6"]) == (17, 3, 7)
assert prefs["ArmorIdCounterInventory"] == 6, prefs["ArmorIdCounterInventory"]

events = [json.loads(l) for l in open(d + "/data/analytics.jsonl") if l.strip()]
forge = [e["parameters"] for e in events if e["name"] == "inventory_item_forged"]
assert forge == [{"name": "BODY_KNIGHT", "new_rank": "Mythic"}], forge
rec = [e["parameters"] for e in events if e["name"] == "inventory_item_recycled"]
assert rec == [{"name": "HELMET_KNIGHT", "rank": "Common", "level": "1", "recycle_income": income}], rec
PY
}
check "three equal pieces forged, a piece recycled; the store agrees" forge_and_recycle

# --- the gold shop, and the jewel store's notice for a player short of jewels
gold_shop() {
  local d="$work/shop"
  seed "$d/data" jewels_=100 gold_=10 || return 1
  { enter Canvas/TopRightPanel/SafeArea/Currencies/Gold
    cat <<S
dump $d/shop.json
tap-ui Canvas/GoldShop/SafeArea/Offers/Big1/Buy
wait 40
dump $d/bought.json
tap-ui Canvas/GoldShop/SafeArea/Offers/Minis/Mini2/Buy
wait 40
dump $d/short.json
tap-ui Canvas/DonateShop/SafeArea/Back
wait 40
dump $d/back.json
S
  } >"$d/script.txt"
  run "$d" "$d/script.txt" || return 1
  python3 - "$d" assets/config/ShopConfig.json <<'PY'
import json, sys
d, shop_path = sys.argv[1:3]
load = lambda n: json.load(open(d + "/" + n + ".json"))
items = {i["Key"]: i for i in json.load(open(shop_path))["Items"]}
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)

shop = view(load("shop"), "GoldShopView")
assert "Canvas/GoldShop/SafeArea/Offers/Big1/Buy" in shop["Buttons"], shop["Buttons"]
assert "Canvas/GoldShop/SafeArea/Offers/Minis/Video/Buy" in shop["Buttons"], "a video is ready: the tile is live"

big = items["gold_shop_big_item_1"]
bought = load("bought")["Progress"]
assert (bought["Jewels"], bought["Gold"]) == (100 - big["JewelsCost"], 10 + big["Count"]), bought

short = load("short")
assert short["State"] == "DonateShop", short["State"]
assert view(short, "DonateShopView"), [v["View"] for v in short["Screens"]["Views"]]
assert (short["Progress"]["Jewels"], short["Progress"]["Gold"]) == (bought["Jewels"], bought["Gold"]), "nothing paid"

back = load("back")
# Back between the two shops leads to the main menu, not round again.
assert back["State"] == "MainMenu", back["State"]
assert view(back, "DonateShopView") is None
PY
}
check "gold for jewels; one short: the jewel store, whose back leads to the main menu" gold_shop

# --- the back action closes the front-most window, then the screen; the arrows reach the grid
# back_action NAME BACK DOWN: the same on the keyboard and on a gamepad.
back_action() {
  local d="$work/$1" back="$2" down="$3"
  seed "$d/data" ArmorIdCounterInventory=1 ArmorInventoryItemId1=1 ArmorInventoryItemName1=16 \
    ArmorInventoryItemType1=0 ArmorInventoryItemRank1=0 ArmorInventoryItemLevel1=1 || return 1
  { enter $MENU/Left/Inventory
    cat <<S
tap-ui $INV/SafeArea/Items/Tabs/Armors
wait 10
$down
wait 2
$down
wait 2
dump $d/focus.json
tap-ui $GRID/Cell0/InventoryItem
wait 10
dump $d/open.json
$back
wait 10
dump $d/closed.json
$back
wait 40
dump $d/left.json
S
  } >"$d/script.txt"
  run "$d" "$d/script.txt" || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
load = lambda n: json.load(open(d + "/" + n + ".json"))
views = lambda dump: [v["View"] for v in dump["Screens"]["Views"]]
focus = load("focus")["Screens"]["Focused"] or ""
assert focus.startswith("Canvas/InventoryWindow/"), focus
assert "InventoryItemWindow" in views(load("open")), views(load("open"))
closed = load("closed")
assert closed["State"] == "Inventory" and "InventoryItemWindow" not in views(closed), views(closed)
left = load("left")
assert left["State"] == "MainMenu" and "InventoryWindow" not in views(left), (left["State"], views(left))
PY
}
check "Escape closes the item window, then the inventory" back_action keys "key escape" "key down"
check "a pad's B closes the item window, then the inventory" back_action pad "pad b" "pad dpad-down"

# --- the rewarded videos: a chest for the stock and the gold tile's gold, only for a
# video watched to the end
# video ADS: with the desktop ad network's ADS (fill, skip), the chest menu's video
# button, then the gold shop's video tile, each advert closed after it has played and
# its message window after it.
video() {
  local ads="$1" d="$work/video-$1"
  mkdir -p "$d"
  { enter $MENU/Left/Chests
    cat <<S
dump $d/menu.json
tap-ui Canvas/ChestsMenu/SafeArea/Cards/Card0/Video
wait 30
wait-s 5
tap-ui Canvas/AdvertScreen/Close
wait 20
dump $d/chest.json
tap-ui Canvas/InfoDialogueWindow/Window/Ok
wait 10
tap-ui Canvas/ChestsMenu/SafeArea/Back
wait 45
tap-ui Canvas/TopRightPanel/SafeArea/Currencies/Gold
wait 45
tap-ui Canvas/GoldShop/SafeArea/Offers/Minis/Video/Buy
wait 30
wait-s 5
tap-ui Canvas/AdvertScreen/Close
wait 20
dump $d/gold.json
tap-ui Canvas/InfoDialogueWindow/Window/Ok
wait 10
dump $d/after.json
S
  } >"$d/script.txt"
  run "$d" "$d/script.txt" --ads "$ads" || return 1
  python3 - "$d" "$ads" assets/config/ShopConfig.json <<'PY'
import json, sys
d, ads, shop_path = sys.argv[1:4]
load = lambda n: json.load(open(d + "/" + n + ".json"))
view = lambda dump, name: next((v for v in dump["Screens"]["Views"] if v["View"] == name), None)
paid = ads == "fill"
video_gold = next(i for i in json.load(open(shop_path))["Items"] if i["Key"] == "gold_shop_video_ads_item")["Count"]
menu = load("menu")
assert "Canvas/ChestsMenu/SafeArea/Cards/Card0/Video" in view(menu, "ChestsMenuView")["Buttons"], "a video is ready"
before = menu["Progress"]
chest, gold = load("chest"), load("gold")
assert chest["Chests"]["Counts"]["GoldChest"] == (1 if paid else 0), chest["Chests"]
assert chest["Inventory"]["Armors"] == [], "the video stocks a chest; it opens nothing"
assert gold["Progress"]["Gold"] == before["Gold"] + (video_gold if paid else 0), (gold["Progress"], video_gold)
assert gold["Progress"]["Jewels"] == before["Jewels"], "a video never costs jewels"
assert load("after")["State"] == "GoldShop" and view(load("after"), "InfoDialogueWindow") is None
PY
}
check "a video watched to the end stocks a gold chest and pays the gold tile's gold" video fill
check "a video skipped pays nothing" video skip

# Script lines: tap PATH (and let it settle); dump FILE; look PATH FILE: tap, dump what
# it opened, and close it again with the back action.
tap() { printf 'tap-ui %s\nwait 10\n' "$1"; }
dump() { printf 'dump %s\n' "$1"; }
look() { tap "$1"; dump "$2"; printf 'key escape\nwait 5\n'; }

# --- every text of these screens fits, in every language, at three sizes
# fit_one DIR SIZE LANG: every screen of the economy dumped in one run; no text leaves its box.
fit_one() {
  local r="$1" size="$2" lang="$3"
  seed "$r/data" gold_=100000 jewels_=5000 ChestsCountGoldChest=1 ArmorIdCounterInventory=2 \
    ArmorInventoryItemId1=1 ArmorInventoryItemName1=17 ArmorInventoryItemType1=1 ArmorInventoryItemRank1=2 ArmorInventoryItemLevel1=4 \
    ArmorInventoryItemId2=2 ArmorInventoryItemName2=22 ArmorInventoryItemType2=5 ArmorInventoryItemRank2=3 ArmorInventoryItemLevel2=3 || return 1
  {
    enter $MENU/Left/Inventory
    dump "$r/weapons.json"
    look "$GRID/Cell0/InventoryItem" "$r/weapon.json"
    tap "$INV/SafeArea/Items/Tabs/Spells"
    look "$GRID/Cell1/InventoryItem" "$r/spell.json"
    tap "$INV/SafeArea/Items/Tabs/Armors"
    tap "$GRID/Cell0/InventoryItem"
    dump "$r/armour.json"
    look "$ITEM/Buttons/Recycle" "$r/recycle.json"
    printf 'key escape\nwait 5\n'
    look "$INV/SafeArea/FighterPanel/Slots/Head/InventoryItem" "$r/info.json"
    tap "$INV/SafeArea/Items/Body/ForgeArea/Intro/ForgeButton"
    look "$GRID/Cell0/InventoryItem" "$r/forge.json"
    printf 'key escape\nwait 45\n'
    tap "$MENU/Left/Chests"; printf 'wait 35\n'
    dump "$r/chests.json"
    printf 'tap-ui %s\nwait 90\n' Canvas/ChestsMenu/SafeArea/Cards/Card0/Open
    dump "$r/opener.json"
    printf 'tap-ui %s\nwait 45\ntap-ui %s\nwait 45\n' Canvas/ChestOpener/SafeArea/Back Canvas/ChestsMenu/SafeArea/Back
    printf 'tap-ui %s\nwait 45\n' Canvas/TopRightPanel/SafeArea/Currencies/Gold
    dump "$r/shop.json"
    printf 'tap-ui %s\nwait 45\ntap-ui %s\nwait 45\n' Canvas/GoldShop/SafeArea/Back Canvas/TopRightPanel/SafeArea/Currencies/Jewels
    dump "$r/jewels.json"
  } >"$r/script.txt"
  run "$r" "$r/script.txt" --size "$size" --lang "$lang" || return 1
  python3 - "$r" "$size" "$lang" <<'PY'
import glob, json, sys
r, size, lang = sys.argv[1:4]
# Each dump and the screen in front in it.
front = {"weapons": "InventoryWindow", "weapon": "InventoryItemWindow", "spell": "InventoryItemWindow",
         "armour": "InventoryItemWindow", "recycle": "InventoryRecycleWindow", "info": "InfoWindow",
         "forge": "ForgeWindow", "chests": "ChestsMenuView", "opener": "ChestOpenerHolder", "shop": "GoldShopView",
         "jewels": "DonateShopView"}
files = sorted(glob.glob(r + "/*.json"))
assert len(files) == len(front), "screens not dumped: %s" % sorted(set(front) - {f.split("/")[-1][:-5] for f in files})
bad = []
for f in files:
    shown = [v["View"] for v in json.load(open(f))["Screens"]["Views"]]
    name = f.split("/")[-1][:-5]
    assert shown and shown[-1] == front[name], "%s %s %s: %s in front" % (size, lang, name, shown[-1:] or "nothing")
    for u in json.load(open(f))["Screens"]["UnfitTexts"]:
        bad.append("%s %s %s: %s (%s)" % (size, lang, f.split("/")[-1], u["Path"], u["Text"]))
assert not bad, "\n".join(bad)
PY
}

# The 15 languages of one size run at the same time; a run that fails says why.
texts_fit() {
  local d="$work/fit" langs="ru en es de zh ja ko fr it pt hi id tr th nl" failed=0
  for size in 1560x720 2400x1080 1334x750; do
    for lang in $langs; do
      mkdir -p "$d/$size-$lang"
      { fit_one "$d/$size-$lang" "$size" "$lang" >"$d/$size-$lang/fit.txt" 2>&1; echo $? >"$d/$size-$lang/status"; } &
    done
    wait
    for lang in $langs; do
      [ "$(cat "$d/$size-$lang/status")" = 0 ] || { failed=1; echo "$size $lang:"; cat "$d/$size-$lang/fit.txt"; }
    done
  done
  return $failed
}
check "every text of the economy's screens fits in 15 languages at 1560x720, 2400x1080 and 1334x750" texts_fit

finish "economy: "
