#pragma once
// The game's dice: one source per concern, so that what one concern draws never
// moves another's draws. Every source follows one rule for its seed: it takes the
// next seed of the run (NextRandomSeed: from the device, or derived from the fixed
// --seed) when it is made, which for the concerns below is when they are first asked
// for. A run with a fixed seed and a fixed step therefore replays exactly.
// Integer draws are uniform over [min, max), float draws over the closed [a, b].
#include <cstdint>
#include <random>
#include <vector>

class RandomSource {
public:
    RandomSource();

    std::mt19937& Engine() { return _engine; }
    // min when the range is empty.
    int Int(int min, int maxExclusive);
    // The bounds may come in either order.
    float Float(float a, float b);
    // A uniformly random member; nullptr for an empty list.
    template <class T>
    const T* Pick(const std::vector<T>& list) {
        if (list.empty()) return nullptr;
        return &list[static_cast<size_t>(Int(0, static_cast<int>(list.size())))];
    }
    // For tests that replay a known sequence.
    void Reseed(uint32_t seed) { _engine.seed(seed); }

private:
    std::mt19937 _engine;
};

enum class RandomConcern {
    Backdrops,     // the battle backdrop of each mode switch
    Weapons,       // the player's weapon queue, a thrown weapon's spin, hit sounds, infinity's hit modifiers
    Enemies,       // spawn places, names, dress, helmets, aim points and flight times
    LooseHelmets,  // the spin of a helmet knocked off
    Leagues,       // a new PvP league: its players' names, portraits and ratings, its name
    Chests,        // what an opened chest holds: each piece's group, rank and name
    Notifications, // which of the two titles and texts a notification carries
};

RandomSource& GameRandom(RandomConcern concern);
