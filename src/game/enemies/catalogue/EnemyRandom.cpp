/*
 * Both draws take from one generator, built on first use, so reseeding it repeats integers and
 * floats alike.
 */
#include "game/enemies/catalogue/EnemyRandom.h"

#include "game/core/RandomSeed.h"

#include <algorithm>
#include <cmath>

std::mt19937& EnemyRandomEngine() {
    static std::mt19937 engine{NextRandomSeed()};
    return engine;
}

int EnemyRandomInt(int min, int maxExclusive) {
    // The distribution includes both ends, so (0, 3) gives 0, 1 or 2; a one-value range returns
    // min without using a draw.
    if (maxExclusive - 1 <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(EnemyRandomEngine());
}

float EnemyRandomFloat(float a, float b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    // uniform_real_distribution is half-open; nudge the top so b itself can come out.
    const float v = std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(EnemyRandomEngine());
    return std::min(v, b);
}
