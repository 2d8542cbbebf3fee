#pragma once
// A number that grows with level and rank: the stats of weapons, armour pieces and the
// player's defaults. The rank gain is a flat amount for that rank, not a sum over the
// ranks below it.
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/Rank.h"

#include <vector>

struct StatGainByRank {
    ::Rank Rank = Rank::Common;
    float Stat = 0.0f;
};

struct UpgradableStat {
    float BaseStat = 0.0f;         // value at level 1 and rank Common
    float StatGainByLevel = 0.0f;  // added per level above 1
    std::vector<::StatGainByRank> StatGainByRank;

    // The Stat of the first entry for `rank`; 0 for Common and for a rank without an entry.
    float RankGain(::Rank rank) const;
    // BaseStat + StatGainByLevel x (level - 1) + RankGain(rank), in single precision.
    float ValueAt(int level, ::Rank rank) const;
};

void DeclareFields(engine::FieldTable<StatGainByRank>& t);
void DeclareFields(engine::FieldTable<UpgradableStat>& t);
