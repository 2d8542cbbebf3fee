#pragma once
// The current world's levels as the map and its menus show them: how many there
// are, which one is next to play, what kind a level is and its best stars.
#include "game/modes/CampaignType.h"

class GlobalContext;
struct GameLevelModel;

namespace campaign_progress {

// Levels of the current world (0 when the world does not exist).
int LevelCount(const GlobalContext& ctx);
int ActiveLevel(const GlobalContext& ctx);
// Common for a level that does not exist.
CampaignType LevelType(const GlobalContext& ctx, int level);
// The saved best stars, 0 for a level without a saved record.
int SavedStars(const GlobalContext& ctx, int level);
// The level's tuning in the current world, or nullptr.
const GameLevelModel* GameLevel(const GlobalContext& ctx, int level);

}  // namespace campaign_progress
