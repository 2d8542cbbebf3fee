// The bot's aiming arithmetic: that its charge model is the trajectory's, that its
// drag makes the aiming controller read the planned angle, and that the planned throw
// flies through the target on the exact arc.
#include "CombatWorld.h"

#include "driver/BotAim.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/trajectory/TrajectoryModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using driver::AimLimits;
using driver::AimSolution;
using engine::Vec2;

// The shipped player limits.
const AimLimits kLimits{6.0f, 30.0f, -20.0f, 75.0f};
// Straight down, so the horizontal speed of a throw stays constant. With the greatest force of 30
// the level reach is 900 / 9.81, about 91.7, which is why a target 120 away is out of reach below.
constexpr Vec2 kGravity{0.0f, -9.81f};

// The parameter is the force added per held frame.
class ChargeModel : public ::testing::TestWithParam<float> {};

TEST_P(ChargeModel, ForceAfterFramesIsWhatAddForceLeaves) {
    const float increment = GetParam();
    // TrajectoryModel takes each maximum before its minimum, the reverse of the field order in
    // AimLimits. Swapping two of these floats would still compile.
    TrajectoryModel model(kLimits.forceMax, kLimits.forceMin, kLimits.angleMax, kLimits.angleMin, nullptr, nullptr,
                          false);
    // No held frame means a force of 0, not the minimum; the minimum comes with the first frame.
    EXPECT_EQ(driver::ForceAfterFrames(0, increment, kLimits), 0.0f);
    // Compared with exact equality, so ForceAfterFrames has to round just as repeated AddForce
    // calls do. Eighty frames are enough for the slowest increment to hit the cap: 24 / 0.3409 is
    // about 70.4, so 30 is reached on frame 72.
    for (int k = 1; k <= 80; ++k) {
        model.AddForce(increment);
        ASSERT_EQ(driver::ForceAfterFrames(k, increment, kLimits), model.Force()) << "frame " << k;
    }
}

// A light weapon, a heavy one, an increment above the minimum, one above the maximum.
INSTANTIATE_TEST_SUITE_P(Increments, ChargeModel, ::testing::Values(0.625f, 0.3409f, 7.5f, 45.0f));

// Here k frames give 6 + 0.625 * (k - 1), capped at 30. A wish for 12.3 lies between 12.25 at 11
// frames and 12.875 at 12, so 11 wins. Frame 39 gives 29.75 and frame 40 would give 30.375, which
// is cut to 30.
TEST(ChargeFrames, TheNearestWholeFrameCharge) {
    const float inc = 0.625f;
    EXPECT_EQ(driver::FramesForForce(0.0f, inc, kLimits), 1);  // one frame already gives the minimum
    EXPECT_EQ(driver::FramesForForce(6.0f, inc, kLimits), 1);
    EXPECT_EQ(driver::FramesForForce(6.6f, inc, kLimits), 2);    // 6.625
    EXPECT_EQ(driver::FramesForForce(12.3f, inc, kLimits), 11);  // 12.25
    EXPECT_EQ(driver::FramesForForce(99.0f, inc, kLimits), 40);  // the first frame at 30
}

struct ShotCase {
    const char* name;
    Vec2 start;
    Vec2 target;
    float increment;
};

class Shots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(Shots, TheShortestReachingChargeFliesThroughTheTarget) {
    const ShotCase c = GetParam();
    const auto aim = driver::SolveAim(c.start, c.target, kGravity, c.increment, kLimits);
    ASSERT_TRUE(aim) << c.name;
    EXPECT_GE(aim->angle, kLimits.angleMin);
    EXPECT_LE(aim->angle, kLimits.angleMax);
    // The force must be one that a whole number of frames can produce, because the bot can only
    // hold for whole frames. The angle then makes up for the difference.
    EXPECT_EQ(aim->force, driver::ForceAfterFrames(aim->chargeFrames, c.increment, kLimits));
    // The force serves directly as the launch speed: a unit vector to the right is turned by the
    // angle in degrees and scaled by it.
    const Vec2 velocity = engine::Rotate({1.0f, 0.0f}, aim->angle) * aim->force;
    const Vec2 at = engine::PhysicsWorld::BallisticPoint(c.start, velocity, aim->flightSeconds, kGravity);
    EXPECT_NEAR(at.x, c.target.x, 1e-3f) << c.name;
    EXPECT_NEAR(at.y, c.target.y, 2e-3f) << c.name;
    // One frame less does not reach at any allowed angle.
    if (aim->chargeFrames > 1) {
        // Proves that the charge is the shortest one. A one-frame solution is skipped, since a
        // frame less would be no charge at all.
        EXPECT_FALSE(driver::AngleWithinLimits(c.start, c.target,
                                               driver::ForceAfterFrames(aim->chargeFrames - 1, c.increment, kLimits),
                                               kGravity, kLimits))
            << c.name;
    }
}

