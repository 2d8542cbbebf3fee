#pragma once
// The per-weapon questions battles and the inventory ask: the current damage and
// penetration of the player's copy (by its level and rank), the honour cost of a
// rank and the unlock text.
#include "game/combat/ThrowObjectName.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/economy/Rank.h"

#include <map>
#include <string>

class GlobalContext;

class WeaponsManager {
public:
    static constexpr int MISSING_HONOR_COST = 9999;

    explicit WeaponsManager(GlobalContext& globalContext);
    WeaponsManager(const WeaponsManager&) = delete;
    WeaponsManager& operator=(const WeaponsManager&) = delete;

    // Every catalogue entry's honour rows by name and rank; the first row of a name
    // and rank wins.
    std::map<ThrowObjectName, std::map<Rank, ThrowObjectRankData>> DefaultRankData;

    // GetCurrentStat of the entry's TotalDamage for the inventory record; 0 without
    // a record (or a catalogue entry).
    float GetWeaponDamage(ThrowObjectName name) const;
    // The same for PenetratingPower.
    float GetWeaponPenetrationPower(ThrowObjectName name) const;
    // The HonorCost of that rank; MISSING_HONOR_COST when the name or rank has no row.
    int GetHonorCost(ThrowObjectName name, Rank rank) const;
    // The localized unlock condition (texts 600 to 603 with the threshold; campaign
    // levels count from 1); empty, logged, for an unknown kind of condition.
    std::string GetWeaponOpenCondition(ThrowObjectName name) const;

private:
    float CurrentStat(ThrowObjectName name, UpgradableStat ThrowObjectData::*stat) const;

    GlobalContext& _globalContext;
};
