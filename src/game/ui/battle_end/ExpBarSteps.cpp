/*
 * Turns an experience gain into the ordered bar positions that the panel's routine plays back. A
 * result level above the previous one fills the bar once per level; otherwise there is a single
 * fill.
 */
#include "game/ui/battle_end/ExpBarSteps.h"

namespace {

void SameLevel(const ExpAddData& d, std::vector<ExpBarStep>& steps) {
    // Dividing by the last index rather than the count makes the final step reach the target in
    // full.
    const int last = EXP_SAME_LEVEL_STEPS - 1;
    for (int i = 0; i <= last; ++i)
        steps.push_back({d.PreviousLevel, d.ResultLevel + 1, d.PreviousNormalizedExp,
                         d.ResultNormalizedExp * static_cast<float>(i) / static_cast<float>(last), 1.0f});
}

void LevelUp(const ExpAddData& d, std::vector<ExpBarStep>& steps) {
    const int last = EXP_LEVEL_UP_STEPS - 1;
    const int half = EXP_LEVEL_UP_STEPS / 2;
    for (int level = d.PreviousLevel; level <= d.ResultLevel; ++level) {
        const bool first = level == d.PreviousLevel;
        const float reached = level == d.ResultLevel ? d.ResultNormalizedExp : 1.0f;
        float scale = 1.0f;
        for (int i = 0; i <= last; ++i) {
            // Going from level 2 to 3 gives 40 steps: the scale stays at 1 for the first 20, then
            // climbs to 2 by i = 9 and is back at about 1 by i = 19.
            if (!first) scale += i < half ? EXP_LEVEL_SCALE_AMOUNT : -EXP_LEVEL_SCALE_AMOUNT;
            steps.push_back({level, level + 1, first ? d.PreviousNormalizedExp : 0.0f,
                             reached * static_cast<float>(i) / static_cast<float>(last), scale});
        }
    }
}

}  // namespace

std::vector<ExpBarStep> ExpBarSteps(const ExpAddData& data) {
    std::vector<ExpBarStep> steps;
    if (data.ResultLevel <= data.PreviousLevel) SameLevel(data, steps);
    else LevelUp(data, steps);
    return steps;
}