// Every row runs through both TEST_P bodies of Shots, so a new row has to be reachable by the lob
// and by the fast throw.
INSTANTIATE_TEST_SUITE_P(Table, Shots,
                         ::testing::Values(ShotCase{"LevelAcrossTheField", {-12.0f, -3.0f}, {12.0f, -3.0f}, 0.625f},
                                           ShotCase{"UpToAHighPlace", {-12.0f, -3.0f}, {10.0f, 6.0f}, 0.625f},
                                           ShotCase{"DownToTheFloor", {-12.0f, -1.0f}, {16.0f, -6.0f}, 0.625f},
                                           ShotCase{"HeavyWeapon", {-12.0f, -3.0f}, {18.0f, -2.5f}, 0.3409f},
                                           ShotCase{"CloseWalker", {-12.0f, -3.0f}, {-6.0f, -3.2f}, 0.625f},
                                           ShotCase{"FarCorner", {-12.0f, -3.0f}, {40.0f, 2.0f}, 0.625f},
                                           // The minimum power overshoots a low flat arc: the high arc instead.
                                           ShotCase{"BelowAndNear", {0.0f, 0.0f}, {3.0f, -3.0f}, 0.625f}));

TEST_P(Shots, TheFastThrowArrivesFirstAndAlsoFliesThroughTheTarget) {
    const ShotCase c = GetParam();
    const auto lob = driver::SolveAim(c.start, c.target, kGravity, c.increment, kLimits, driver::AimStyle::Lob);
    const auto fast = driver::SolveAim(c.start, c.target, kGravity, c.increment, kLimits, driver::AimStyle::Fast);
    ASSERT_TRUE(lob && fast) << c.name;
    EXPECT_LE(fast->flightSeconds, lob->flightSeconds) << c.name;
    EXPECT_GE(fast->chargeFrames, lob->chargeFrames) << c.name;
    const Vec2 velocity = engine::Rotate({1.0f, 0.0f}, fast->angle) * fast->force;
    const Vec2 at = engine::PhysicsWorld::BallisticPoint(c.start, velocity, fast->flightSeconds, kGravity);
    EXPECT_NEAR(at.x, c.target.x, 1e-3f) << c.name;
    EXPECT_NEAR(at.y, c.target.y, 2e-3f) << c.name;
    // No other whole-frame charge gets there sooner.
    for (int k = 1; k <= 45; ++k) {
        const float force = driver::ForceAfterFrames(k, c.increment, kLimits);
        const auto angle = driver::AngleWithinLimits(c.start, c.target, force, kGravity, kLimits);
        if (!angle) continue;
        // Flight time is horizontal distance over horizontal speed. For LevelAcrossTheField at
        // force 30 the flat arc leaves at about 7.6 degrees, so t is 24 / (30 * 0.991), about 0.81
        // seconds. The small slack on the next line absorbs rounding.
        const float t = (c.target.x - c.start.x) / (force * std::cos(*angle * engine::kDegToRad));
        EXPECT_GE(t, fast->flightSeconds - 1e-5f) << c.name << " charge " << k;
    }
}

