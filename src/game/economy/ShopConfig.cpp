/*
 * Reads the shop catalogue from JSON and indexes it by product key. Read() fills the three lists
 * and Load() copies them into the maps, so Read() comes first, and a later change to a list shows
 * in its map only after another Load().
 */
#include "game/economy/ShopConfig.h"

#include "game/config/JsonRecord.h"

void ShopConfig::Load() {
    // Cleared first so that a repeated Load() drops keys that have left the lists.
    GoldShopItemsByKey.clear();
    DonateShopItemsByKey.clear();
    DonateShopItemsMiniByKey.clear();
    for (const auto& item : Items) GoldShopItemsByKey[item.Key] = item;
    for (const auto& item : DonateItems) DonateShopItemsByKey[item.Key] = item;
    for (const auto& item : DonateItemsMini) DonateShopItemsMiniByKey[item.Key] = item;
}

void ShopConfig::Read(JsonRecord& root) {
    root.Req("Items", Items);
    root.Req("DonateItems", DonateItems);
    root.Req("DonateItemsMini", DonateItemsMini);
}

void ReadRecord(JsonRecord& r, GoldShopItemModel& out) {
    r.Req("Key", out.Key);
    r.Req("Count", out.Count);
    r.Req("JewelsCost", out.JewelsCost);
    r.Req("Icon", out.Icon);
    r.Req("LocalizationID", out.LocalizationID);
}

void ReadRecord(JsonRecord& r, RewardedArmorModel& out) {
    r.Req("Name", out.Name);
    r.Req("Rank", out.Rank);
    r.Req("Type", out.Type);
}

void ReadRecord(JsonRecord& r, DonateShopItemModel& out) {
    r.Req("Key", out.Key);
    r.Req("JewelsCount", out.JewelsCount);
    r.Req("GoldCount", out.GoldCount);
    r.Req("HonorCount", out.HonorCount);
    r.Req("Icon", out.Icon);
    r.Req("LocalizationID", out.LocalizationID);
    // The only optional field: a product without armour may leave it out.
    r.Opt("Armors", out.Armors);
}
