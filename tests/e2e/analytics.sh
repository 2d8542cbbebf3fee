#!/usr/bin/env bash
# End-to-end checks of analytics events that other scripts do not read back from
# analytics.jsonl: the visit count sent at every start, and one session through the
# inventory, the chests, the gold shop, a campaign start left by the pause panel and
# a battle refused for energy answered with a rewarded video, where every event is held
# to the catalogue's keys and value kinds (analytics_catalogue.py).
# Usage: tests/e2e/analytics.sh PATH/TO/anvilarc
set -u
CHECK_TAIL=30
source "$(dirname "$0")/lib.sh"
here="$(cd "$(dirname "$0")" && pwd)"

entries_count_today() {
  local d="$work/visits"
  printf 'wait 5\nquit\n' >"$work/quit.txt"
  # Two starts on one day, then one the next day.
  for clock in 2026-05-01T09:00:00Z 2026-05-01T18:00:00Z 2026-05-02T09:00:00Z; do
    "$game" --headless --data-dir "$d" --clock "$clock" --script "$work/quit.txt" || return 1
  done
  python3 - "$d/analytics.jsonl" <<'PY'
import json, sys
visits = [json.loads(l)["parameters"] for l in open(sys.argv[1]) if l.strip() and json.loads(l)["name"] == "entries_count_today"]
assert len(visits) == 3, visits
for v in visits:
    assert list(v) == ["entriesCountToday", "entriesCountAll", "gold", "jewels", "honor"], v
    assert all(isinstance(x, int) for x in v.values()), v
# A fresh installation's missing counts default to one visit today (and in all),
# and the start itself adds one.
assert [v["entriesCountToday"] for v in visits] == [2, 3, 1], visits
assert [v["entriesCountAll"] for v in visits] == [2, 3, 4], visits
PY
}
check "every start reports the day's and all visits with the currencies" entries_count_today

INV=Canvas/InventoryWindow
GRID=$INV/SafeArea/Items/Body/Grid/List/Viewport/Content
ITEM=$INV/ItemWindow/Window

