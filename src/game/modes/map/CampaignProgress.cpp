/*
 * Answers questions about the current world by joining two sources: the config says which levels
 * exist and what they are, the saved model which world and level the player is at and the stars
 * earned. Nothing is cached, so a change of world shows in the next call.
 */
#include "game/modes/map/CampaignProgress.h"

#include "game/core/GlobalContext.h"
#include "game/modes/CampaignConfig.h"
#include "game/progress/GlobalDataManager.h"

namespace campaign_progress {
namespace {
int WorldId(const GlobalContext& ctx) { return ctx.GlobalDataManager->Model.CurrentWorldId; }
}  // namespace

int LevelCount(const GlobalContext& ctx) {
    const CampaignWorld* world = ctx.CampaignConfig->FindWorld(WorldId(ctx));
    return world ? static_cast<int>(world->Levels.size()) : 0;
}

int ActiveLevel(const GlobalContext& ctx) { return ctx.GlobalDataManager->Model.CurrentActiveLevelId(); }

CampaignType LevelType(const GlobalContext& ctx, int level) {
    return ctx.CampaignConfig->GetLevelType(WorldId(ctx), level);
}

int SavedStars(const GlobalContext& ctx, int level) {
    const std::vector<CampaignLevel>& levels = ctx.GlobalDataManager->Model.CurrentLevels();
    // The saved list has its own length, separate from the config's, so the index is checked
    // against it.
    return level >= 0 && level < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(level)].StarsReceived : 0;
}

const GameLevelModel* GameLevel(const GlobalContext& ctx, int level) {
    return ctx.CampaignConfig->GetGameLevel(WorldId(ctx), level);
}

}  // namespace campaign_progress
