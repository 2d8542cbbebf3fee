#include "game/core/RandomSource.h"

#include "game/core/RandomSeed.h"

#include <algorithm>
#include <cmath>
#include <utility>

RandomSource::RandomSource() : _engine(NextRandomSeed()) {}

int RandomSource::Int(int min, int maxExclusive) {
    if (maxExclusive - 1 <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
}

float RandomSource::Float(float a, float b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    // uniform_real_distribution is half-open; nudge the top so b itself can come out.
    const float v = std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(_engine);
    return std::min(v, b);
}

namespace {

// Made on first use, so each source takes its seed in the order the run first needs it.
template <RandomConcern C>
RandomSource& SourceOf() {
    static RandomSource source;
    return source;
}

}  // namespace

RandomSource& GameRandom(RandomConcern concern) {
    switch (concern) {
        case RandomConcern::Backdrops: return SourceOf<RandomConcern::Backdrops>();
        case RandomConcern::Weapons: return SourceOf<RandomConcern::Weapons>();
        case RandomConcern::Enemies: return SourceOf<RandomConcern::Enemies>();
        case RandomConcern::LooseHelmets: return SourceOf<RandomConcern::LooseHelmets>();
        case RandomConcern::Leagues: return SourceOf<RandomConcern::Leagues>();
        case RandomConcern::Notifications: return SourceOf<RandomConcern::Notifications>();
        case RandomConcern::Chests: break;
    }
    return SourceOf<RandomConcern::Chests>();
}
