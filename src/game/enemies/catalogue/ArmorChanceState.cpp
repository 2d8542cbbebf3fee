/*
 * Turns a tuning number into a wear state and settles it; only Maybe draws from the enemies'
 * random source, so the other states leave its sequence untouched.
 */
#include "game/enemies/catalogue/ArmorChanceState.h"

#include "game/core/RandomSource.h"

namespace {
constexpr int kMaybeBelow = 50;
}

ArmorChanceState ArmorChanceStateOf(int value) {
    switch (value) {
        case 1: return ArmorChanceState::Maybe;
        case 2: return ArmorChanceState::Available;
        default: return ArmorChanceState::None;
    }
}

bool DrawArmorChance(ArmorChanceState state) {
    switch (state) {
        // A draw of 49 wears the piece, 50 does not.
        case ArmorChanceState::Maybe: return GameRandom(RandomConcern::Enemies).Int(0, 100) < kMaybeBelow;
        case ArmorChanceState::Available: return true;
        default: return false;
    }
}
