#pragma once
// The two events a battle mode counts by: the kills of the first player's throws and
// the spawner's new enemies. Both belong to the battle's pieces, which the next mode
// switch tears down before the mode's controller is dropped; the subscriptions end
// whichever side goes first (a member of the controller, they go with it).
#include "engine/events/Event.h"

#include <functional>

class GlobalContext;
class Player;

class BattleCountEvents {
public:
    // Logs (naming `owner`) when the player has no hit resolution or there is no spawner.
    void Subscribe(GlobalContext& globalContext, Player& player, std::function<void()> onKill,
                   std::function<void()> onSpawn, const char* owner);
    void Dispose();

private:
    engine::Subscription _kills;
    engine::Subscription _spawns;
};
