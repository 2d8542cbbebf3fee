#pragma once
// One cell of an inventory tab's display list.
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/InventoryItemState.h"
#include "game/economy/ItemType.h"
#include "game/economy/Rank.h"

#include <optional>
#include <string>

struct InventoryItemModel {
    ItemType Type = ItemType::None;
    std::string Icon;  // sprite name from the catalogue
    int ID = 0;        // key in InventoryModel::Weapons, Armors or Spells
    int Level = 0;
    std::optional<::Rank> Rank;  // weapons and armour; empty for spells
    InventoryItemState State = InventoryItemState::Normal;
    ::ArmorType ArmorType = ArmorType::Helmet;  // armour only
    ::ArmorName ArmorName = ArmorName::HELMET_ADIK;  // armour only
    std::string CurrencyAndCost;  // spells only: the gold icon tag and the price
};
