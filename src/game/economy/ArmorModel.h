#pragma once
// One owned armour piece: a bag entry or a worn slot.
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/Rank.h"

struct ArmorModel {
    ArmorName Name = ArmorName::HELMET_ADIK;
    ArmorType Type = ArmorType::Helmet;
    ::Rank Rank = Rank::Common;
    int Level = 1;
    int ID = 0;  // unique per owned piece, given by the inventory
};
