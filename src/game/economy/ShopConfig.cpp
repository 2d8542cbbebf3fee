/*
 * Indexes the three shop lists by product key and declares the authored fields of their entries.
 * Load rebuilds the maps from the lists, so lookups see an edited list only after another Load.
 * The sets and the jewel packs share one entry type and one key type but stay in separate maps.
 */
#include "game/economy/ShopConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

void ShopConfig::Load() {
    GoldShopItemsByKey.clear();
    DonateShopItemsByKey.clear();
    DonateShopItemsMiniByKey.clear();
    for (const auto& item : Items) GoldShopItemsByKey[item.Key] = item;
    // A key listed only among the mini tiles is not found in this map, so a lookup must know which
    // kind of tile it wants.
    for (const auto& item : DonateItems) DonateShopItemsByKey[item.Key] = item;
    for (const auto& item : DonateItemsMini) DonateShopItemsMiniByKey[item.Key] = item;
}

void DeclareFields(engine::FieldTable<ShopConfig>& t) {
    t.Req("Items", &ShopConfig::Items);
    t.Req("DonateItems", &ShopConfig::DonateItems);
    t.Req("DonateItemsMini", &ShopConfig::DonateItemsMini);
}

void DeclareFields(engine::FieldTable<GoldShopItemModel>& t) {
    t.Req("Key", &GoldShopItemModel::Key);
    t.Req("Count", &GoldShopItemModel::Count, engine::Above(0));
    t.Req("JewelsCost", &GoldShopItemModel::JewelsCost, engine::AtLeast(0));
    t.Req("Icon", &GoldShopItemModel::Icon, engine::SpriteName());
    t.Req("LocalizationID", &GoldShopItemModel::LocalizationID, engine::TextId(2480, 2499));
}

void DeclareFields(engine::FieldTable<RewardedArmorModel>& t) {
    t.Req("Name", &RewardedArmorModel::Name);
    t.Req("Rank", &RewardedArmorModel::Rank);
    t.Req("Type", &RewardedArmorModel::Type);
}

void DeclareFields(engine::FieldTable<DonateShopItemModel>& t) {
    using D = DonateShopItemModel;
    t.Req("Key", &D::Key);
    // Each amount may be 0, so a product can grant jewels alone or armour alone.
    t.Req("JewelsCount", &D::JewelsCount, engine::AtLeast(0));
    t.Req("GoldCount", &D::GoldCount, engine::AtLeast(0));
    t.Req("HonorCount", &D::HonorCount, engine::AtLeast(0));
    t.Req("Icon", &D::Icon, engine::SpriteName());
    t.Req("LocalizationID", &D::LocalizationID, engine::TextId(2500, 2549));
    // Optional: a pack without armour leaves the field out.
    t.Opt("Armors", &D::Armors);
}
