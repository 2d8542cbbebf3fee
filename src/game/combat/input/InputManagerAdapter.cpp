/*
 * Routes each call to the matching per-player query of the input service. It keeps no state and
 * looks the service up in the context on every call.
 */
#include "game/combat/input/InputManagerAdapter.h"

#include "game/combat/input/InputManager.h"
#include "game/core/GlobalContext.h"

bool InputManagerAdapter::IsMouseZeroKey(ObjectSource source) {
    InputManager* input = _globalContext.InputManager;
    return source == ObjectSource::Player1 ? input->IsMouseZeroKeyPlayerOne() : input->IsMouseZeroKeyPlayerTwo();
}

bool InputManagerAdapter::IsMouseZeroKeyDown(ObjectSource source) {
    InputManager* input = _globalContext.InputManager;
    return source == ObjectSource::Player1 ? input->IsMouseZeroKeyDownPlayerOne() : input->IsMouseZeroKeyDownPlayerTwo();
}

// PlayerController::Tick asks this only while a weapon is held and an aim is under way, so other
// releases are not consumed there.
bool InputManagerAdapter::IsMouseZeroKeyUp(ObjectSource source) {
    InputManager* input = _globalContext.InputManager;
    return source == ObjectSource::Player1 ? input->IsMouseZeroKeyUpOne() : input->IsMouseZeroKeyUpTwo();
}

// Despite its name, this returns the position of whichever player the source selects.
engine::Vec2 InputManagerAdapter::GetPlayerOneMousePosition(ObjectSource source) const {
    const InputManager* input = _globalContext.InputManager;
    return source == ObjectSource::Player1 ? input->GetPlayerOneMousePosition() : input->GetPlayerTwoMousePosition();
}
