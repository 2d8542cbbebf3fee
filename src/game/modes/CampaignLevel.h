#pragma once
// The player's progress on one campaign level.
struct CampaignLevel {
    int StarsReceived = 0;
    bool IsCompleted = false;
    bool IsRewardRecieved = false;  // the level's one-time reward was paid
    int LevelPlayedCount = 0;
};
