#include "game/core/RandomSeed.h"

#include <atomic>
#include <random>

namespace {

std::atomic<bool> g_fixed{false};
std::atomic<uint32_t> g_base{0};
std::atomic<uint32_t> g_drawn{0};

// A well-mixed 32-bit hash, so seeds 1, 2, 3 of the counter are far apart.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

void SetFixedRandomSeed(std::optional<uint32_t> seed) {
    g_fixed = seed.has_value();
    g_base = seed.value_or(0);
    g_drawn = 0;
}

uint32_t NextRandomSeed() {
    if (!g_fixed) return std::random_device{}();
    return Mix(g_base.load() ^ Mix(++g_drawn));
}
