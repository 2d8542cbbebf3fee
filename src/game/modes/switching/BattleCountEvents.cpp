/*
 * Ties a battle mode's two counting callbacks to the first player's hit resolution and to the
 * enemy spawner, and holds both subscriptions so they can be ended together. A missing source is
 * logged and the other one still counts.
 */
#include "game/modes/switching/BattleCountEvents.h"

#include "engine/log/Log.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemyManager.h"

#include <string>
#include <utility>

void BattleCountEvents::Subscribe(GlobalContext& globalContext, Player& player, std::function<void()> onKill,
                                  std::function<void()> onSpawn, const char* owner) {
    // Old subscriptions end first; otherwise the Active tests below could pass on a leftover one
    // and hide a missing source.
    Dispose();
    if (player.ThrowObjectsManager)
        if (auto* hits = ActiveThrowObjectsController::Of(*player.ThrowObjectsManager))
            _kills = hits->OnEnemyKilled.Subscribe(std::move(onKill));
    if (!_kills.Active())
        engine::Log::Error(std::string(owner) + ": the first player has no hit resolution; kills are not counted");
    if (EnemiesController* spawner = globalContext.EnemyManager->Controller.get())
        _spawns = spawner->OnEnemySpawned.Subscribe(std::move(onSpawn));
    if (!_spawns.Active()) engine::Log::Error(std::string(owner) + ": no enemy spawner; spawns are not counted");
}

void BattleCountEvents::Dispose() {
    _kills.Reset();
    _spawns.Reset();
}
