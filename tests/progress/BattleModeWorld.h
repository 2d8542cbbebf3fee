#pragma once
// What the mode controllers' tests add to the progress world: the managers the
// start-up makes around a battle (the UI state machine, the enemy roster, the mode
// switcher) and a bare first player with 100 health and its own hit resolution.
#include "ProgressTestWorld.h"

#include "engine/scene/Scene.h"
#include "game/modes/InfinityModeConfig.h"

#include <memory>

class Player;
class ScenesManager;

namespace progress_test {

struct BattleModeWorld {
    explicit BattleModeWorld(ProgressWorld& progress) : world(progress) {}

    // Into the world's context (again after each Start of the world).
    void Install();
    std::unique_ptr<Player> MakePlayer();

    ProgressWorld& world;
    InfinityModeConfig infinity;
    engine::Scene sceneHolder;
    ScenesManager* scenes = nullptr;
};

}  // namespace progress_test
