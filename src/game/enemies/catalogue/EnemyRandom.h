#pragma once
// The enemies' dice: spawn places, names, dress, helmets, aim and flight times. One
// generator seeded once, from the device or the fixed seed (a test may reseed it).
// Integer draws are uniform over [min, max), float draws over the closed [a, b].
#include <random>
#include <vector>

std::mt19937& EnemyRandomEngine();

// min when the range is empty.
int EnemyRandomInt(int min, int maxExclusive);
float EnemyRandomFloat(float a, float b);

// A uniformly random member; nullptr for an empty list.
template <class T>
const T* EnemyRandomPick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(EnemyRandomInt(0, static_cast<int>(list.size())))];
}
