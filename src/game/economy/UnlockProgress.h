#pragma once
// The slice of the player's progress that unlock rules of weapons and spells read:
// PvP wins, best infinity run, player level and the completed campaign levels. The
// caller fills it from the progress and PvP models, so the catalogues need neither.
#include <functional>

struct UnlockProgress {
    int PvPWins = 0;
    int InfinityModeMaxKills = 0;
    int Level = 1;
    // Whether level `levelId` (0-based) of world `worldId` is completed; unset means none is.
    std::function<bool(int worldId, int levelId)> IsCampaignLevelCompleted;

    bool IsCompleted(int worldId, int levelId) const {
        return IsCampaignLevelCompleted && IsCampaignLevelCompleted(worldId, levelId);
    }
};
