// The per-weapon lookups: damage and penetration of the player's copy, honour cost by
// rank, and the unlock text.
#include "CombatWorld.h"

#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/LM.h"

#include <gtest/gtest.h>

using namespace combat_test;
using N = ThrowObjectName;

namespace {

// Looks up weapon figures through the context's WeaponsManager after changing the data behind
// them. The constructor gives the spear known damage and penetration stats; a test then sets the
// level and rank of the player's copy, or empties the inventory, and reads the result. The honour
// test edits the weapon list itself, so it reloads the config and builds a manager of its own. The
// unlock texts combine a weapon's condition and count with sentences placed in LM.
class WeaponsManagerTest : public ::testing::Test {
protected:
    WeaponsManagerTest() {
        ThrowObjectData& spear = world.Entry(N::Spear);
        // Base value, gain per level above 1, then gains by rank. Rare is listed twice so that the
        // tests can tell whether the first row wins.
        spear.TotalDamage = {10.0f, 2.5f, {{Rank::Uncommon, 4.0f}, {Rank::Rare, 9.0f}, {Rank::Rare, 99.0f}}};
        spear.PenetratingPower = {3.0f, 0.5f, {{Rank::Mythic, 6.0f}}};
    }
    WeaponsManager& Weapons() { return *world.Ctx().WeaponsManager; }
    CombatWorld world;
};

struct StatCase {
    int level;
    Rank rank;
    float damage;
    float penetration;
};

class WeaponStatTest : public WeaponsManagerTest, public ::testing::WithParamInterface<StatCase> {};

// The value is base + (level - 1) x step + the gain of the rank's own row. A Rare spear at level 5
// has damage 10 + 4 x 2.5 + 9 = 29; the Uncommon 4 is not added on the way up. Penetration has no
// Rare row and gives 3 + 4 x 0.5 = 5.
TEST_P(WeaponStatTest, TheCopyInTheInventoryDecidesByLevelAndRank) {
    ThrowObjectModel& record = world.Record(N::Spear);
    record.Level = GetParam().level;
    record.Rank = GetParam().rank;
    EXPECT_FLOAT_EQ(Weapons().GetWeaponDamage(N::Spear), GetParam().damage);
    EXPECT_FLOAT_EQ(Weapons().GetWeaponPenetrationPower(N::Spear), GetParam().penetration);
}

INSTANTIATE_TEST_SUITE_P(Copies, WeaponStatTest,
                         ::testing::Values(StatCase{1, Rank::Common, 10.0f, 3.0f},     // BaseStat exactly
                                           StatCase{3, Rank::Common, 15.0f, 4.0f},
                                           StatCase{1, Rank::Uncommon, 14.0f, 3.0f},
                                           StatCase{5, Rank::Rare, 29.0f, 5.0f},        // the first Rare row
                                           StatCase{2, Rank::Mythic, 12.5f, 9.5f},
                                           StatCase{1, Rank::Immortal, 10.0f, 3.0f}));  // no row: no gain

TEST_F(WeaponsManagerTest, WithoutAnInventoryRecordDamageAndPenetrationAreZero) {
    // The spear's stats stay in the config, so the zero comes from the missing record and not from
    // missing stats.
    world.Ctx().InventoryManager->Model.Weapons.clear();
    EXPECT_EQ(Weapons().GetWeaponDamage(N::Spear), 0.0f);
    EXPECT_EQ(Weapons().GetWeaponPenetrationPower(N::Spear), 0.0f);
}

TEST_F(WeaponsManagerTest, HonourCostByRankWithTheFirstRowWinningAndNineNineNineNineWithout) {
    ThrowObjectsConfig& config = *world.Ctx().ThrowObjectsConfig;
    for (ThrowObjectData& e : config.ThrowObjects) {
        // Common costs a real 0, which must not be mistaken for a missing row. Rare appears twice,
        // and 120 has to win over 5.
        if (e.Name == N::Vase) e.RankData = {{Rank::Common, 0}, {Rank::Rare, 120}, {Rank::Rare, 5}, {Rank::Legendary, 700}};
        if (e.Name == N::Stone) e.RankData.clear();
    }
    // Copied by value, so push_back can move the list without harm. Its Rare row of 1 loses to the
    // first entry's 120, while its Mythic row fills a gap.
    ThrowObjectData duplicate = config.ThrowObjects.front();  // a second Vase entry later in the list
    duplicate.Name = N::Vase;
    duplicate.RankData = {{Rank::Rare, 1}, {Rank::Mythic, 300}};
    config.ThrowObjects.push_back(duplicate);
    // Comes after all the edits and before the manager is built, so the costs are looked up in the
    // finished list.
    config.Load();
    WeaponsManager weapons(world.Ctx());

    EXPECT_EQ(weapons.GetHonorCost(N::Vase, Rank::Common), 0);
    EXPECT_EQ(weapons.GetHonorCost(N::Vase, Rank::Rare), 120);
    EXPECT_EQ(weapons.GetHonorCost(N::Vase, Rank::Legendary), 700);
    EXPECT_EQ(weapons.GetHonorCost(N::Vase, Rank::Mythic), 300) << "a later entry's row for a rank not yet seen";
    EXPECT_EQ(weapons.GetHonorCost(N::Vase, Rank::Immortal), 9999);
    EXPECT_EQ(weapons.GetHonorCost(N::Stone, Rank::Common), 9999);
    EXPECT_EQ(weapons.GetHonorCost(N::Spear, Rank::Legendary), 700) << "shipped data";
}

TEST_F(WeaponsManagerTest, TheUnlockTextNamesTheCondition) {
    LM& lm = *world.Ctx().LM;
    // Setting the sentences here keeps the expected texts independent of the shipped translations.
    lm.Words[600] = "Reach player level {0}";
    lm.Words[601] = "Complete campaign level {0}";
    lm.Words[602] = "Win {0} PvP battles";
    lm.Words[603] = "Defeat {0} enemies";
    struct Case {
        OpenType type;
        int count;
        const char* text;
    };
    // Campaign levels are stored from 0 and shown from 1, so 9 reads as 10; the other counts
    // appear unchanged. Type 7 matches none of the four conditions and gives an empty text.
    for (Case c : {Case{OpenType::CampaignLevels, 9, "Complete campaign level 10"}, Case{OpenType::PvPWins, 5, "Win 5 PvP battles"},
                   Case{OpenType::InfinityKills, 60, "Defeat 60 enemies"}, Case{OpenType::PlayerLevel, 18, "Reach player level 18"},
                   Case{static_cast<OpenType>(7), 3, ""}}) {
        // Both fields are read at lookup time, so the same manager gives a new text for each case.
        world.Entry(N::Chest).OpenWeaponType = c.type;
        world.Entry(N::Chest).CountForComplete = c.count;
        // Words come decorated for the current language's font.
        const std::string expected = *c.text ? lm.Decorate(c.text) : std::string();
        EXPECT_EQ(Weapons().GetWeaponOpenCondition(N::Chest), expected) << static_cast<int>(c.type);
    }
}

}  // namespace
