#pragma once
// The input service's signals for callers that name the player by side: Player1
// reads player one's touch, any other value player two's. Down and Up consume their
// flag exactly as InputManager's own queries do.
#include "engine/core/Math.h"
#include "game/combat/ObjectSource.h"

class GlobalContext;

class InputManagerAdapter {
public:
    explicit InputManagerAdapter(GlobalContext& globalContext) : _globalContext(globalContext) {}

    bool IsMouseZeroKey(ObjectSource source);
    bool IsMouseZeroKeyDown(ObjectSource source);
    bool IsMouseZeroKeyUp(ObjectSource source);
    engine::Vec2 GetPlayerOneMousePosition(ObjectSource source) const;

private:
    GlobalContext& _globalContext;
};
