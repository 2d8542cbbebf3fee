/*
 * Turns the authored chest list into a lookup by chest kind and declares the fields of the chest
 * asset with their limits. Load has to run before FindChest, which reads the map and not the list.
 * The declarations nest as the data does: the config holds chests, and a chest holds its armour
 * groups and its rank weights.
 */
#include "game/economy/ChestsConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

void ChestsConfig::Load() {
    // Without the clear, a kind removed from ChestDatas would survive a second Load.
    ChestDatasByName.clear();
    for (const auto& chest : ChestDatas) ChestDatasByName[chest.ItemType] = chest;
}

// The pointer leads into the map, so it must not be kept across another Load.
const ChestData* ChestsConfig::FindChest(ChestItem item) const {
    auto it = ChestDatasByName.find(item);
    return it == ChestDatasByName.end() ? nullptr : &it->second;
}

void DeclareFields(engine::FieldTable<ChestsConfig>& t) { t.Req("ChestDatas", &ChestsConfig::ChestDatas); }

void DeclareFields(engine::FieldTable<ChestDropByChance>& t) {
    t.Req("Chance", &ChestDropByChance::Chance, engine::Above(0));
    t.Req("Armors", &ChestDropByChance::Armors, engine::NonEmpty());
}

void DeclareFields(engine::FieldTable<ChestDropRanksByChance>& t) {
    t.Req("RewardRank", &ChestDropRanksByChance::RewardRank);
    // A weight of 0 is accepted here, unlike for an armour group: the row stays listed but takes
    // up no part of the draw range.
    t.Req("Chance", &ChestDropRanksByChance::Chance, engine::AtLeast(0));
}

void DeclareFields(engine::FieldTable<ChestData>& t) {
    using D = ChestData;
    t.Req("ItemType", &D::ItemType);
    t.Req("ClosedSprite", &D::ClosedSprite, engine::SpriteName());
    t.Req("OpenedSprite", &D::OpenedSprite, engine::SpriteName());
    t.Req("JewelsCost", &D::JewelsCost, engine::Above(0));
    t.Req("JewelsCostX1", &D::JewelsCostX1, engine::Above(0));
    t.Req("JewelsCostX2", &D::JewelsCostX2, engine::Above(0));
    t.Req("LocalizationNameId", &D::LocalizationNameId, engine::TextId(2460, 2479));
    t.Req("LocalizationDescriptionId", &D::LocalizationDescriptionId, engine::TextId(2460, 2479));
    t.Req("LocalizationAdditionalDescriptionId", &D::LocalizationAdditionalDescriptionId, engine::TextId(2460, 2479));
    t.Req("CanBeGivenForFree", &D::CanBeGivenForFree);
    t.Req("CostForGold", &D::CostForGold);
    t.Req("SecondsForFreeGive", &D::SecondsForFreeGive, engine::AtLeast(0));
    t.Req("DropsAvailable", &D::DropsAvailable, engine::NonEmpty());
    t.Req("RanksByChance", &D::RanksByChance);
}
