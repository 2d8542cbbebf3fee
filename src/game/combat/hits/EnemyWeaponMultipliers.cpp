/*
 * Finds the factor that scales the damage or penetration of weapons thrown at the player fighters.
 * Both public functions run the same switch on the current mode and differ only in the Stat they
 * pass, so the two figures share one source and one fallback. Nothing is cached here, so a change
 * of mode or level counts from the next call.
 */
#include "game/combat/hits/EnemyWeaponMultipliers.h"

#include "game/combat/input/BattleQueries.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/TwoPlayersScenariosConfig.h"

namespace {

enum class Stat { Damage, Penetration };

// Used for scenario values only: 0 would wipe out the hit, so it becomes 1, while 0.5 stays 0.5.
float OneWhenZero(float value) { return value == 0.0f ? 1.0f : value; }

// Returns the first roster entry whose model is a PVPEnemyModel, passing over null entries, or
// null if there is none. The pointer is borrowed from that enemy, so it should not be kept.
const PVPEnemyModel* PvPOpponent(const GlobalContext& context) {
    const EnemiesModel* roster = context.EnemyManager->Model.get();
    if (!roster) return nullptr;
    for (const auto& [id, enemy] : roster->Enemies)
        if (enemy)
            if (const auto* pvp = dynamic_cast<const PVPEnemyModel*>(enemy->Model.get())) return pvp;
    return nullptr;
}

float Multiplier(const GlobalContext& context, Stat stat) {
    const BattleQueries& queries = BattleQueriesOf(context);
    switch (queries.GetCurrentMode()) {
        case Mode::Infinity: {
            // Without the infinity battle's spawn count there is no band to read.
            const EnemyBattleQueries& enemies = EnemyQueriesOf(context);
            if (!enemies.InfinitySpawnedEnemies.Bound()) return 1.0f;
            const int spawned = enemies.InfinitySpawned();
            // One call reads one stat, so a hit's damage and penetration come from two separate
            // lookups.
            return stat == Stat::Damage ? context.InfinityModeConfig->GetDamageMultiplierBySpawns(spawned)
                                        : context.InfinityModeConfig->GetpenetrationPowerMultiplierBySpawns(spawned);
        }
        case Mode::TwoPlayers: {
            const TwoPlayersModeScenario* scenario =
                context.TwoPlayersScenariosConfig->FindScenario(queries.SelectedScenario());
            if (!scenario) return 1.0f;
            return OneWhenZero(stat == Stat::Damage ? scenario->DamageMultiplier : scenario->PenetrationPowerMultiplier);
        }
        case Mode::PvP: {
            const PVPEnemyModel* opponent = PvPOpponent(context);
            if (!opponent) return 1.0f;
            // Passed on as stored: a 0 stays 0 here, unlike in a scenario.
            return stat == Stat::Damage ? opponent->DamageModifier : opponent->PenetratingPowerModifier;
        }
        // A mode without its own case, including one added later, uses the campaign level.
        default: {
            const GameLevelModel* level = queries.PickedCampaignLevel();
            if (!level) return 1.0f;
            return stat == Stat::Damage ? level->DamageMultiplier : level->PenetrationMultiplier;
        }
    }
}

}  // namespace

float EnemyDamageMultiplier(const GlobalContext& context) { return Multiplier(context, Stat::Damage); }

float EnemyPenetrationPowerMultiplier(const GlobalContext& context) { return Multiplier(context, Stat::Penetration); }
