/*
 * Indexes the chest list by kind for lookup and reads the chest catalogue from JSON. Read fills
 * ChestDatas, Load then copies it into the map, and FindChest answers from that map alone, so Load
 * has to run before any lookup.
 */
#include "game/economy/ChestsConfig.h"

#include "game/config/JsonRecord.h"

void ChestsConfig::Load() {
    // Without the clear, a second Load would keep kinds that are no longer in the list.
    ChestDatasByName.clear();
    for (const auto& chest : ChestDatas) ChestDatasByName[chest.ItemType] = chest;
}

// Returns null for an absent kind; the pointer is into the map, so the next Load invalidates it.
const ChestData* ChestsConfig::FindChest(ChestItem item) const {
    auto it = ChestDatasByName.find(item);
    return it == ChestDatasByName.end() ? nullptr : &it->second;
}

void ChestsConfig::Read(JsonRecord& root) { root.Req("ChestDatas", ChestDatas); }

void ReadRecord(JsonRecord& r, ChestDropByChance& out) {
    r.Req("Chance", out.Chance);
    r.Req("Armors", out.Armors);
}

void ReadRecord(JsonRecord& r, ChestDropRanksByChance& out) {
    r.Req("RewardRank", out.RewardRank);
    r.Req("Chance", out.Chance);
}

void ReadRecord(JsonRecord& r, ChestData& out) {
    r.Req("ItemType", out.ItemType);
    r.Req("ClosedSprite", out.ClosedSprite);
    r.Req("OpenedSprite", out.OpenedSprite);
    r.Req("JewelsCost", out.JewelsCost);
    r.Req("JewelsCostX1", out.JewelsCostX1);
    r.Req("JewelsCostX2", out.JewelsCostX2);
    r.Req("LocalizationNameId", out.LocalizationNameId);
    r.Req("LocalizationDescriptionId", out.LocalizationDescriptionId);
    r.Req("LocalizationAdditionalDescriptionId", out.LocalizationAdditionalDescriptionId);
    r.Req("CanBeGivenForFree", out.CanBeGivenForFree);
    r.Req("CostForGold", out.CostForGold);
    r.Req("SecondsForFreeGive", out.SecondsForFreeGive);
    r.Req("DropsAvailable", out.DropsAvailable);
    r.Req("RanksByChance", out.RanksByChance);
}
