#pragma once
// Where every random source of the game (RandomSource) takes its seed: from the
// device, unless a fixed seed was set before the first draw (the headless driver's
// --seed), so that a run with a fixed seed and a fixed step replays exactly. Each call
// gives a different seed, so the sources seeded from one fixed seed do not repeat
// each other's draws.
#include <cstdint>
#include <optional>

void SetFixedRandomSeed(std::optional<uint32_t> seed);
uint32_t NextRandomSeed();
