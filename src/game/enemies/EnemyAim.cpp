/*
 * Turns weapon chances, accuracies and positions into the numbers of a throw, using plain
 * arithmetic and random draws; no function here keeps state of its own.
 */
#include "game/enemies/EnemyAim.h"

#include "game/core/RandomSource.h"

#include <cmath>
#include <utility>

namespace enemy_aim {

std::deque<ThrowObjectName> ShuffledWeaponQueue(const std::vector<AvailableEnemyWeapon>& weapons, std::mt19937& random) {
    std::vector<ThrowObjectName> list;
    for (const AvailableEnemyWeapon& w : weapons)
        for (int i = 0; i < w.Chance; ++i) list.push_back(w.WeaponName);
    // size_t is unsigned, so an empty list starts at k = 0 instead of wrapping round at size() -
    // 1.
    for (size_t k = list.size() > 0 ? list.size() - 1 : 0; k >= 1; --k) {
        const size_t r = std::uniform_int_distribution<size_t>(0, k)(random);
        std::swap(list[k], list[r]);
    }
    return {list.begin(), list.end()};
}

// With accuracies 70 and 30, draws 71 to 100 hit the head, 31 to 70 the body and 1 to 30 the other
// point, so a higher headAccuracy means fewer head throws.
int AimPointForDraw(int d, int headAccuracy, int bodyAccuracy, int otherPoint) {
    if (d > headAccuracy) return HEAD_POINT;
    if (d > bodyAccuracy) return BODY_POINT;
    return otherPoint;
}

int DrawAimPoint(int headAccuracy, int bodyAccuracy) {
    const int d = GameRandom(RandomConcern::Enemies).Int(1, 101);
    return AimPointForDraw(d, headAccuracy, bodyAccuracy, GameRandom(RandomConcern::Enemies).Int(LOWEST_OTHER_POINT, HIGHEST_OTHER_POINT + 1));
}

// From (0, 0) to (6, 0) in 2 seconds under gravity -10 gives (3, 10). `seconds` must not be zero.
engine::Vec2 FlightVelocity(engine::Vec2 from, engine::Vec2 to, float seconds, engine::Vec2 gravity) {
    return {(to.x - from.x) / seconds, (to.y - from.y) / seconds + std::fabs(gravity.y) * seconds / 2.0f};
}

// Sweep 0 peaks at 0.9 on step 20, sweep 1 at 0.7 on step 30; both are down to 0.32 by step 49.
float ArmSweepY(int scenario, int step) {
    const float i = static_cast<float>(step);
    if (scenario == 0) return step < 20 ? 0.5f + 0.02f * i : 0.9f - 0.02f * (i - 20.0f);
    return step < 30 ? 0.1f + 0.02f * i : 0.7f - 0.02f * (i - 30.0f);
}

}  // namespace enemy_aim
