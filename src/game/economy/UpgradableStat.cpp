/*
 * Works out a stat from its base, level and rank, and reads it from JSON.
 */
#include "game/economy/UpgradableStat.h"

#include "game/config/JsonRecord.h"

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

void ReadRecord(JsonRecord& r, StatGainByRank& out) {
    r.Req("Rank", out.Rank);
    r.Req("Stat", out.Stat);
}

// A stat that never grows is written as {"BaseStat": 5}: the gains may be left out.
void ReadRecord(JsonRecord& r, UpgradableStat& out) {
    r.Req("BaseStat", out.BaseStat);
    r.Opt("StatGainByLevel", out.StatGainByLevel);
    r.Opt("StatGainByRank", out.StatGainByRank);
}
