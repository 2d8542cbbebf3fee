#pragma once
// Float-to-int rules of the tuning formulas: truncation toward zero, saturated so
// a runaway curve (a huge level, a big pow base) never hits undefined behaviour.
#include <climits>
#include <cmath>

inline int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

// base^exponent in single precision (std::pow with two floats stays in float).
inline float PowF(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}
