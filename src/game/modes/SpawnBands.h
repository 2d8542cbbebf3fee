#pragma once
// The one lookup rule of the infinity bands: the first entry whose
// [SpawnedEnemiesFrom, SpawnedEnemiesTo] holds the count, else the last entry
// whatever its bounds; nothing for an empty list.
#include <vector>

template <class Band>
const Band* FindSpawnBand(const std::vector<Band>& bands, int spawnedEnemies) {
    for (const auto& band : bands)
        if (band.SpawnedEnemiesFrom <= spawnedEnemies && spawnedEnemies <= band.SpawnedEnemiesTo) return &band;
    return bands.empty() ? nullptr : &bands.back();
}
