#pragma once
// The arithmetic of a campaign battle: progress through the level's enemy list, when
// a fallen player is offered the continue, stars by throwing accuracy, and what the
// star and level rewards add to a battle's payout.
#include "game/modes/CampaignConfig.h"
#include "game/progress/CurrecyAddData.h"

#include <vector>

namespace CampaignBattleRules {

// Kills / enemies x 100 in single precision; 0 for a level without enemies.
float Progress(int killedEnemies, int enemiesCount);

// The one continue is offered while it has not been, and only past the threshold
// (strictly: exactly CAMPAIGN_SAFE_SCREEN_PERCENT is not enough).
bool IsContinueOffered(bool isSaveUsed, float progress, int safeScreenPercent);

// Hits / throws x 100 in single precision. No throw gives 0 rather than 0 / 0, which
// would earn no star anyway and would put a NaN into the report. A throw that hits
// several enemies counts each hit, so the value may pass 100.
float Accuracy(int hitsCount, int throwsCount);

// 3, 2 or 1 at the level's thresholds (each inclusive), else 0.
int StarsForAccuracy(float accuracy, const GameLevelModel& level);

struct StarRewardGain {
    int Stars = 0;  // the best stars after this result
    int Exp = 0;
    int Gold = 0;
};

// Stars never go down and each star pays once: the stars above starsBefore up to
// starsNow pay their entries (entry k - 1 for star k). A level with fewer than three
// entries pays nothing for the missing ones.
StarRewardGain NewStarRewards(const std::vector<CampaignStarReward>& starRewards, int starsBefore, int starsNow);

// The one-time level reward added to a payout: gold, jewels and honour to the amounts
// of the same name, gold and diamond chests to the chest counts.
void AddLevelRewards(const std::vector<RewardModel>& rewards, CurrecyAddData& currency);

}  // namespace CampaignBattleRules
