#pragma once
// The gold shop (jewels into gold, one rewarded video) and the donate shop (jewel
// packs and item sets sold through the store). Loaded by name ("ShopConfig"); Load()
// fills the gold map, then the two donate maps.
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/GoldShopPurchases.h"
#include "game/economy/PurchasesList.h"
#include "game/economy/Rank.h"

#include <map>
#include <string>
#include <vector>

struct GoldShopItemModel {
    GoldShopPurchases Key = GoldShopPurchases::gold_shop_big_item_1;
    int Count = 0;       // gold granted
    int JewelsCost = 0;  // jewels paid (the video tile pays with a video instead)
    std::string Icon;
    int LocalizationID = 0;
};

struct RewardedArmorModel {
    ArmorName Name = ArmorName::HELMET_ADIK;
    ::Rank Rank = Rank::Common;
    ArmorType Type = ArmorType::Helmet;
};

struct DonateShopItemModel {
    PurchasesList Key = PurchasesList::zelvansmoney1;
    int JewelsCount = 0;
    int GoldCount = 0;
    int HonorCount = 0;
    std::string Icon;
    int LocalizationID = 0;
    std::vector<RewardedArmorModel> Armors;
};

class ShopConfig {
public:
    static constexpr const char* AssetClass = "ShopConfig";

    std::vector<GoldShopItemModel> Items;
    std::map<GoldShopPurchases, GoldShopItemModel> GoldShopItemsByKey;
    std::vector<DonateShopItemModel> DonateItems;      // the sets (big tiles)
    std::vector<DonateShopItemModel> DonateItemsMini;  // the jewel packs (mini tiles)
    std::map<PurchasesList, DonateShopItemModel> DonateShopItemsByKey;
    std::map<PurchasesList, DonateShopItemModel> DonateShopItemsMiniByKey;

    // Each map from its list in order; a later entry of a key replaces an earlier one.
    void Load();
};

void DeclareFields(engine::FieldTable<ShopConfig>& t);
void DeclareFields(engine::FieldTable<GoldShopItemModel>& t);
void DeclareFields(engine::FieldTable<RewardedArmorModel>& t);
void DeclareFields(engine::FieldTable<DonateShopItemModel>& t);
