#pragma once
// Small texts every item cell and window shares: the level label ("Lv.5"), a text in a
// rank's colour, and a rank's localised name.
#include "game/economy/Rank.h"

#include <string>

class GlobalContext;
struct FloatColor;

namespace ItemTexts {

constexpr int LEVEL_PREFIX_ID = 57;

// Text 57 directly followed by the level.
std::string LevelLabel(const GlobalContext& context, int level);
// "<color=#RRGGBBAA>" of a colour.
std::string ColorTag(const FloatColor& color);
// The text between the rank's colour tags (white for a rank the table has not).
std::string InRankColor(const GlobalContext& context, Rank rank, const std::string& inner);
// The rank's localised name (its RankData.LocalizationID).
std::string RankName(const GlobalContext& context, Rank rank);

}  // namespace ItemTexts