// The target must lie strictly to the right, so one straight above the start is refused as well.
// For {1, 40} the straight line already rises at about 88.6 degrees, and an arc has to leave
// steeper than that.
TEST(Shots, OutOfReachOrBehindGivesNothing) {
    EXPECT_FALSE(driver::SolveAim({0, 0}, {-5, 0}, kGravity, 0.625f, kLimits));  // throws only go right
    EXPECT_FALSE(driver::SolveAim({0, 0}, {0, 5}, kGravity, 0.625f, kLimits));
    EXPECT_FALSE(driver::SolveAim({0, 0}, {120, 0}, kGravity, 0.625f, kLimits));  // beyond 30^2 / g
    EXPECT_FALSE(driver::SolveAim({0, 0}, {1, 40}, kGravity, 0.625f, kLimits));   // steeper than 75 degrees
    EXPECT_FALSE(driver::SolveAim({0, 0}, {120, 0}, kGravity, 0.625f, kLimits, driver::AimStyle::Fast));
}

TEST(Shots, APinnedAngleLeavesOnlyThePowerAndItsArcPassesByTheTarget) {
    // From the start at (-12, -3), the target (6, 6) is 18 across and 9 up, a line of about 26.6
    // degrees, which a throw at 20 degrees cannot rise to. At force 30 that angle carries about 59
    // on the level, far short of 212.
    struct Case {
        const char* name;
        Vec2 target;
        bool reaches;
    } cases[] = {
        {"level, mid field", {14.0f, -3.0f}, true},
        {"a little higher", {8.0f, 0.0f}, true},
        {"down to the floor", {16.0f, -8.0f}, true},
        {"above the angle's line", {6.0f, 6.0f}, false},
        {"beyond the strongest throw", {200.0f, -3.0f}, false},
        {"behind", {-20.0f, -3.0f}, false},
    };
    const Vec2 start{-12.0f, -3.0f};
    const float inc = 0.625f;
    // Equal angle limits pin the angle, which leaves the number of charge frames as the one free
    // value.
    const AimLimits pinned{kLimits.forceMin, kLimits.forceMax, 20.0f, 20.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto aim = driver::SolveAim(start, c.target, kGravity, inc, pinned);
        ASSERT_EQ(aim.has_value(), c.reaches);
        if (!aim) continue;
        EXPECT_EQ(aim->angle, 20.0f);
        EXPECT_EQ(aim->force, driver::ForceAfterFrames(aim->chargeFrames, inc, pinned));
        // The exact speed is between two whole-frame charges; the arc lands within one
        // frame's worth of power of the target.
        const Vec2 velocity = engine::Rotate({1.0f, 0.0f}, aim->angle) * aim->force;
        const Vec2 at = engine::PhysicsWorld::BallisticPoint(start, velocity, aim->flightSeconds, kGravity);
        // The flight time is the moment the arc passes the target's x, so x matches closely and
        // the whole rounding error of the power shows in the height, hence the wider tolerance for
        // y.
        EXPECT_NEAR(at.x, c.target.x, 1e-3f);
        EXPECT_NEAR(at.y, c.target.y, 0.6f);
        // For the level target 26 away the exact speed is about 19.92. Twenty-three frames give
        // 19.75, off by 0.17 and within half an increment, 0.3125.
        const float exact = *driver::SpeedAtAngle(start, c.target, 20.0f, kGravity);
        EXPECT_LE(std::abs(aim->force - exact), inc / 2.0f + 1e-4f);
    }
}

TEST(Shots, LowArcAngleIsTheFlatterRoot) {
    // 45 degrees is the only root at the top of the reach: v^2 = g x.
    const float v = std::sqrt(9.81f * 10.0f);
    // Both roots meet here, so a tiny rounding in the speed moves the angle much more than
    // elsewhere; the tolerance is therefore wider than in the next check.
    EXPECT_NEAR(*driver::LowArcAngle({0, 0}, {10, 0}, v, kGravity), 45.0f, 0.05f);
    EXPECT_NEAR(*driver::LowArcAngle({0, 0}, {10, 0}, 30.0f, kGravity),
                0.5f * std::asin(9.81f * 10.0f / 900.0f) * engine::kRadToDeg, 1e-3f);
    // The speed drops to about 9.8, whose square of about 96.1 is below the 98.1 needed, so no
    // angle reaches.
    EXPECT_FALSE(driver::LowArcAngle({0, 0}, {10, 0}, v - 0.1f, kGravity));
}

