#pragma once
// Builds the fighters of a mode: one for the single-player modes and the main menu,
// two (the second on the right, facing left) for the two-players mode.
//
// While it exists it answers the aiming queries for each fighter's trajectory
// (BattleQueries::PlayerTrajectory).
#include "engine/core/Math.h"
#include "game/combat/ObjectSource.h"
#include "game/combat/queue/ThrowObjectsManager.h"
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
    // Makes each fighter's hit resolution (handed to its weapon manager); unset, the
    // weapon manager makes its own.
    ThrowObjectsManager::ActiveControllerMaker ActiveControllerFactory;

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
    // A fighter from the player template at `position`, with id 0 and `source` written
    // into its hit markers; nullptr (logged) when the template makes no PlayerView.
    std::unique_ptr<Player> BuildPlayer(engine::Vec2 position, ObjectSource source);
    // The trajectory and the weapon manager of a built fighter.
    void PrepareWeapons(Player& player);
    void ActivatePlayer(Player& player);

    GlobalContext& _globalContext;
};
