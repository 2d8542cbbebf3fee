#include "game/economy/UpgradableStat.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

float UpgradableStat::RankGain(::Rank rank) const {
    // Returns before the table is searched, so an entry for Common has no effect.
    if (rank == Rank::Common) return 0.0f;
    for (const auto& gain : StatGainByRank)
        if (gain.Rank == rank) return gain.Stat;
    return 0.0f;
}

float UpgradableStat::ValueAt(int level, ::Rank rank) const {
    // Base 10 with 2 per level gives 10 + 2 x 3 = 16 at level 4, before the rank gain.
    float byLevel = BaseStat + StatGainByLevel * static_cast<float>(level - 1);
    return byLevel + RankGain(rank);
}

void DeclareFields(engine::FieldTable<StatGainByRank>& t) {
    t.Req("Rank", &StatGainByRank::Rank);
    t.Req("Stat", &StatGainByRank::Stat);
}

// A stat that never grows is written as {"BaseStat": 5}: the gains may be left out.
// No stat of the game goes below 0; the checks that need more than 0 know the stat.
void DeclareFields(engine::FieldTable<UpgradableStat>& t) {
    t.Req("BaseStat", &UpgradableStat::BaseStat, engine::AtLeast(0));
    t.Opt("StatGainByLevel", &UpgradableStat::StatGainByLevel);
    t.Opt("StatGainByRank", &UpgradableStat::StatGainByRank);
}
