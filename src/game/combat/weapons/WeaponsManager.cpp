/*
 * Answers weapon questions by joining two sources, the weapon catalogue in ThrowObjectsConfig and
 * the player's own record in InventoryManager. Construction copies the catalogue's rank rows into
 * DefaultRankData, and price lookups read that copy from then on. Damage and penetration are
 * worked out anew on each call through CurrentStat. Both the inventory manager and the weapon
 * config must be in the context before this object is built.
 */
#include "game/combat/weapons/WeaponsManager.h"

#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/SpellsConfig.h"
#include "game/services/LM.h"

WeaponsManager::WeaponsManager(GlobalContext& globalContext) : _globalContext(globalContext) {
    // The inventory's rank-up sits below this manager and asks it for the price.
    globalContext.InventoryManager->Controller.HonorCost = [this](ThrowObjectName name, Rank rank) {
        // The callback holds this manager's address, so it must not be called after the manager is
        // gone.
        return GetHonorCost(name, rank);
    };
    for (const ThrowObjectData& entry : globalContext.ThrowObjectsConfig->ThrowObjects) {
        auto& byRank = DefaultRankData[entry.Name];
        for (const ThrowObjectRankData& row : entry.RankData) byRank.try_emplace(row.Rank, row);
    }
}

// The stat arrives as a pointer to member, so one pair of lookups serves both damage and
// penetration.
float WeaponsManager::CurrentStat(ThrowObjectName name, UpgradableStat ThrowObjectData::*stat) const {
    const ThrowObjectsConfig* config = _globalContext.ThrowObjectsConfig;
    const ThrowObjectModel* record = _globalContext.InventoryManager->Model.GetWeapon(name);
    if (!record) return 0.0f;
    auto entry = config->ThrowObjectsByName.find(name);
    if (entry == config->ThrowObjectsByName.end()) return 0.0f;
    return config->GetCurrentStat(entry->second.*stat, *record);
}

float WeaponsManager::GetWeaponDamage(ThrowObjectName name) const { return CurrentStat(name, &ThrowObjectData::TotalDamage); }

float WeaponsManager::GetWeaponPenetrationPower(ThrowObjectName name) const {
    return CurrentStat(name, &ThrowObjectData::PenetratingPower);
}

int WeaponsManager::GetHonorCost(ThrowObjectName name, Rank rank) const {
    auto byName = DefaultRankData.find(name);
    if (byName == DefaultRankData.end()) return MISSING_HONOR_COST;
    auto row = byName->second.find(rank);
    return row == byName->second.end() ? MISSING_HONOR_COST : row->second.HonorCost;
}

// A weapon that is not in the catalogue gives an empty text.
std::string WeaponsManager::GetWeaponOpenCondition(ThrowObjectName name) const {
    const auto& catalogue = _globalContext.ThrowObjectsConfig->ThrowObjectsByName;
    auto it = catalogue.find(name);
    if (it == catalogue.end()) return {};
    const ThrowObjectData& data = it->second;
    const LM* lm = _globalContext.LM;
    return OpenConditionText(data.OpenWeaponType, data.CountForComplete, [lm](int id) { return lm->Word(id); });
}
