#pragma once
// The player's PvP standing: the data (rating, record, league) and its rules, made
// once at start-up in that order (the model subscribes to the load event as it is
// made) and reached through GlobalContext::PvPManager.
#include "game/modes/league/PvPController.h"
#include "game/modes/league/PvPModel.h"

class GlobalContext;

class PvPManager {
public:
    explicit PvPManager(GlobalContext& globalContext) : Model(globalContext), Controller(globalContext, Model) {}
    PvPManager(const PvPManager&) = delete;
    PvPManager& operator=(const PvPManager&) = delete;

    // Declared in creation order.
    PvPModel Model;
    PvPController Controller;
};
