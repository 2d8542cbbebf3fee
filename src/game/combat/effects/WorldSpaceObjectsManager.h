#pragma once
// The world-space effects' manager: made once at start-up, holds the controller that
// takes loose helmets back.
#include "game/combat/effects/WorldSpaceObjectsController.h"

class GlobalContext;

class WorldSpaceObjectsManager {
public:
    explicit WorldSpaceObjectsManager(GlobalContext& globalContext) : Controller(globalContext) {}
    WorldSpaceObjectsManager(const WorldSpaceObjectsManager&) = delete;
    WorldSpaceObjectsManager& operator=(const WorldSpaceObjectsManager&) = delete;

    WorldSpaceObjectsController Controller;
};
