#pragma once
// The three lessons of the tutorial battle, in the order they come: throwing at a
// fixed angle, aiming by dragging, then a queue of mixed weapons.
#include "game/config/EnumNames.h"

enum class TutorialStep {
    SwingOnly = 0,
    AngleChange = 1,
    WeaponsQueue = 2,
};

template <>
struct EnumInfo<TutorialStep> {
    static constexpr std::array<EnumMember<TutorialStep>, 3> Members{{
        {TutorialStep::SwingOnly, "SwingOnly"},
        {TutorialStep::AngleChange, "AngleChange"},
        {TutorialStep::WeaponsQueue, "WeaponsQueue"},
    }};
};
