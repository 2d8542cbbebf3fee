/*
 * Picks the band that fits the number of enemies spawned so far, and rolls damage and penetration
 * multipliers from it. The three getters run the same search over three separate lists, so enemy,
 * helmet and dress bands need not share their edges. Both multiplier methods start from
 * GetCurrentRange and draw from the Weapons random source. No index is built, so the lookups work
 * as soon as the fields are read.
 */
#include "game/modes/InfinityModeConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"
#include "game/core/RandomSource.h"
#include "game/modes/SpawnBands.h"

// The leading :: picks the struct; inside the class the plain name means the vector member, which
// is what the search receives.
const ::InfinityModeEnemyList* InfinityModeConfig::GetCurrentRange(int spawnedEnemies) const {
    return FindSpawnBand(InfinityModeEnemyList, spawnedEnemies);
}

const InfinityModeEnemyHelmets* InfinityModeConfig::GetCurrentHelmets(int spawnedEnemies) const {
    return FindSpawnBand(EnemyHelmetsData, spawnedEnemies);
}

const InfinityModeEnemyDress* InfinityModeConfig::GetCurrentDress(int spawnedEnemies) const {
    return FindSpawnBand(EnemyDressData, spawnedEnemies);
}

float InfinityModeConfig::GetDamageMultiplierBySpawns(int spawns) const {
    const auto* band = GetCurrentRange(spawns);
    // Each call draws afresh, so the same spawn count can give different values: a range of (1,
    // 1.5) may yield 1.1 and then 1.4. Without bands nothing is drawn, and 1 leaves the damage
    // unchanged.
    return band ? GameRandom(RandomConcern::Weapons).Float(band->DamageModifierRange.x, band->DamageModifierRange.y) : 1.0f;
}

float InfinityModeConfig::GetpenetrationPowerMultiplierBySpawns(int spawns) const {
    const auto* band = GetCurrentRange(spawns);
    return band ? GameRandom(RandomConcern::Weapons).Float(band->PenetratingPowerModifierRange.x,
                                                          band->PenetratingPowerModifierRange.y)
                : 1.0f;
}

void DeclareFields(engine::FieldTable<InfinityModeConfig>& t) {
    using C = InfinityModeConfig;
    t.Req("INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT", &C::INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT, engine::AtLeast(0));
    // Campaign continues cost the same: never free.
    t.Req("INFINITY_MODE_SAVE_SCREEN_JEWELS_COST", &C::INFINITY_MODE_SAVE_SCREEN_JEWELS_COST, engine::Above(0));
    // An empty list is the case in which the getters return nullptr, so the three NonEmpty rules
    // keep a band available for every spawn count.
    t.Req("EnemyDressData", &C::EnemyDressData, engine::NonEmpty());
    t.Req("EnemyHelmetsData", &C::EnemyHelmetsData, engine::NonEmpty());
    t.Req("InfinityModeEnemyList", &C::InfinityModeEnemyList, engine::NonEmpty());
}

void DeclareFields(engine::FieldTable<InfinityModeEnemyList>& t) {
    using B = InfinityModeEnemyList;
    // For ranges used as health or as a factor: a zero would mean an enemy without health or a hit
    // without effect. ArmorRange below is not held to this rule.
    const auto positiveSpan = engine::Above(0).Ordered();
    t.Req("SpawnedEnemiesFrom", &B::SpawnedEnemiesFrom, engine::AtLeast(0));
    t.Req("SpawnedEnemiesTo", &B::SpawnedEnemiesTo, engine::AtLeast(0));
    t.Req("MaxEnemyCountAtScene", &B::MaxEnemyCountAtScene, engine::AtLeast(1));
    t.Req("HealthRange", &B::HealthRange, positiveSpan);
    t.Req("ArmorRange", &B::ArmorRange, engine::Span());
    t.Req("DamageModifierRange", &B::DamageModifierRange, positiveSpan);
    t.Req("PenetratingPowerModifierRange", &B::PenetratingPowerModifierRange, positiveSpan);
    t.Req("AvailableEnemies", &B::AvailableEnemies, engine::NonEmpty());
}

void DeclareFields(engine::FieldTable<InfinityModeEnemyHelmets>& t) {
    using B = InfinityModeEnemyHelmets;
    t.Req("SpawnedEnemiesFrom", &B::SpawnedEnemiesFrom, engine::AtLeast(0));
    t.Req("SpawnedEnemiesTo", &B::SpawnedEnemiesTo, engine::AtLeast(0));
    t.Req("Chance", &B::Chance, engine::Between(0, 100));
    t.Req("AvailableHelmets", &B::AvailableHelmets);
}

void DeclareFields(engine::FieldTable<InfinityModeEnemyDress>& t) {
    using B = InfinityModeEnemyDress;
    t.Req("SpawnedEnemiesFrom", &B::SpawnedEnemiesFrom, engine::AtLeast(0));
    t.Req("SpawnedEnemiesTo", &B::SpawnedEnemiesTo, engine::AtLeast(0));
    // No NonEmpty here, because an empty list is meaningful: it selects the Default set.
    t.Req("AvailableSets", &B::AvailableSets);
}
