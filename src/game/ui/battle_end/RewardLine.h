#pragma once
// The end panel's reward line: every amount won that is not zero, in the order gold,
// honour, jewels, gold chests, diamond chests, each as its icon and the amount, one
// space between them ("<gold icon> 30 <gold chest icon> 1").
#include "game/progress/CurrecyAddData.h"

#include <string>

constexpr int REWARD_ICON_SIZE = 130;

std::string RewardLine(const CurrecyAddData& currency);
