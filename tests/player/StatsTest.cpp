// The fighter's stats: defaults plus every worn piece at its level and rank, recomputed
// with a full heal when a worn piece changes; regeneration and the totem every second.
#include "PlayerWorld.h"

#include "game/combat/PlayerConfig.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/core/TimeService.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

using namespace player_test;

namespace {

// The three values that are handed to PlayerWorld::Wear for one piece.
struct Worn {
    ArmorName name;
    int level;
    Rank rank;
};

// The damage and cooldown values are multipliers that start at 1, and the pieces add their
// fractions to them: 0.2 of heavy damage gives 1.2.
struct StatsCase {
    const char* name;
    std::vector<Worn> pieces;
    // The shipped defaults are health 100, armour 3, regeneration 1.
    float fullHealth, armor, regen, total, magic, heavy, light, cooldown;
};

class StatsSumTest : public ::testing::TestWithParam<StatsCase> {};

TEST_P(StatsSumTest, DefaultsPlusEveryWornPieceAtItsLevelAndRank) {
    const StatsCase& c = GetParam();
    PlayerWorld w;
    // Worn before Start, so this tests the stats a fighter is built with; WornChangeTest covers
    // changes during a battle.
    for (const Worn& piece : c.pieces) w.Wear(piece.name, piece.level, piece.rank);
    w.Start(Mode::Campaign);
    const PlayerModel& m = *w.One().Model;
    EXPECT_FLOAT_EQ(m.FullHealth(), c.fullHealth);
    EXPECT_FLOAT_EQ(m.Health(), c.fullHealth) << "built at full health";
    EXPECT_FLOAT_EQ(m.Armor(), c.armor);
    EXPECT_FLOAT_EQ(m.HealthRegen, c.regen);
    EXPECT_FLOAT_EQ(m.TotalDamage, c.total);
    EXPECT_FLOAT_EQ(m.MagicDamage, c.magic);
    EXPECT_FLOAT_EQ(m.HeavyDamage, c.heavy);
    EXPECT_FLOAT_EQ(m.LightDamage, c.light);
    EXPECT_FLOAT_EQ(m.MagicCooldown, c.cooldown);
}

// The two level 3 cases differ only in rank: without the Rare bonus of 5 the health is 100 + 50 +
// 10 x 2 = 170. Their armour is 3 + 4 = 7 in both.
INSTANTIATE_TEST_SUITE_P(
    Pieces, StatsSumTest,
    ::testing::Values(
        StatsCase{"Nothing", {}, 100, 3, 1, 1, 1, 1, 1, 1},
        // 50 + 10 x 2 + 5 (Rare) = 75 health.
        StatsCase{"BodyLevel3Rare", {{ArmorName::BODY_KNIGHT, 3, Rank::Rare}}, 175, 7, 1.5f, 1.1f, 1, 1.2f, 1, 1},
        StatsCase{"BodyLevel3Common", {{ArmorName::BODY_KNIGHT, 3, Rank::Common}}, 170, 7, 1.5f, 1.1f, 1, 1.2f, 1, 1},
        StatsCase{"EverySlot",
                  {{ArmorName::BODY_KNIGHT, 1, Rank::Common},
                   {ArmorName::HELMET_KNIGHT, 1, Rank::Common},
                   {ArmorName::LEGS_BIKER, 1, Rank::Common},
                   {ArmorName::BOOTS_PUBG, 1, Rank::Common},
                   {ArmorName::RING_GOLD, 1, Rank::Common},
                   {ArmorName::AMULET_SILVER, 1, Rank::Common}},
                  // 100 + 50 + 40 + 20 + 10; 3 + 4 + 6 + 2; 1 + 0.5 + 1.2.
                  220, 15, 2.7f, 1.1f, 1.3f, 1.2f, 1.15f, 1.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatsTest, AnEmptiedSlotAddsNothing) {
    PlayerWorld w;
    w.Wear(ArmorName::BODY_KNIGHT);
    // Written straight into the map, past SetArmor, because the case needs a key that exists with
    // no piece behind it. The body alone gives 100 + 50.
    w.Progress().WearedArmor[ArmorType::Legs] = std::nullopt;  // present, empty
    w.Start(Mode::Campaign);
    EXPECT_FLOAT_EQ(w.One().Model->FullHealth(), 150.0f);
}

// The part is one piece of the fighter's dress whose label must follow the armour; the health is
// the full value with only that piece worn.
struct ChangeCase {
    const char* name;
    ArmorName piece;
    CharacterCategory part;
    const char* label;
    float fullHealth;
};

class WornChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(WornChangeTest, ChangingAWornPieceRestatsDressesAndHeals) {
    const ChangeCase& c = GetParam();
    PlayerWorld w;
    w.Start(Mode::Campaign);
    Player& one = w.One();
    int recalculated = 0;
    one.Controller->OnPlayerStatsRecalculated.Add([&] { ++recalculated; });
    // Lowered so that a heal can be seen; at full health a restat without healing could pass
    // unnoticed.
    one.Model->SetHealth(10.0f);

    w.Wear(c.piece);
    EXPECT_FLOAT_EQ(one.Model->FullHealth(), c.fullHealth);
    EXPECT_FLOAT_EQ(one.Model->Health(), c.fullHealth) << "healed to the new full health";
    EXPECT_EQ(one.View->Dress->CurrentLabel(c.part), c.label);
    // At least one, since the number of recalculations for a single change is not part of the
    // rule.
    EXPECT_GE(recalculated, 1);

    one.Model->SetHealth(10.0f);
    // The slot is looked up from the piece, so the case needs no field for it.
    w.TakeOff(w.Ctx().ArmorConfig->FindArmor(c.piece)->Type);
    EXPECT_FLOAT_EQ(one.Model->FullHealth(), 100.0f);
    EXPECT_FLOAT_EQ(one.Model->Health(), 100.0f);
    EXPECT_EQ(one.View->Dress->CurrentLabel(c.part), "Default");
}

// The boots add armour but no health, so their full health stays 100 and the case rests on the
// heal from 10 and on the label.
INSTANTIATE_TEST_SUITE_P(
    Slots, WornChangeTest,
    ::testing::Values(ChangeCase{"Body", ArmorName::BODY_KNIGHT, CharacterCategory::Body, "Knight", 150},
                      ChangeCase{"Helmet", ArmorName::HELMET_KNIGHT, CharacterCategory::Head, "Knight", 140},
                      ChangeCase{"Legs", ArmorName::LEGS_BIKER, CharacterCategory::L_LEG_1, "Biker", 120},
                      ChangeCase{"Boots", ArmorName::BOOTS_PUBG, CharacterCategory::R_BOOT, "Pubg", 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatsTest, RingsAndNecklacesRestatToo) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    // Held across both changes: the restat has to update this same model in place.
    const PlayerModel& m = *w.One().Model;
    w.Wear(ArmorName::RING_GOLD);
    EXPECT_FLOAT_EQ(m.FullHealth(), 110.0f);
    EXPECT_FLOAT_EQ(m.MagicCooldown, 1.25f);
    w.Wear(ArmorName::AMULET_SILVER);
    // The shipped 1 plus the amulet's 1.2; the ring gives no regeneration.
    EXPECT_FLOAT_EQ(m.HealthRegen, 2.2f);
}

TEST(StatsTest, TheTwoPlayersFightersCopyTheWornPiecesIntoTheirOwnArmour) {
    PlayerWorld w;
    w.Wear(ArmorName::BODY_KNIGHT);
    w.Start(Mode::TwoPlayers);
    for (Player* player : {&w.One(), &w.Two()}) {
        EXPECT_FLOAT_EQ(player->Model->FullHealth(), 150.0f);
        ASSERT_TRUE(player->Model->WearedArmor->count(ArmorType::Body));
        EXPECT_EQ(player->Model->WearedArmor->at(ArmorType::Body)->Name, ArmorName::BODY_KNIGHT);
    }
    // The battle is already running, so the change has to reach the second fighter's own copy as
    // well.
    w.TakeOff(ArmorType::Body);
    EXPECT_FLOAT_EQ(w.Two().Model->FullHealth(), 100.0f) << "taken off there too";
}

// Runs frames until the one-second tick has come `count` times.
void Seconds(PlayerWorld& w, int count) {
    int raised = 0;
    const engine::EventHandle h = w.world.time->TimeChanged_1second.Add([&] { ++raised; });
    // Steps of 0.05 s make about 20 frames for each tick. The cap of 1000 frames, or 50 s, keeps a
    // clock that has stopped from hanging the test.
    for (int i = 0; i < 1000 && raised < count; ++i) w.world.Frame(0.05f);
    // The handler refers to a local variable, so it must be gone before this function returns.
    w.world.time->TimeChanged_1second.Remove(h);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but carries
    // on.
    ASSERT_EQ(raised, count);
}

struct RegenCase {
    const char* name;
    float regen;
    float totemPercent;
    float health;  // at the start; full health is 100
    float afterOneSecond;
    float afterTwoSeconds;
};

class RegenTest : public ::testing::TestWithParam<RegenCase> {};

TEST_P(RegenTest, EverySecondTheWholeRegenerationWhileHurtAndTheTotemAlways) {
    const RegenCase& c = GetParam();
    PlayerWorld w;
    // Changed before Start, so the fighter is built with this regeneration.
    w.Ctx().PlayerConfig->DefaultPlayerHealthRegen.BaseStat = c.regen;
    w.Start(Mode::Campaign);
    PlayerModel& m = *w.One().Model;
    // The totem heals a share of full health, so the expected numbers hold only if that is 100.
    ASSERT_FLOAT_EQ(m.FullHealth(), 100.0f);
    // Set directly, so the totem's healing is tested without a cast, an object in the scene or an
    // active time that runs out.
    m.TotemSpellMultiplier = c.totemPercent;
    m.SetHealth(c.health);
    Seconds(w, 1);
    EXPECT_FLOAT_EQ(m.Health(), c.afterOneSecond);
    Seconds(w, 1);
    EXPECT_FLOAT_EQ(m.Health(), c.afterTwoSeconds);
}

// Fractions are dropped each second and not saved up: 2.7 heals 2, and 0.9 heals nothing even
// after two seconds, though 1.8 has built up. The totem's 10 % comes on top: 50 + 2 + 10 = 62,
// then 74.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegenTest,
    ::testing::Values(RegenCase{"WholeNumbersOnly", 2.7f, 0, 50, 52, 54},
                      RegenCase{"BelowOneGivesNothing", 0.9f, 0, 50, 50, 50},
                      RegenCase{"StopsAtFullHealth", 2.7f, 0, 99, 100, 100},
                      RegenCase{"FullHealthGetsNoRegeneration", 5, 0, 100, 100, 100},
                      RegenCase{"TheTotemAddsAtFullHealthClamped", 2.7f, 10, 100, 100, 100},
                      RegenCase{"TheTotemAddsItsShareAfterTheRegeneration", 2.7f, 10, 50, 62, 74},
                      RegenCase{"TheTotemIsClamped", 0, 10, 95, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// How a fighter is down: at 0 health; felled by a blow that left it health (a melee
// enemy's, the body on the ground); or standing when its battle ended without a fall
// (marked destroyed: a run left through the pause panel).
enum class Down { NoHealth, BodyFelled, MarkedDestroyed };

struct FallenCase {
    const char* name;
    Down down;
    float health;
};

class RegenFallenTest : public ::testing::TestWithParam<FallenCase> {};

TEST_P(RegenFallenTest, NoHealingOnceDown) {
    const FallenCase& c = GetParam();
    PlayerWorld w;
    // Both sources of healing are on, so if being down did not stop them, 31 health would reach 76
    // after three seconds.
    w.Ctx().PlayerConfig->DefaultPlayerHealthRegen.BaseStat = 5.0f;
    w.Start(Mode::Campaign);
    Player& one = w.One();
    PlayerModel& m = *one.Model;
    m.TotemSpellMultiplier = 10.0f;
    m.SetHealth(c.health);
    // The health stays at 31 in this case and the next, so a check for zero health alone would let
    // both heal.
    if (c.down == Down::BodyFelled) one.View->ExecuteDestroy();
    if (c.down == Down::MarkedDestroyed) m.IsDestroyed = true;
    Seconds(w, 3);
    EXPECT_EQ(m.Health(), c.health) << "only a revival brings the fighter back";
}

INSTANTIATE_TEST_SUITE_P(Downs, RegenFallenTest,
                         ::testing::Values(FallenCase{"NoHealth", Down::NoHealth, 0.0f},
                                           FallenCase{"BodyFelled", Down::BodyFelled, 31.0f},
                                           FallenCase{"MarkedDestroyed", Down::MarkedDestroyed, 31.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegenTest, NothingBeforeThePvPBattleHasStarted) {
    PlayerWorld w;
    bool started = false;
    // The query reads the local flag each time it is called, so the test can start the battle
    // later by changing the flag.
    w.Ctx().InputManager->Queries.IsPvPBattleStarted = [&] { return started; };
    w.world.SetState(State::PvPBattle);
    w.Start(Mode::PvP);
    PlayerModel& m = *w.One().Model;
    m.SetHealth(50.0f);
    // Two whole ticks pass without healing, and the health must not be made up later: the first
    // tick after the start gives 1, not 3.
    Seconds(w, 2);
    EXPECT_FLOAT_EQ(m.Health(), 50.0f);
    started = true;
    Seconds(w, 1);
    EXPECT_FLOAT_EQ(m.Health(), 51.0f) << "the shipped regeneration of 1";
}

TEST(StatsTest, ResetPlayerHealsToFull) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    // Far below full, and no second passes before the check, so only the reset can bring the
    // health back to 100.
    w.One().Model->SetHealth(1.0f);
    w.One().Controller->ResetPlayer();
    EXPECT_FLOAT_EQ(w.One().Model->Health(), 100.0f);
}

}  // namespace
