// Aiming from touches: the angle by drag direction, charging by time on the pull side
// only, the per-frame increment with weight, level and Berserk, the tutorial variant,
// the battle-state checks and the blocked aim without a weapon.
#include "CombatWorld.h"

#include "game/combat/input/InputManager.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/input/TutorialStep.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/economy/inventory/InventoryManager.h"

#include <gtest/gtest.h>

using namespace combat_test;
using engine::Vec2;

namespace {

// The drags are measured from this point, and its x is the border between the side that charges
// and the side that does not.
constexpr Vec2 kPress{800, 400};

// Drives a real TrajectoryController with simulated touches and reads the result from the model.
// The controller holds a reference to the model and works with the world's context, so it is
// declared last and destroyed first.
class AimingTest : public ::testing::Test {
protected:
    // The model has to exist before the controller, which binds to it. The inverted flag moves the
    // pull side to the right of the press, as for player two.
    void Build(bool inverted = false) {
        const PlayerConfig& c = *world.Ctx().PlayerConfig;
        model = std::make_unique<TrajectoryModel>(c.ForceMax, c.ForceMin, c.AngleMax, c.AngleMin, &player, nullptr, false);
        model->InvertedAxisX = inverted;
        controller = std::make_unique<TrajectoryController>(*model, world.Ctx());
    }
    // Returns the same object the player now points to, so a test can still change it, as
    // IncrementTest does with Weight.
    ThrowObjectBase& Hold(ThrowObjectName name) {
        ThrowObjectBase& object = world.Take(name);
        player.SetCurrentObject(&object);
        return object;
    }
    // Press at kPress and run the press frame.
    void Press() {
        world.Down(0, kPress);
        world.Frame();
    }
    // The move takes effect in the frame that follows, so one DragTo on the pull side is also one
    // step of charging.
    void DragTo(Vec2 at) {
        world.Move(0, at);
        world.Frame();
    }
    float Increment() const { return controller->CalculateForceAddPerTick(kFrame); }
    void TearDown() override {
        if (controller) controller->Dispose();
    }

