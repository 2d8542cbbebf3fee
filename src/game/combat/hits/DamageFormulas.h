#pragma once
// The arithmetic of a hit, apart from who threw what: armour against penetration and
// damage, for a target on the enemies' side (hit by the player's weapons) and for a
// player fighter (hit by enemy weapons, or by the other player's).
//
// Enemy side:  penetration above twice the armour goes straight through.
// Player side: penetration above twice the armour goes through only when it is also
//              above WEAPON_PENETRATION_LIMIT (5).
// Otherwise armour above the damage stops the hit; else the target loses damage - armour.
// New health is rounded to the nearest whole number, halves to the even neighbour.
#include "game/combat/hits/DamageCalculateType.h"

struct HitOutcome {
    DamageCalculateType Type = DamageCalculateType::MinusHpDamage;
    float Health = 0.0f;  // the target's health after the hit
    float Damage = 0.0f;  // damage - armour for MinusHpDamage, else 0
};

// Nearest whole number; exactly half-way goes to the even one (2.5 -> 2, 3.5 -> 4).
float RoundHalfToEven(float value);

// `damage` is the full damage of the hit: head doubling and every multiplier applied.
HitOutcome ResolveEnemySideHit(float health, float armor, float penetration, float damage);
HitOutcome ResolvePlayerSideHit(float health, float armor, float penetration, float damage);
