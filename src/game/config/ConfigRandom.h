#pragma once
// Uniform draws for the tuning lookups that are meant to vary (infinity damage
// modifiers). The generator is seeded once, from the device or the fixed seed.
#include "game/core/RandomSeed.h"

#include <cmath>
#include <random>
#include <utility>

inline std::mt19937& ConfigRandomEngine() {
    static std::mt19937 engine{NextRandomSeed()};
    return engine;
}

// Uniform over the closed range [a, b]; the bounds may come in either order.
inline float UniformClosed(float a, float b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    std::uniform_real_distribution<float> dist(a, std::nextafter(b, b + 1.0f));
    float v = dist(ConfigRandomEngine());
    return v > b ? b : v;
}
