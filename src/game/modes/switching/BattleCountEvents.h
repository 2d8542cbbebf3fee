#pragma once
// The two events a battle mode counts by: the kills of the first player's throws and
// the spawner's new enemies. Both belong to the battle's pieces, which the next mode
// switch tears down before the mode's controller is dropped: the callbacks check the
// controller's token, and Dispose() removes them while their owners still live.
#include "engine/events/Event.h"

#include <functional>
#include <memory>

class GlobalContext;
class Player;

class BattleCountEvents {
public:
    // Logs (naming `owner`) when the player has no hit resolution or there is no spawner.
    void Subscribe(GlobalContext& globalContext, Player& player, std::weak_ptr<const bool> alive,
                   std::function<void()> onKill, std::function<void()> onSpawn, const char* owner);
    void Dispose();

private:
    engine::Event<>* _killEvent = nullptr;
    engine::Event<>* _spawnEvent = nullptr;
    engine::EventHandle _killHandle = engine::kNoEventHandle;
    engine::EventHandle _spawnHandle = engine::kNoEventHandle;
};