# One session's events, in the order a player causes them.
session_events() {
  local d="$work/session"
  mkdir -p "$d/data"
  # A Common Knight helm worn, a Rare one at level 3 in the bag, TimeLord bought, two
  # gold chests in stock, energy for exactly one battle.
  for kv in gold_=5000 jewels_=1000 honor_=100000 energy_=5 ChestsCountGoldChest=2 TimeLord_is_bought_spell=1 \
    ArmorWearedItemIdHelmet=1 ArmorWearedItemNameHelmet=16 ArmorWearedItemTypeHelmet=0 \
    ArmorWearedItemRankHelmet=0 ArmorWearedItemLevelHelmet=1 ArmorIdCounterInventory=2 \
    ArmorInventoryItemId2=2 ArmorInventoryItemName2=16 ArmorInventoryItemType2=0 ArmorInventoryItemRank2=2 \
    ArmorInventoryItemLevel2=3; do
    "$game" prefs set --data-dir "$d/data" --protected "${kv%%=*}" int "${kv#*=}" >/dev/null || return 1
  done
  # Script lines: tap PATH [FRAMES] (and let it settle), then dump FILE.
  tap() { printf 'tap-ui %s\nwait %s\n' "$1" "${2:-10}"; }
  {
    printf 'wait 60\nstate Inventory\nwait 40\n'
    tap "$GRID/Cell0/InventoryItem"
    printf 'key escape\nwait 10\n'
    tap "$GRID/Cell4/InventoryItem"
    tap "$ITEM/Buttons/RankUp"
    tap "$ITEM/Buttons/RankUp"
    printf 'dump %s\n' "$d/ranked.json"
    tap "$ITEM/Exit"
    tap "$INV/SafeArea/Items/Tabs/Spells"
    tap "$GRID/Cell0/InventoryItem"
    tap "$ITEM/Buttons/Wear"
    printf 'dump %s\n' "$d/spell_worn.json"
    tap "$INV/SafeArea/FighterPanel/Slots/Spell0/InventoryItem"
    tap "$ITEM/Buttons/Wear"
    printf 'dump %s\n' "$d/spell_off.json"
    tap "$INV/SafeArea/Items/Tabs/Armors"
    tap "$GRID/Cell0/InventoryItem"
    tap "$ITEM/Buttons/Wear" 20
    tap "$INV/SafeArea/Back" 60
    printf 'state ChestsMenu\nwait 40\n'
    tap Canvas/ChestsMenu/SafeArea/Cards/Card0/Open 90
    tap Canvas/ChestOpener/SafeArea/Again 90
    tap Canvas/ChestOpener/SafeArea/Back 40
    tap Canvas/ChestsMenu/SafeArea/Back 40
    printf 'state GoldShop\nwait 40\n'
    tap Canvas/GoldShop/SafeArea/Offers/Big1/Buy 40
    tap Canvas/GoldShop/SafeArea/Back 40
    printf 'mode campaign 0\nwait 120\n'
    tap Canvas/CampaignBattleSceneMainUI/SafeArea/Pause 30
    tap Canvas/BattlePausePanel/Window/Buttons/Exit 60
    printf 'mode infinity\nwait 30\ndump %s\n' "$d/refused.json"
    tap Canvas/EnergyShopView/Window/VideoOffer/Video 30
    printf 'wait-s 5\n'
    tap Canvas/AdvertScreen/Close
    printf 'dump %s\nquit\n' "$d/watched.json"
  } >"$d/script.txt"
  "$game" --headless --seed 3 --data-dir "$d/data" --script "$d/script.txt" >"$d/run.log" 2>&1 || {
    echo "the session failed:"; tail -20 "$d/run.log"; return 1; }
  PYTHONPATH="$here" python3 - "$d" assets/config/ShopConfig.json <<'PY'
import json, sys
import analytics_catalogue as catalogue
d, shop_path = sys.argv[1:3]
load = lambda n: json.load(open(f"{d}/{n}.json"))
events = catalogue.load(d + "/data/analytics.jsonl")
catalogue.check(events)
names = [e["name"] for e in events]
assert names == [
    "first_game_start", "entries_count_today", "inventory_opened",
    "inventory_closed_weapon_clicked", "inventory_opened_weapon_clicked",
    "inventory_item_upgrade_for_honor", "inventory_item_upgrade_for_honor",
    "inventory_spells_state_on", "inventory_spell_clicked", "inventory_spell_weared", "inventory_spell_remove",
    "inventory_armors_state_on", "inventory_armor_weared", "inventory_armors_state_on",
    "chest_opened", "chest_opened_again", "chest_opened", "gold_shop_item_buyed",
    "match_started", "levelstart", "campaign_ended_by", "not_enought_energy_result", "RewardWatched"], names
one = lambda n: [e["parameters"] for e in events if e["name"] == n]

# The weapon taps name the weapon, owned or not; two rank-ups report the new rank and
# together cost what the honour went down by.
assert one("inventory_closed_weapon_clicked") == [{"name": "Anvil"}], one("inventory_closed_weapon_clicked")
assert one("inventory_opened_weapon_clicked") == [{"name": "Stone"}], one("inventory_opened_weapon_clicked")
ranks = one("inventory_item_upgrade_for_honor")
assert [(r["name"], r["rank"]) for r in ranks] == [("Stone", "Uncommon"), ("Stone", "Rare")], ranks
ranked = load("ranked")
assert 100000 - sum(r["cost_honor"] for r in ranks) == ranked["Progress"]["Honor"], (ranks, ranked["Progress"]["Honor"])

# The spell put into a slot and taken out again, as the progress shows it.
assert one("inventory_spell_clicked") == [{"spell_name": "TimeLord", "status": "bought"}]
assert one("inventory_spell_weared") == one("inventory_spell_remove") == [{"name": "TimeLord"}]
assert load("spell_worn")["Progress"]["WearedSpells"] == ["TimeLord"]
assert "TimeLord" not in load("spell_off")["Progress"]["WearedSpells"], load("spell_off")["Progress"]

# Wearing into a filled slot reports the piece that came off; the battle start then
# reports the one put on, and the weapons as owned and ranked up.
assert one("inventory_armor_weared") == [{"name": "HELMET_KNIGHT", "rank": "Common", "level": "1"}]
match = one("match_started")[0]
assert match["armors"] == {"HELMET_KNIGHT": {"rank": "Rare", "level": "3"}}, match
owned = [w for w in ranked["Inventory"]["Weapons"] if w["IsBought"]]
assert match["openedWeapons"] == {w["Name"]: {"rank": w["Rank"], "level": str(w["Level"])} for w in owned}, match
assert (match["mode"], match["worldId"], match["levelId"]) == ("Campaign", 0, 0), match
assert one("campaign_ended_by") == [{"ended_by": "leave"}]

# Two chests in a row: each reward is a piece that went into the bag; the second
# opening is the first again.
refused = load("refused")
bag = {(a["Name"], a["Rank"]) for a in refused["Inventory"]["Armors"] if a["ID"] > 2}
rewards = [e["chestReward"] for e in one("chest_opened")]
assert {(r["armor_name"], r["armor_rank"]) for r in rewards} == bag and len(rewards) == 2, (rewards, bag)
assert all(e["chestName"] == "GoldChest" for e in one("chest_opened"))
assert one("chest_opened_again") == [{"chestName": "GoldChest", "count": 1}]

big = next(i for i in json.load(open(shop_path))["Items"] if i["Key"] == "gold_shop_big_item_1")
assert one("gold_shop_item_buyed") == [{"name": "gold_shop_big_item_1", "gold_count": big["Count"],
                                        "cost_jewels": big["JewelsCost"]}], one("gold_shop_item_buyed")

# The battle start took the last energy; the infinity run was refused, and the video
# offer taken instead: the answer, then the paid video.
shop = next(v for v in refused["Screens"]["Views"] if v["View"] == "EnergyShopView")
assert shop["Facts"]["Mode"] == "Infinity", shop
assert one("not_enought_energy_result") == [{"mode": "Infinity", "result": "ads"}]
assert one("RewardWatched") == [{"type": "rw_energy"}], one("RewardWatched")
assert load("watched")["Energy"]["Energy"] == refused["Energy"]["Energy"] + 10, load("watched")["Energy"]
PY
}
check "one session's events, each with the catalogue's keys and value kinds" session_events

finish "e2e analytics: "
