/*
 * Turns the count of enemies spawned so far into difficulty settings for infinity mode. The enemy,
 * helmet and armour-set band lists are searched separately by the same helper, so one count may
 * land at a different position in each. The multiplier methods build on the enemy band lookup and
 * draw from its ranges. Read has to fill the lists before a lookup can find a band.
 */
#include "game/modes/InfinityModeConfig.h"

#include "game/config/ConfigRandom.h"
#include "game/config/JsonRecord.h"
#include "game/modes/SpawnBands.h"

// The leading :: picks the struct, because inside the class the plain name InfinityModeEnemyList
// means the vector member that is searched below. The returned pointer refers into that vector, so
// don't keep it across a new Read.
const ::InfinityModeEnemyList* InfinityModeConfig::GetCurrentRange(int spawnedEnemies) const {
    return FindSpawnBand(InfinityModeEnemyList, spawnedEnemies);
}

const InfinityModeEnemyHelmets* InfinityModeConfig::GetCurrentHelmets(int spawnedEnemies) const {
    return FindSpawnBand(EnemyHelmetsData, spawnedEnemies);
}

const InfinityModeEnemyDress* InfinityModeConfig::GetCurrentDress(int spawnedEnemies) const {
    return FindSpawnBand(EnemyDressData, spawnedEnemies);
}

// Each call draws afresh, so two calls with the same count may differ: a range of (1, 1.5) can
// give 1.1 and then 1.4.
float InfinityModeConfig::GetDamageMultiplierBySpawns(int spawns) const {
    const auto* band = GetCurrentRange(spawns);
    return band ? UniformClosed(band->DamageModifierRange.x, band->DamageModifierRange.y) : 1.0f;
}

float InfinityModeConfig::GetpenetrationPowerMultiplierBySpawns(int spawns) const {
    const auto* band = GetCurrentRange(spawns);
    return band ? UniformClosed(band->PenetratingPowerModifierRange.x, band->PenetratingPowerModifierRange.y) : 1.0f;
}

void InfinityModeConfig::Read(JsonRecord& root) {
    root.Req("INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT", INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT);
    root.Req("INFINITY_MODE_SAVE_SCREEN_JEWELS_COST", INFINITY_MODE_SAVE_SCREEN_JEWELS_COST);
    root.Req("EnemyDressData", EnemyDressData);
    root.Req("EnemyHelmetsData", EnemyHelmetsData);
    root.Req("InfinityModeEnemyList", InfinityModeEnemyList);
}

void ReadRecord(JsonRecord& r, InfinityModeEnemyList& out) {
    r.Req("SpawnedEnemiesFrom", out.SpawnedEnemiesFrom);
    r.Req("SpawnedEnemiesTo", out.SpawnedEnemiesTo);
    r.Req("MaxEnemyCountAtScene", out.MaxEnemyCountAtScene);
    r.Req("HealthRange", out.HealthRange);
    r.Req("ArmorRange", out.ArmorRange);
    r.Req("DamageModifierRange", out.DamageModifierRange);
    r.Req("PenetratingPowerModifierRange", out.PenetratingPowerModifierRange);
    r.Req("AvailableEnemies", out.AvailableEnemies);
}

void ReadRecord(JsonRecord& r, InfinityModeEnemyHelmets& out) {
    r.Req("SpawnedEnemiesFrom", out.SpawnedEnemiesFrom);
    r.Req("SpawnedEnemiesTo", out.SpawnedEnemiesTo);
    r.Req("Chance", out.Chance);
    r.Req("AvailableHelmets", out.AvailableHelmets);
}

void ReadRecord(JsonRecord& r, InfinityModeEnemyDress& out) {
    r.Req("SpawnedEnemiesFrom", out.SpawnedEnemiesFrom);
    r.Req("SpawnedEnemiesTo", out.SpawnedEnemiesTo);
    r.Req("AvailableSets", out.AvailableSets);
}
