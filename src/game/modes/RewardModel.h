#pragma once
// One reward line: so many of a currency or chests (campaign levels, league wins).
#include "game/economy/RewardType.h"

class JsonRecord;

struct RewardModel {
    int Count = 0;
    RewardType Type = RewardType::Gold;
};

void ReadRecord(JsonRecord& r, RewardModel& out);
