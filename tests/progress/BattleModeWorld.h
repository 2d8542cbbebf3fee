#pragma once
// What the mode controllers' tests add to the progress world: an infinity config of
// their own in the catalogue (no enemy bands, so nothing spawns by itself; edits reach
// the next start) and a bare first player with 100 health and its own hit resolution.
#include "ProgressTestWorld.h"

#include <memory>

class InfinityModeConfig;
class Player;

namespace progress_test {

struct BattleModeWorld {
    explicit BattleModeWorld(ProgressWorld& progress);

    std::unique_ptr<Player> MakePlayer();

    ProgressWorld& world;
    InfinityModeConfig& infinity;
};

}  // namespace progress_test
