/*
 * Takes a fighter apart in a fixed order and switches its body and held weapon on or off together.
 * Disable() shuts the parts down while they all still exist, and only then frees them.
 */
#include "game/combat/player/Player.h"

#include "engine/scene/GameObject.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"

Player::Player() = default;

// The controller refers to the model, so it goes first.
Player::~Player() {
    Controller.reset();
    Model.reset();
}

// A second call finds the pointers empty and does nothing.
void Player::Disable() {
    // The controller knows whether the body is still there.
    PlayerView* view = Controller ? Controller->View() : View;
    // The view was fetched first because the controller is released below.
    if (Controller) Controller->Dispose();
    if (ThrowObjectsManager) ThrowObjectsManager->Disable();
    if (TrajectoryManager) TrajectoryManager->Disable();
    if (view) view->CompleteDestroy();
    Controller.reset();
    ThrowObjectsManager.reset();
    TrajectoryManager.reset();
    Model.reset();
    View = nullptr;
}

void Player::SetActive(bool active) {
    PlayerView* view = Controller ? Controller->View() : View;
    if (view) view->Owner().SetActive(active);
    // The held weapon has its own object, so it is switched separately; an empty hand is skipped.
    if (Model)
        if (ThrowObjectBase* held = Model->CurrentObject()) held->Owner().SetActive(active);
}