TEST(Spread, ShrinksWithSkillToNothing) {
    EXPECT_EQ(driver::SpreadForSkill(1.0f).angleDegrees, 0.0f);
    EXPECT_EQ(driver::SpreadForSkill(1.0f).forceShare, 0.0f);
    EXPECT_EQ(driver::SpreadForSkill(2.0f).angleDegrees, 0.0f);  // clamped
    EXPECT_GT(driver::SpreadForSkill(0.0f).angleDegrees, driver::SpreadForSkill(0.5f).angleDegrees);
    EXPECT_GT(driver::SpreadForSkill(0.5f).forceShare, 0.0f);
    EXPECT_EQ(driver::SpreadForSkill(-1.0f).angleDegrees, driver::SpreadForSkill(0.0f).angleDegrees);
}

TEST(Spread, ErrorsMoveTheAngleWithinLimitsAndThePowerToWholeFrames) {
    const AimSolution aim{30.0f, driver::ForceAfterFrames(20, 0.625f, kLimits), 20, 1.5f};
    const AimSolution same = driver::WithError(aim, 0.0f, 0.0f, 0.625f, kLimits);
    EXPECT_EQ(same.angle, 30.0f);
    EXPECT_EQ(same.chargeFrames, 20);
    // An angle of 30 + 60 is cut to 75. The power error is a share: 17.875 * 1.1 is about 19.66,
    // and the nearest whole-frame force is 19.75 at 23 frames.
    const AimSolution off = driver::WithError(aim, 60.0f, 0.1f, 0.625f, kLimits);
    EXPECT_EQ(off.angle, kLimits.angleMax);
    EXPECT_EQ(off.force, driver::ForceAfterFrames(off.chargeFrames, 0.625f, kLimits));
    EXPECT_NEAR(off.force, aim.force * 1.1f, 0.625f / 2 + 1e-4f);
}

// The drag and the hold, played on the game's own aiming controller.
class BotOnTheController : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        const PlayerConfig& c = *world.Ctx().PlayerConfig;
        model =
            std::make_unique<TrajectoryModel>(c.ForceMax, c.ForceMin, c.AngleMax, c.AngleMin, &player, nullptr, false);
        controller = std::make_unique<TrajectoryController>(*model, world.Ctx());
        player.SetCurrentObject(&world.Take(ThrowObjectName::Spear));
    }
    // Disposed while the model, the player and the world still exist.
    void TearDown() override { controller->Dispose(); }

    // The order of these members matters, as they are destroyed in reverse: the controller refers
    // to the model and the world's context, and the model holds the player's address.
    combat_test::CombatWorld world;
    PlayerModel player{ObjectSource::Player1};
    std::unique_ptr<TrajectoryModel> model;
    std::unique_ptr<TrajectoryController> controller;
};

TEST_P(BotOnTheController, TheDragReadsAsThePlannedAngleAndEachHeldFrameCharges) {
    const float angle = GetParam();
    const Vec2 press{780.0f, 288.0f};  // top-left pixels, as the bot presses
    world.input.PointerDown(1, press);
    world.Frame();
    EXPECT_EQ(model->Force(), 0.0f) << "the press frame does not charge";
    // Asked for with the same frame length that the world steps by, so the prediction and the
    // controller charge alike.
    const float increment = controller->CalculateForceAddPerTick(combat_test::kFrame);
    const int frames = 17;
    for (int k = 1; k <= frames; ++k) {
        world.input.PointerMove(1, press + driver::DragOffset(angle, 120.0f));
        world.Frame();
    }
    // The bot may plan past the limits: for 88 degrees the model has to read its own maximum.
    EXPECT_NEAR(model->Angle(), std::clamp(angle, model->AngleMin, model->AngleMax), 2e-3f);
    const AimLimits limits{model->ForceMin, model->ForceMax, model->AngleMin, model->AngleMax};
    EXPECT_FLOAT_EQ(model->Force(), driver::ForceAfterFrames(frames, increment, limits));
}

INSTANTIATE_TEST_SUITE_P(Angles, BotOnTheController,
                         ::testing::Values(-20.0f, -5.0f, 0.0f, 21.0f, 45.0f, 74.5f, 75.0f, 88.0f));

}  // namespace
