// The arithmetic of a hit: halves round to the even neighbour, penetration against
// twice the armour (and, for the player fighters, the limit of 5), armour against
// damage.
#include "game/combat/hits/DamageFormulas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The comparison is exact, which works because each expected value is a whole number. The negative
// inputs that round to nothing, -0.5 and -0.4, pass whether the result is 0.0 or -0.0, as the two
// compare equal.
TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbourEverythingElseToTheNearest) {
    const struct {
        float in;
        float out;
    } cases[] = {
        {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},     {-0.5f, 0.0f},   {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {2.49f, 2.0f},  {2.51f, 3.0f},  {-2.51f, -3.0f},  {7.0f, 7.0f},    {0.0f, 0.0f},
        {99.5f, 100.0f}, {100.5f, 100.0f}, {-0.4f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.in));
        EXPECT_EQ(RoundHalfToEven(c.in), c.out);
    }
}

// One row of a table: the inputs of a hit, then the outcome expected from it. Rows are filled by
// position, so a change in the field order silently shifts the meaning of the numbers.
struct HitCase {
    const char* name;
    float health, armor, penetration, damage;
    DamageCalculateType type;
    float newHealth;
    // Zero both for a kill by penetration and for a stopped hit, so only the type tells those two
    // apart.
    float shownDamage;
};

// Takes an outcome already computed, so the enemy and player tables share it. The expectations
// don't abort, so a bad row reports each wrong field and the remaining rows still run.
void Check(const HitCase& c, const HitOutcome& got) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(got.Type, c.type);
    EXPECT_FLOAT_EQ(got.Health, c.newHealth);
    EXPECT_FLOAT_EQ(got.Damage, c.shownDamage);
}

// With armour 10 the threshold is 20: penetration 21 kills, while 20 leaves 30 - 10 = 20 damage
// and 50 - 20 = 30 health. Only the health is rounded: damage 3.5 on armour 1 reports 2.5, and 10
// - 2.5 = 7.5 becomes 8.
TEST(EnemySideHit, PenetrationAboveTwiceTheArmourKillsElseArmourIsSubtracted) {
    using T = DamageCalculateType;
    const HitCase cases[] = {
        {"penetration 21 through armour 10", 50, 10, 21, 30, T::FullHealthDamage, 0, 0},
        {"penetration 20 does not go through armour 10", 50, 10, 20, 30, T::MinusHpDamage, 30, 20},
        {"damage 7 on armour 10 is stopped", 50, 10, 0, 7, T::NoArmorPenetrate, 50, 0},
        {"damage equal to armour takes nothing but is not stopped", 50, 10, 0, 10, T::MinusHpDamage, 50, 0},
        {"a head hit of 12 on armour 4", 100, 4, 0, 12, T::MinusHpDamage, 92, 8},
        {"a body hit of 6 on armour 4", 100, 4, 0, 6, T::MinusHpDamage, 98, 2},
        {"no armour: any penetration goes through", 40, 0, 0.1f, 5, T::FullHealthDamage, 0, 0},
        {"no armour, no penetration", 40, 0, 0, 5, T::MinusHpDamage, 35, 5},
        {"a stopped hit still rounds the health (half to even)", 10.5f, 10, 0, 7, T::NoArmorPenetrate, 10, 0},
        {"10 - 2.5 = 7.5 rounds to 8", 10, 1, 0, 3.5f, T::MinusHpDamage, 8, 2.5f},
        {"10 - 1.5 = 8.5 rounds to 8", 10, 1, 0, 2.5f, T::MinusHpDamage, 8, 1.5f},
        {"more damage than health leaves a negative health", 5, 0, 0, 12, T::MinusHpDamage, -7, 12},
    };
    for (const HitCase& c : cases) Check(c, ResolveEnemySideHit(c.health, c.armor, c.penetration, c.damage));
}

// Both conditions must hold. At armour 2, penetration 5 beats 4 but not the limit, so 10 - 2 = 8
// is taken and 92 is left. At armour 3 twice the armour is 6, so it decides instead of the limit.
TEST(PlayerSideHit, PenetrationMustAlsoBeAboveTheLimitOfFive) {
    using T = DamageCalculateType;
    const HitCase cases[] = {
        {"armour 2, penetration 5: above twice the armour, not above the limit", 100, 2, 5, 10, T::MinusHpDamage, 92, 8},
        {"armour 2, penetration 5.5", 100, 2, 5.5f, 10, T::FullHealthDamage, 0, 0},
        {"armour 3, penetration 5.5: not above twice the armour", 100, 3, 5.5f, 10, T::MinusHpDamage, 93, 7},
        {"armour 3, penetration 6: equal to twice the armour", 100, 3, 6, 10, T::MinusHpDamage, 93, 7},
        {"no armour, penetration 5", 100, 0, 5, 10, T::MinusHpDamage, 90, 10},
        {"no armour, penetration 5.01", 100, 0, 5.01f, 10, T::FullHealthDamage, 0, 0},
        {"damage 7 on armour 10 is stopped", 100, 10, 0, 7, T::NoArmorPenetrate, 100, 0},
        {"100 - 0.5 rounds to 100", 100, 0, 0, 0.5f, T::MinusHpDamage, 100, 0.5f},
        {"100 - 1.5 rounds to 98", 100, 0, 0, 1.5f, T::MinusHpDamage, 98, 1.5f},
    };
    for (const HitCase& c : cases) Check(c, ResolvePlayerSideHit(c.health, c.armor, c.penetration, c.damage));
}

}  // namespace
