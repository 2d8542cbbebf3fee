#pragma once
// The chests: prices, free timers, and the weighted armour groups and ranks that an
// opening draws from. Loaded by name ("ChestsConfig"), then Load() builds the map.
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ChestItem.h"
#include "game/economy/Rank.h"

#include <map>
#include <string>
#include <vector>

struct ChestDropByChance {
    float Chance = 0.0f;  // weight; only the ratios between groups matter
    std::vector<ArmorName> Armors;
};

struct ChestDropRanksByChance {
    Rank RewardRank = Rank::Common;
    float Chance = 0.0f;
};

struct ChestData {
    ChestItem ItemType = ChestItem::GoldChest;
    std::string ClosedSprite;
    std::string OpenedSprite;
    int JewelsCost = 0;    // first opening of a run (gold when CostForGold)
    int JewelsCostX1 = 0;  // second opening in a row
    int JewelsCostX2 = 0;  // third and later openings in a row
    int LocalizationNameId = 0;
    int LocalizationDescriptionId = 0;
    int LocalizationAdditionalDescriptionId = 0;  // shown for the ten-chest bundle only
    bool CanBeGivenForFree = false;
    bool CostForGold = false;
    int SecondsForFreeGive = 0;
    std::vector<ChestDropByChance> DropsAvailable;
    std::vector<ChestDropRanksByChance> RanksByChance;
};

class ChestsConfig {
public:
    static constexpr const char* AssetClass = "ChestsConfig";

    std::vector<ChestData> ChestDatas;  // also the order of the chest menu
    std::map<ChestItem, ChestData> ChestDatasByName;

    // Every entry under its ItemType; a later entry of a type replaces an earlier one.
    void Load();
    const ChestData* FindChest(ChestItem item) const;
};

void DeclareFields(engine::FieldTable<ChestsConfig>& t);
void DeclareFields(engine::FieldTable<ChestDropByChance>& t);
void DeclareFields(engine::FieldTable<ChestDropRanksByChance>& t);
void DeclareFields(engine::FieldTable<ChestData>& t);
