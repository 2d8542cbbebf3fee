/*
 * Turns the plain numbers of a hit into an outcome and keeps no state. Each side's resolver tries
 * penetration first, and only a failed test reaches the armour step they share.
 */
#include "game/combat/hits/DamageFormulas.h"

#include "game/core/GlobalConstants.h"

#include <cmath>

float RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    if (fraction > 0.5f) return down + 1.0f;
    if (fraction < 0.5f) return down;
    // Floor makes this hold below zero too: -2.5 gives down -3, which is odd, so the result is -2.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

namespace {

// What is left once the penetration did not go through.
HitOutcome ArmourAgainstDamage(float health, float armor, float damage) {
    if (armor > damage) return {DamageCalculateType::NoArmorPenetrate, RoundHalfToEven(health), 0.0f};
    // Armour equal to the damage lands here with 0 through. Health is not clamped: 3 health, 0
    // armour and 10 damage give -7.
    const float through = damage - armor;
    return {DamageCalculateType::MinusHpDamage, RoundHalfToEven(health - through), through};
}

}  // namespace

HitOutcome ResolveEnemySideHit(float health, float armor, float penetration, float damage) {
    if (penetration > 2.0f * armor) return {DamageCalculateType::FullHealthDamage, 0.0f, 0.0f};
    return ArmourAgainstDamage(health, armor, damage);
}

HitOutcome ResolvePlayerSideHit(float health, float armor, float penetration, float damage) {
    if (2.0f * armor < penetration && penetration > static_cast<float>(GlobalConstants::WEAPON_PENETRATION_LIMIT))
        return {DamageCalculateType::FullHealthDamage, 0.0f, 0.0f};
    return ArmourAgainstDamage(health, armor, damage);
}
