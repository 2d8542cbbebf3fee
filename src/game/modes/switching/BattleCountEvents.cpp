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

namespace {

engine::EventHandle Guarded(engine::Event<>& event, std::weak_ptr<const bool> alive, std::function<void()> call) {
    return event.Add([alive = std::move(alive), call = std::move(call)] {
        if (!alive.expired()) call();
    });
}

}  // namespace

void BattleCountEvents::Subscribe(GlobalContext& globalContext, Player& player, std::weak_ptr<const bool> alive,
                                  std::function<void()> onKill, std::function<void()> onSpawn, const char* owner) {
    Dispose();
    if (player.ThrowObjectsManager)
        if (auto* hits = ActiveThrowObjectsController::Of(*player.ThrowObjectsManager)) {
            _killEvent = &hits->OnEnemyKilled;
            _killHandle = Guarded(hits->OnEnemyKilled, alive, std::move(onKill));
        }
    if (!_killEvent)
        engine::Log::Error(std::string(owner) + ": the first player has no hit resolution; kills are not counted");
    if (EnemiesController* spawner = globalContext.EnemyManager->Controller.get()) {
        _spawnEvent = &spawner->OnEnemySpawned;
        _spawnHandle = Guarded(*_spawnEvent, alive, std::move(onSpawn));
    }
    if (!_spawnEvent) engine::Log::Error(std::string(owner) + ": no enemy spawner; spawns are not counted");
}

void BattleCountEvents::Dispose() {
    if (_killEvent && _killHandle) _killEvent->Remove(_killHandle);
    if (_spawnEvent && _spawnHandle) _spawnEvent->Remove(_spawnHandle);
    _killEvent = _spawnEvent = nullptr;
    _killHandle = _spawnHandle = engine::kNoEventHandle;
}
