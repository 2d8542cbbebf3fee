/*
 * Pure arithmetic for a campaign battle: percentages, star thresholds and reward sums, with no
 * state kept between calls. A win turns accuracy into stars, compares them with the saved best to
 * find what the new stars pay, and then adds the level's own rewards to the payout. Reward sums
 * saturate, so large configured amounts stop at the limit of int instead of overflowing.
 */
#include "game/modes/campaign/CampaignBattleRules.h"

#include "engine/core/Saturating.h"

#include <cstddef>

namespace CampaignBattleRules {

using engine::SaturatingAdd;

// The casts come before the division, as int division would drop the fraction: 5 kills of 20 give
// 0.25 and then 25, not 0.
float Progress(int killedEnemies, int enemiesCount) {
    if (enemiesCount <= 0) return 0.0f;
    return static_cast<float>(killedEnemies) / static_cast<float>(enemiesCount) * 100.0f;
}

bool IsContinueOffered(bool isSaveUsed, float progress, int safeScreenPercent) {
    return !isSaveUsed && progress > static_cast<float>(safeScreenPercent);
}

float Accuracy(int hitsCount, int throwsCount) {
    if (throwsCount <= 0) return 0.0f;
    return static_cast<float>(hitsCount) / static_cast<float>(throwsCount) * 100.0f;
}

// Tested from the highest threshold down, so the first match is the best one. With thresholds 30,
// 50 and 70, an accuracy of 55 fails the first test and returns 2.
int StarsForAccuracy(float accuracy, const GameLevelModel& level) {
    if (accuracy >= static_cast<float>(level.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT)) return 3;
    if (accuracy >= static_cast<float>(level.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT)) return 2;
    if (accuracy >= static_cast<float>(level.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT)) return 1;
    return 0;
}

// Going from 1 star to 3 pays entries 1 and 2. If the list holds only two entries, entry 1 is paid
// and the loop stops, yet Stars still becomes 3. An equal or worse result pays nothing and keeps
// the old best.
StarRewardGain NewStarRewards(const std::vector<CampaignStarReward>& starRewards, int starsBefore, int starsNow) {
    StarRewardGain gain;
    gain.Stars = starsBefore;
    if (starsNow <= starsBefore) return gain;
    gain.Stars = starsNow;
    for (int star = starsBefore + 1; star <= starsNow; ++star) {
        const size_t entry = static_cast<size_t>(star - 1);
        if (entry >= starRewards.size()) break;
        gain.Exp = SaturatingAdd(gain.Exp, starRewards[entry].Exp);
        gain.Gold = SaturatingAdd(gain.Gold, starRewards[entry].Gold);
    }
    return gain;
}

void AddLevelRewards(const std::vector<RewardModel>& rewards, CurrecyAddData& currency) {
    for (const RewardModel& reward : rewards) {
        switch (reward.Type) {
            case RewardType::Gold: currency.Gold = SaturatingAdd(currency.Gold, reward.Count); break;
            case RewardType::Jewels: currency.Jewels = SaturatingAdd(currency.Jewels, reward.Count); break;
            case RewardType::Honor: currency.Honor = SaturatingAdd(currency.Honor, reward.Count); break;
            case RewardType::GoldChest: currency.GoldChest = SaturatingAdd(currency.GoldChest, reward.Count); break;
            case RewardType::DiamondChest:
                currency.DiamondChest = SaturatingAdd(currency.DiamondChest, reward.Count);
                break;
        }
    }
}

}  // namespace CampaignBattleRules
