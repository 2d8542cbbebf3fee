/*
 * Builds a JSON snapshot of the infinity battle, or null when there is no battle model. Counts and
 * flags come from that model, the best kill count from saved progress, and the difficulty band
 * from the config, looked up by the number of enemies spawned.
 */
#include "driver/InfinityDump.h"

#include "game/core/GlobalContext.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/progress/GlobalDataManager.h"

namespace driver {
namespace {

// A two-element array in x, y order, so (1, 1.5) becomes [1, 1.5].
nlohmann::ordered_json Range(engine::Vec2 range) { return {range.x, range.y}; }

nlohmann::ordered_json BandDump(const InfinityModeConfig& config, int spawned) {
    const InfinityModeEnemyList* band = config.GetCurrentRange(spawned);
    // No band covers this count, so the Band key holds null.
    if (!band) return nullptr;
    // The position is found by comparing addresses, so GetCurrentRange must return an element of
    // this very list and not a copy.
    int index = 0;
    while (&config.InfinityModeEnemyList[static_cast<size_t>(index)] != band) ++index;
    return {{"Index", index},
            {"SpawnedEnemiesFrom", band->SpawnedEnemiesFrom},
            {"SpawnedEnemiesTo", band->SpawnedEnemiesTo},
            {"MaxEnemyCountAtScene", band->MaxEnemyCountAtScene},
            {"HealthRange", Range(band->HealthRange)},
            {"ArmorRange", Range(band->ArmorRange)},
            {"DamageModifierRange", Range(band->DamageModifierRange)},
            {"PenetratingPowerModifierRange", Range(band->PenetratingPowerModifierRange)}};
}

}  // namespace

nlohmann::ordered_json InfinityBattleDump(GlobalContext& ctx) {
    const GameplayManager* gameplay = ctx.GameplayManager;
    if (!gameplay->InfinityModel) return nullptr;
    const InfinityModeGameModel& m = *gameplay->InfinityModel;
    nlohmann::ordered_json d;
    d["KilledEnemies"] = m.KilledEnemies();
    d["SpawnedEnemies"] = m.SpawnedEnemies;
    d["IsGameEnded"] = m.IsGameEnded;
    d["IsSaveUsed"] = m.IsSaveUsed;
    d["Band"] = BandDump(*ctx.InfinityModeConfig, m.SpawnedEnemies);
    d["BestKills"] = ctx.GlobalDataManager->Model.InfinityModeMaxKills;
    // Without a controller the Payout key is left out.
    if (const InfinityModeGameController* c = gameplay->InfinityController.get())
        d["Payout"] = {{"Gold", c->LastCurrencyData().Gold}, {"Exp", c->LastExpData().AddedExp}};
    return d;
}

}  // namespace driver