    CombatWorld world;
    PlayerModel player{ObjectSource::Player1};
    std::unique_ptr<TrajectoryModel> model;
    std::unique_ptr<TrajectoryController> controller;
};

// Screen y grows upwards here, so a negative y in the drag is a pull down, which aims up and gives
// a positive angle.
struct DragCase {
    const char* name;
    Vec2 drag;
    float angle;  // as the model stores it
};

class DragAngleTest : public AimingTest, public ::testing::WithParamInterface<DragCase> {};

// The shipped limits are [-20, 75].
TEST_P(DragAngleTest, PullingDownAimsUpOnEitherSideOfThePress) {
    Build();
    Hold(ThrowObjectName::Spear);
    Press();
    EXPECT_EQ(model->Angle(), 0.0f) << "no drag yet";
    DragTo(kPress + GetParam().drag);
    // The angle comes from the drag's slope, whichever way it goes sideways: 17.633 up over 100
    // across is 10 degrees, stored as -10. The limits apply afterwards: 100 up over 20 across is
    // about 79 degrees, cut to -20, and straight down is 90, cut to 75.
    EXPECT_NEAR(model->Angle(), GetParam().angle, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, DragAngleTest,
    ::testing::Values(DragCase{"StraightDownIsTheLargest", {0, -100}, 75.0f},
                      DragCase{"StraightUpIsTheMostNegative", {0, 100}, -20.0f},
                      DragCase{"LevelRight", {100, 0}, 0.0f}, DragCase{"LevelLeft", {-100, 0}, 0.0f},
                      DragCase{"DownRight45", {100, -100}, 45.0f}, DragCase{"DownLeft45", {-100, -100}, 45.0f},
                      DragCase{"DownLeft30", {-100, -57.735f}, 30.0f},
                      DragCase{"UpRight10", {100, 17.633f}, -10.0f}, DragCase{"UpLeft10", {-100, 17.633f}, -10.0f},
                      DragCase{"SteepUpLeftClamped", {-20, 100}, -20.0f},
                      DragCase{"ShortDragStillCounts", {-3, -3}, 45.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimingTest, PowerGrowsWithTimeOnThePullSideOnlyAndNeverDecreases) {
    Build();
    Hold(ThrowObjectName::Spear);
    // Taken after Hold, because without a weapon the increment is zero.
    const float inc = Increment();
    // With a zero increment the sums below would also hold for a power that never moves, so the
    // test stops here.
    ASSERT_GT(inc, 0.0f);
    Press();
    EXPECT_EQ(model->Force(), 0.0f) << "at the press point itself nothing charges";
    EXPECT_TRUE(player.IsMousePressed);

    // Ten units left of the press is already the pull side. The first charging frame jumps from 0
    // to ForceMin, and only later frames add the increment.
    DragTo({790, 400});
    EXPECT_FLOAT_EQ(model->Force(), model->ForceMin) << "the first increment lands on ForceMin";
    world.Frame();
    EXPECT_NEAR(model->Force(), model->ForceMin + inc, 1e-4f);

    // Far to the left the gain per frame is the same: time counts, not distance.
    DragTo({100, 400});
    EXPECT_NEAR(model->Force(), model->ForceMin + 2 * inc, 1e-4f);

    // Across the press x: charging stops, the power stays.
    DragTo({900, 400});
    const float held = model->Force();
    EXPECT_NEAR(held, model->ForceMin + 2 * inc, 1e-4f);
    // Ten more frames on the wrong side must neither add power nor drain it, hence the exact
    // comparison.
    world.Frames(10);
    EXPECT_EQ(model->Force(), held);
    DragTo({kPress.x, 300});
    EXPECT_EQ(model->Force(), held) << "exactly at the press x is not the pull side";

    DragTo({700, 400});
    float last = model->Force();
    // The frames run well past the point where the limit is reached, so the exact check after the
    // loop shows that the power stops there instead of overshooting.
    for (int i = 0; i < 200; ++i) {
        world.Frame();
        EXPECT_GE(model->Force(), last);
        last = model->Force();
    }
    EXPECT_EQ(model->Force(), model->ForceMax) << "clamped";
}

TEST_F(AimingTest, PlayerTwoChargesRightOfThePressPoint) {
    // The fighter is still ObjectSource::Player1 and the touches are player one's, so the flag on
    // the model alone decides the side.
    Build(true);
    Hold(ThrowObjectName::Stone);
    Press();
    DragTo({700, 400});
    world.Frames(5);
    EXPECT_EQ(model->Force(), 0.0f) << "left is not player two's pull side";
    DragTo({900, 400});
    EXPECT_FLOAT_EQ(model->Force(), model->ForceMin);
    // A level pull to the right still aims level, so the mirrored side does not turn the angle
    // around.
    EXPECT_NEAR(model->Angle(), 0.0f, 1e-4f);
}

struct IncrementCase {
    const char* name;
    ThrowObjectName weapon;
    float weight;  // the held object's
    int level;     // of its inventory record
    float berserk;
    float w;  // expected weight term
    float b;  // expected Berserk factor
};

class IncrementTest : public AimingTest, public ::testing::WithParamInterface<IncrementCase> {};

TEST_P(IncrementTest, HeavierAndHigherLevelWeaponsChargeSlowerAndBerserkSpeedsUp) {
    const IncrementCase& p = GetParam();
    Build();
    ThrowObjectBase& held = Hold(p.weapon);
    held.Weight = p.weight;
    // The level is read from the inventory record and not from the held object, so it has to be
    // set there.
    world.Record(p.weapon).Level = p.level;
    player.BerserkSpellMultiplier = p.berserk;
    const PlayerConfig& c = *world.Ctx().PlayerConfig;
    // Level and weight add up in the divisor. For the level 10 piano it is 10 * 0.01 + 1.1 = 1.2,
    // for the level 1 spear 0.01 + 0.41 = 0.42, so the spear charges almost three times as fast.
    // Berserk multiplies the result, and a stored 0 has to count as 1 or nothing would charge.
    const float expected = c.ForceMax / (p.level * 0.01f + p.w) * c.FORCE_ACCELERATION_MULTIPLIER * kFrame * p.b;
    EXPECT_NEAR(controller->CalculateForceAddPerTick(kFrame, false), expected, expected * 1e-5f);
    // The second argument must make no difference to the amount.
    EXPECT_EQ(controller->CalculateForceAddPerTick(kFrame, true), controller->CalculateForceAddPerTick(kFrame, false));
}

INSTANTIATE_TEST_SUITE_P(
    Factors, IncrementTest,
    ::testing::Values(IncrementCase{"LightBow", ThrowObjectName::Bow, 0.6f, 1, 1.0f, 0.35f, 1.0f},
                      IncrementCase{"WeightOneIsStillLight", ThrowObjectName::Stone, 1.0f, 1, 1.0f, 0.35f, 1.0f},
                      IncrementCase{"Spear", ThrowObjectName::Spear, 1.4f, 1, 1.0f, 0.41f, 1.0f},
                      IncrementCase{"Anvil", ThrowObjectName::Anvil, 4.0f, 1, 1.0f, 0.8f, 1.0f},
                      IncrementCase{"PianoLevel10", ThrowObjectName::Piano, 6.0f, 10, 1.0f, 1.1f, 1.0f},
                      IncrementCase{"StoneLevel30", ThrowObjectName::Stone, 1.0f, 30, 1.0f, 0.35f, 1.0f},
                      IncrementCase{"BerserkZeroCountsAsOne", ThrowObjectName::Spear, 1.4f, 5, 0.0f, 0.41f, 1.0f},
                      IncrementCase{"BerserkDoubles", ThrowObjectName::Anvil, 4.0f, 5, 2.0f, 0.8f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimingTest, NothingChargesWithoutAWeaponInHand) {
    Build();
    EXPECT_EQ(controller->CalculateForceAddPerTick(kFrame), 0.0f);
    Press();
    DragTo({600, 300});
    world.Frames(5);
    // The press that found no weapon leaves the controller blocked, so the drag after it changes
    // neither power nor angle.
    EXPECT_TRUE(controller->IsBlocked());
    EXPECT_FALSE(player.IsMousePressed);
    EXPECT_EQ(model->Force(), 0.0f);
    EXPECT_EQ(model->Angle(), 0.0f);
}

TEST_F(AimingTest, ThePressThatFindsAWeaponUnblocksTheAim) {
    Build();
    world.Down(0, kPress);
    world.Frame();
    EXPECT_TRUE(controller->IsBlocked());
    // The finger has to come up first, so that the next Down is a new press; the block is lifted
    // by a press made with a weapon in hand.
    world.Up(0, kPress);
    world.Frame();
    Hold(ThrowObjectName::Spear);
    Press();
    EXPECT_FALSE(controller->IsBlocked());
    EXPECT_TRUE(player.IsMousePressed);
    DragTo({700, 300});
    EXPECT_GT(model->Force(), 0.0f);
}

TEST_F(AimingTest, OnTheCampaignMapTheAimIgnoresTouches) {
    Build();
    Hold(ThrowObjectName::Spear);
    // Set before the press, so that the controller meets the touch only in the map state.
    world.SetState(State::CampaignMap);
    Press();
    DragTo({700, 300});
    EXPECT_EQ(model->Force(), 0.0f);
    EXPECT_FALSE(player.IsMousePressed);
    EXPECT_TRUE(world.Ctx().InputManager->IsMouseZeroKeyDownPlayerOne()) << "the press is left for the map to read";
}

// The pvp flag picks which of the two battle-started queries the test installs; it has to match
// the state, since each battle type asks its own.
struct CountdownCase {
    State state;
    bool pvp;
};

class CountdownTest : public AimingTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, BeforeTheBattleStartsEveryFrameResetsTheAim) {
    bool started = false;
    auto& queries = world.Ctx().InputManager->Queries;
    // The lambda captures started by reference, so setting it to true later starts the battle
    // without installing the query again.
    if (GetParam().pvp) queries.IsPvPBattleStarted = [&] { return started; };
    else queries.IsTwoPlayersBattleStarted = [&] { return started; };
    Build();
    Hold(ThrowObjectName::Spear);
    world.SetState(GetParam().state);
    // Puts a visible aim into the model and the player directly, past the controller; otherwise
    // the zeros checked after the frame would prove nothing.
    model->Force(12.0f);
    model->Angle(-30.0f);
    player.IsMousePressed = true;
    world.Frame();
    EXPECT_EQ(model->Force(), 0.0f);
    EXPECT_EQ(model->Angle(), 0.0f);
    EXPECT_FALSE(player.IsMousePressed);

    started = true;
    Press();
    DragTo({700, 400});
    EXPECT_GT(model->Force(), 0.0f) << "once started the aim works";
}

INSTANTIATE_TEST_SUITE_P(Battles, CountdownTest,
                         ::testing::Values(CountdownCase{State::PvPBattle, true},
                                           CountdownCase{State::TwoPlayersBattle, false}),
                         [](const auto& info) { return std::string(info.param.pvp ? "PvP" : "TwoPlayers"); });

TEST_F(AimingTest, TutorialSwingOnlyFixesTheAngleAndChargesOnTheLeftOnly) {
    world.mode = Mode::Tutorial;
    world.tutorialStep = TutorialStep::SwingOnly;
    world.SetState(State::PvPBattle);  // the tutorial skips the battle-state checks
    // Outside the tutorial this answer would reset the aim on every frame, as CountdownTest shows.
    world.Ctx().InputManager->Queries.IsPvPBattleStarted = [] { return false; };
    Build(true);                       // and knows no inverted side
    Hold(ThrowObjectName::Bow);
    Press();
    // Right of the press would charge an inverted model, but here the power stays 0 while the
    // angle is already fixed at 20.
    DragTo({900, 300});
    EXPECT_EQ(model->Force(), 0.0f);
    EXPECT_FLOAT_EQ(model->Angle(), 20.0f);
    DragTo({700, 500});  // up and left would aim down; the step ignores the drag
    EXPECT_FLOAT_EQ(model->Angle(), 20.0f);
    EXPECT_FLOAT_EQ(model->Force(), model->ForceMin);

    // The step is looked up while the aim is running, so changing it between two drags is enough,
    // without a new press.
    world.tutorialStep = TutorialStep::AngleChange;
    DragTo(kPress + Vec2{-100, -100});
    EXPECT_NEAR(model->Angle(), 45.0f, 2e-3f);
    world.tutorialStep = std::nullopt;  // no tutorial model: the drag counts
    DragTo(kPress + Vec2{0, -100});
    // A pull straight down is 90 degrees, which the upper limit cuts, so the normal drag rules are
    // back.
    EXPECT_FLOAT_EQ(model->Angle(), model->AngleMax);
}

TEST_F(AimingTest, ResetInputEndsTheAim) {
    Build();
    Hold(ThrowObjectName::Spear);
    Press();
    DragTo({700, 300});
    ASSERT_TRUE(player.IsMousePressed);
    // Makes sure there is an aim to clear before ResetInput is called.
    ASSERT_GT(model->Force(), 0.0f);
    controller->ResetInput();
    EXPECT_FALSE(player.IsMousePressed);
    EXPECT_EQ(model->Force(), 0.0f);
    EXPECT_EQ(model->Angle(), 0.0f);
    // The velocity is recomputed from the cleared power, so an old launch speed cannot outlive the
    // aim.
    EXPECT_EQ(model->Velocity(), (Vec2{0, 0}));
}

TEST_F(AimingTest, VelocityFollowsAngleAndPower) {
    Build();
    // A negative argument to the setter gives an upward velocity: at power 10 it is 10 * cos 21 =
    // 9.336 across and 10 * sin 21 = 3.584 up. No frame runs, so the setters themselves trigger
    // the update.
    model->Angle(-21.0f);
    model->Force(10.0f);
    EXPECT_NEAR(model->Velocity().x, 9.336f, 5e-4f);
    EXPECT_NEAR(model->Velocity().y, 3.584f, 5e-4f);
    model->Angle(-75.0f);
    EXPECT_NEAR(model->Velocity().x, 2.588f, 5e-4f);
    EXPECT_NEAR(model->Velocity().y, 9.659f, 5e-4f);
    // After this a power of 20 would give 20 * cos 75 = 5.176 if the controller still listened.
    // TearDown disposes it again, so Dispose has to tolerate a second call.
    controller->Dispose();
    model->Force(20.0f);
    EXPECT_NEAR(model->Velocity().x, 2.588f, 5e-4f) << "a disposed controller no longer listens";
}

}  // namespace
