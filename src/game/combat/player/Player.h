#pragma once
// One fighter: its model, view, controller, trajectory and weapon manager, built by
// PlayerManager for a mode and dropped when the mode is torn down.
#include <memory>

class PlayerController;
class PlayerModel;
class PlayerView;
class ThrowObjectsManager;
class TrajectoryManager;

class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::unique_ptr<PlayerModel> Model;
    PlayerView* View = nullptr;  // a component of the fighter's scene object
    std::unique_ptr<PlayerController> Controller;
    std::unique_ptr<::TrajectoryManager> TrajectoryManager;
    std::unique_ptr<::ThrowObjectsManager> ThrowObjectsManager;

    // Disposes the controller, disables the weapon manager and the trajectory manager,
    // removes the view for good (stuck weapons go back to the pool) and drops it all.
    void Disable();
    // Shows or hides the fighter and the weapon in its hand.
    void SetActive(bool active);
};
