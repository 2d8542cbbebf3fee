#pragma once
// Base of the plain rule holders that drive a view (player, trajectory, pools, ...).
#include "game/core/Interfaces.h"

class Controller : public IController {
public:
    bool IsInitialized = false;

    // A controller counts as initialised once it has a view to drive.
    void AddView(IView* view) override { IsInitialized = view != nullptr; }
};
