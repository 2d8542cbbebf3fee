#include "game/modes/league/LeagueRating.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int kRatingSteps = 20000;

int Step(int rating, int lowerLimit) {
    const int by = rating <= lowerLimit ? lowerLimit : rating;
    return by == 0 ? 0 : kRatingSteps / by;
}
}  // namespace

int RatingAfterBattle(int rating, int lowerLimit, float levelCoef, bool isWin) {
    const int step = Step(rating, lowerLimit);
    // Kept inside int range before the cast: a wild coefficient must not overflow it.
    const float loss = std::clamp(levelCoef * static_cast<float>(step), -2147483648.0f, 2147483520.0f);
    const int64_t change = isWin ? step : -static_cast<int64_t>(loss);
    // Bad data (a negative coefficient) must not wrap the rating round.
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(rating) + change, 0, INT32_MAX));
}
