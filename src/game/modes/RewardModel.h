#pragma once
// One reward line: so many of a currency or chests (campaign levels, league wins).
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/RewardType.h"

struct RewardModel {
    int Count = 0;
    RewardType Type = RewardType::Gold;
};

void DeclareFields(engine::FieldTable<RewardModel>& t);
