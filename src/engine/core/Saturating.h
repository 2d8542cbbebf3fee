#pragma once
// Int arithmetic that stops at the type's limits instead of wrapping. Saved counters
// (currencies, experience, counts, ids) can sit at the top of the range; a win on top
// of them must not turn them negative.
#include <climits>
#include <cstdint>

namespace engine {

constexpr int ClampToInt(int64_t v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

constexpr int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<int64_t>(a) + b); }
constexpr int SaturatingSub(int a, int b) { return ClampToInt(static_cast<int64_t>(a) - b); }
constexpr int SaturatingMul(int a, int b) { return ClampToInt(static_cast<int64_t>(a) * b); }

}  // namespace engine
