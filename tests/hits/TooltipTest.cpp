// The floating number of a hit: its offset from the weapon, its icon and its number,
// and where the hit resolution puts it.
#include "HitWorld.h"

#include "engine/scene/GameObject.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/hits/HitTooltip.h"
#include "game/combat/hits/Helmet.h"

#include <gtest/gtest.h>

namespace {

using T = DamageCalculateType;
using engine::Vec2;

// The expected icon markup, which has to match the produced text character for character, size tag
// included.
std::string Icon(int index) { return "<size=125%><sprite index=" + std::to_string(index) + "></size>"; }

// A helmet gives (2, 3) and a bare head (0, 2) whatever the damage type. A shield moves the number
// only with FullHealthDamage, by (-2, -2); with the other two types it stays at the weapon, as for
// a plain body hit.
TEST(HitTooltip, OffsetsDependOnWhatWasHitAndOnlyAShieldGoneThroughMovesDownLeft) {
    const struct {
        T type;
        bool shield, helmet, head;
        Vec2 offset;
    } cases[] = {
        {T::MinusHpDamage, false, false, false, {0, 0}},  {T::MinusHpDamage, false, true, false, {2, 3}},
        {T::MinusHpDamage, false, false, true, {0, 2}},   {T::MinusHpDamage, true, false, false, {0, 0}},
        {T::NoArmorPenetrate, true, false, false, {0, 0}}, {T::FullHealthDamage, true, false, false, {-2, -2}},
        {T::FullHealthDamage, false, true, false, {2, 3}}, {T::FullHealthDamage, false, false, true, {0, 2}},
        {T::NoArmorPenetrate, false, true, false, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + (c.shield ? " shield" : "") + (c.helmet ? " helmet" : "") +
                     (c.head ? " head" : ""));
        EXPECT_EQ(HitTooltipOffset(c.type, c.shield, c.helmet, c.head), c.offset);
    }
}

// The type picks the number: MinusHpDamage shows minusHp, FullHealthDamage shows the health
// without its sign (-4 gives 4), and NoArmorPenetrate shows none. Halves round to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4, 36.5 gives 36 and 37.5 gives 38. The icon follows the
// part hit: 5 body, 7 shield, 8 helmet, 9 head, with 6 for armour that held.
TEST(HitTooltip, TextsAreTheArmourIconAloneOrTheHitIconFollowedByTheNumber) {
    const struct {
        T type;
        float health, minusHp;
        bool shield, helmet, head;
        std::string text;
    } cases[] = {
        {T::NoArmorPenetrate, 50, 0, false, false, false, Icon(6)},
        {T::NoArmorPenetrate, 50, 0, true, false, false, Icon(6)},
        {T::MinusHpDamage, 50, 8, false, false, false, Icon(5) + "8"},
        {T::MinusHpDamage, 50, 8, false, false, true, Icon(9) + "8"},
        {T::MinusHpDamage, 50, 8, false, true, false, Icon(8) + "8"},
        {T::MinusHpDamage, 50, 8, true, false, false, Icon(7) + "8"},
        {T::MinusHpDamage, 50, 2.5f, false, false, false, Icon(5) + "2"},
        {T::MinusHpDamage, 50, 3.5f, false, false, false, Icon(5) + "4"},
        {T::FullHealthDamage, 37.5f, 0, false, false, false, Icon(5) + "38"},
        {T::FullHealthDamage, 36.5f, 0, true, false, false, Icon(7) + "36"},
        {T::FullHealthDamage, -4.0f, 0, false, false, true, Icon(9) + "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HitTooltipText(c.type, c.health, c.minusHp, c.shield, c.helmet, c.head), c.text);
    }
}

class TooltipPlacement : public ::testing::Test, public hits_test::HitWorld {};

TEST_F(TooltipPlacement, TheNumberRisesFromTheWeaponsBodyShiftedForTheHitPart) {
    // The target only supplies the health to print. What was hit comes from the flags, so this
    // helmet can also stand in for a shield in the second call.
    Helmet target;
    target.SetHealth(30.0f);
    ActiveThrowObjectsController& hits = Hits();
    // The flags run shield, helmet, head. The helmet shifts (4, 1) by (2, 3) to (6, 4), and the
    // number is the 5 passed in.
    hits.SetTooltip({4, 1}, T::MinusHpDamage, target, 5, false, true, false);
    // The number is now the target's health of 30, not the 0 passed in, and the pierced shield
    // shifts (4, 1) by (-2, -2) to (2, -1).
    hits.SetTooltip({4, 1}, T::FullHealthDamage, target, 0, true, false, false);
    const auto tips = ShownTooltips();
    // Both numbers must be on screen at once, each in a view of its own. A fatal check is needed
    // because the lines below index both entries.
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->GetText(), Icon(8) + "5");
    EXPECT_EQ(tips[0]->StartPos, (Vec2{6, 4}));
    EXPECT_EQ(tips[1]->GetText(), Icon(7) + "30");
    EXPECT_EQ(tips[1]->StartPos, (Vec2{2, -1}));
}

}  // namespace
