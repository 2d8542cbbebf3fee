#pragma once
// Builds the fighters of a mode: one for the single-player modes and the main menu,
// two (the second on the right, facing left) for the two-players mode.
#include "game/combat/ObjectSource.h"
#include "game/core/GuardedEvent.h"
#include "game/modes/IModeControll.h"

#include <memory>

class GlobalContext;
class Player;

class PlayerManager : public IModeControll {
public:
    explicit PlayerManager(GlobalContext& globalContext);
    ~PlayerManager() override;
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    std::unique_ptr<Player> PlayerOne;
    std::unique_ptr<Player> PlayerTwo;
    GuardedEvent<> OnActivate{"PlayerManager.OnActivate"};
    bool Enabled = false;

    GuardedEvent<>& OnActivateEvent() override { return OnActivate; }
    bool IsEnabled() const override { return Enabled; }

    // Builds the fighters, their trajectories and weapon managers for the current mode.
    void Prepare() override;
    // Starts them: controllers, trajectory views, weapon queues; raises OnActivate.
    void Activate() override;
    // Tears the fighters down and drops them.
    void Disable() override;
    void InitalizePlayer();

    // PlayerOne for Player1, PlayerTwo for Player2, else nullptr.
    Player* PlayerBySource(ObjectSource source) const;

private:
    GlobalContext& _globalContext;
};
