#pragma once
// The experience routine of the end panel, as the steps it shows one after the other
// (one every EXP_STEP_SECONDS of game time): the level on each side of the bar, the
// old experience (dimmed) and the new one over it, and the scale of the next level's
// number, which pulses for every level reached on the way.
//
// Within one level the new bar fills in 15 steps up to the experience reached. Over a
// level-up it fills once per level passed through, from the old level to the new, in
// 20 steps each: to full for every level but the last, to the experience reached for
// the last; the old bar shows the old experience on the first of them only.
#include "game/progress/ExpAddData.h"

#include <vector>

struct ExpBarStep {
    int FromLevel = 0;
    int ToLevel = 0;
    float OldBar = 0.0f;
    float NewBar = 0.0f;
    float ToLevelScale = 1.0f;
};

constexpr double EXP_STEP_SECONDS = 0.05;
constexpr int EXP_SAME_LEVEL_STEPS = 15;
constexpr int EXP_LEVEL_UP_STEPS = 20;
// The next level's number grows by this in the first half of a level's steps and
// shrinks by it in the second.
constexpr float EXP_LEVEL_SCALE_AMOUNT = 0.1f;

// Every step in order; the routine ends with the number's scale back at 1.
std::vector<ExpBarStep> ExpBarSteps(const ExpAddData& data);
