#pragma once
// Infinity mode: bands over the number of enemies spawned so far, each giving the
// enemy kinds and their health, armour, damage and penetration ranges, how many may
// stand at once, and (in two parallel band lists) helmets and armour sets. Loaded by
// name ("InfinityModeConfig") without a Load step.
#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorSetName.h"
#include "game/enemies/catalogue/EnemyName.h"

#include <vector>

struct InfinityModeEnemyList {
    int SpawnedEnemiesFrom = 0;
    int SpawnedEnemiesTo = 0;  // inclusive
    int MaxEnemyCountAtScene = 0;
    engine::Vec2 HealthRange;  // (minimum, maximum), drawn uniformly per enemy
    engine::Vec2 ArmorRange;
    engine::Vec2 DamageModifierRange;             // drawn anew at every hit
    engine::Vec2 PenetratingPowerModifierRange;  // drawn anew at every hit
    std::vector<EnemyName> AvailableEnemies;
};

struct InfinityModeEnemyHelmets {
    int SpawnedEnemiesFrom = 0;
    int SpawnedEnemiesTo = 0;
    int Chance = 0;  // percent: a helmet when Chance >= a draw from 0..99
    std::vector<ArmorName> AvailableHelmets;
};

struct InfinityModeEnemyDress {
    int SpawnedEnemiesFrom = 0;
    int SpawnedEnemiesTo = 0;
    std::vector<ArmorSetName> AvailableSets;  // empty: the Default set
};

class InfinityModeConfig {
public:
    static constexpr const char* AssetClass = "InfinityModeConfig";

    int INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT = 15;
    int INFINITY_MODE_SAVE_SCREEN_JEWELS_COST = 0;  // the campaign's continue costs the same
    std::vector<InfinityModeEnemyDress> EnemyDressData;
    std::vector<InfinityModeEnemyHelmets> EnemyHelmetsData;
    std::vector<::InfinityModeEnemyList> InfinityModeEnemyList;

    // The enemy band for the spawn count (first band holding it, else the last);
    // nullptr when there are no bands.
    const ::InfinityModeEnemyList* GetCurrentRange(int spawnedEnemies) const;
    const InfinityModeEnemyHelmets* GetCurrentHelmets(int spawnedEnemies) const;
    const InfinityModeEnemyDress* GetCurrentDress(int spawnedEnemies) const;
    // A uniform draw from the band's damage / penetration modifier range (both ends
    // included); 1 when there are no bands.
    float GetDamageMultiplierBySpawns(int spawns) const;
    float GetpenetrationPowerMultiplierBySpawns(int spawns) const;
};

void DeclareFields(engine::FieldTable<InfinityModeConfig>& t);
void DeclareFields(engine::FieldTable<InfinityModeEnemyList>& t);
void DeclareFields(engine::FieldTable<InfinityModeEnemyHelmets>& t);
void DeclareFields(engine::FieldTable<InfinityModeEnemyDress>& t);
