// The trajectory model (negated angle setter, clamps, power events), the dotted arc
// (16 points at 0.15 s under the world's gravity, which a launched weapon follows)
// and the trajectory manager.
#include "CombatWorld.h"

#include "engine/render/LineRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/config/ScenesConfig.h"

#include <gtest/gtest.h>

using namespace combat_test;
using engine::Vec2;

namespace {

// Drives the aiming code from the bare model up to the running manager. The model tests write
// force and angle directly and count the events through Counter. The arc tests go through
// ArcTest::Build, which sets the mode, creates the manager, puts a spear in the player's hand and
// writes angle and power last; the power write draws the line that the tests read. World frames
// then move the view to the fighter's hand and step the thrown weapon. The manager has to be
// disabled before the fixture's members go.
struct Counter {
    int force = 0, angle = 0, velocity = 0;
    explicit Counter(TrajectoryModel& m) {
        // The handlers capture this, so a Counter must stay where it was built and outlive any
        // event the model still raises. It counts only what happens after its construction, which
        // is why tests set their starting values first.
        m.OnForceChanged.Add([this] { ++force; });
        m.OnAngleChanged.Add([this] { ++angle; });
        m.OnVelocityChanged.Add([this] { ++velocity; });
    }
};

// With limits -30 to 80, writing -100 negates to 100 and is stored as 80, while writing 100
// negates to -100 and is stored as -30.
TEST(TrajectoryModelTest, TheAngleSetterStoresTheNegationClampedToTheLimits) {
    TrajectoryModel m(30, 6, 80, -30, nullptr, nullptr, false);
    Counter events(m);
    struct Case {
        float written, stored;
    };
    for (Case c : {Case{10, -10}, Case{-100, 80}, Case{100, -30}, Case{-80, 80}, Case{30, -30}, Case{0, 0}, Case{-45.5f, 45.5f}}) {
        // SetAngle returns the negated, clamped value without storing it or raising an event; the
        // Angle call below does both. That is why seven cases leave the count at seven and not
        // fourteen.
        EXPECT_EQ(m.SetAngle(c.written), c.stored) << c.written;
        m.Angle(c.written);
        EXPECT_EQ(m.Angle(), c.stored) << c.written;
    }
    EXPECT_EQ(events.angle, 7) << "every write raises, also an unchanged value";
    // Stores 20, so the SetAngle call that follows, which returns -30, would show if it changed
    // the model.
    m.Angle(-20);
    EXPECT_EQ(m.SetAngle(50), -30);
    EXPECT_EQ(m.Angle(), 20) << "SetAngle only works the value out";
}

struct AddCase {
    const char* name;
    float start;
    float added;
    float result;
    // Two events mean that the sum was stored first and then corrected to a limit; one means that
    // the sum already lay within the limits.
    int events;
};

class AddForceTest : public ::testing::TestWithParam<AddCase> {};

// From 29, adding 5 gives 34, which raises once and is then pulled back to 30 with a second event.
// From 25 the sum is exactly 30, so no correction follows. The starting force is written before
// the Counter exists and is not counted.
TEST_P(AddForceTest, ClampsToTheLimitsWithOneEventPerStep) {
    TrajectoryModel m(30, 6, 75, -20, nullptr, nullptr, false);
    m.Force(GetParam().start);
    Counter events(m);
    m.AddForce(GetParam().added);
    EXPECT_FLOAT_EQ(m.Force(), GetParam().result);
    EXPECT_EQ(events.force, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddForceTest,
                         ::testing::Values(AddCase{"FromIdleLandsOnForceMin", 0, 0.5f, 6, 2},
                                           AddCase{"Inside", 10, 2.5f, 12.5f, 1},
                                           AddCase{"AboveMax", 29, 5, 30, 2},
                                           AddCase{"NegativeBelowMin", 8, -5, 6, 2},
                                           AddCase{"ExactlyMax", 25, 5, 30, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Normalized values are the value divided by its maximum, not its place between the limits: force
// 15 of 30 gives 0.5, although 6 is the minimum. A negative angle therefore gives a negative
// result, such as -15 / 75 = -0.2.
TEST(TrajectoryModelTest, ResetAndNormalizedValues) {
    TrajectoryModel m(30, 6, 80, 10, nullptr, nullptr, false);
    m.Force(15);
    m.Angle(-40);
    EXPECT_FLOAT_EQ(m.NormalizedForce(), 0.5f);
    EXPECT_FLOAT_EQ(m.NormalizedAngle(), 0.5f);
    Counter events(m);
    // Puts the force at 0, below ForceMin, so the minimum does not apply to a reset.
    m.ResetForce();
    EXPECT_EQ(m.Force(), 0);
    EXPECT_EQ(m.Angle(), 40) << "the angle keeps its value";
    EXPECT_EQ(events.force, 1);
    // The force is 0 already, yet its event is raised again, which takes the count to 2.
    m.Reset();
    EXPECT_EQ(m.Force(), 0);
    EXPECT_EQ(m.Angle(), 10) << "0 clamped to [10, 80]";
    EXPECT_EQ(events.force, 2);
    EXPECT_EQ(events.angle, 1);

    TrajectoryModel shipped(30, 6, 75, -20, nullptr, nullptr, false);
    shipped.Angle(15);
    EXPECT_FLOAT_EQ(shipped.NormalizedAngle(), -0.2f);
    shipped.Angle(-75);
    EXPECT_FLOAT_EQ(shipped.NormalizedAngle(), 1.0f);

    // With maxima of 0 the division would be 0 / 0, so the model has to answer 0 itself.
    TrajectoryModel zero(0, 0, 0, 0, nullptr, nullptr, false);
    EXPECT_EQ(zero.NormalizedForce(), 0.0f);
    EXPECT_EQ(zero.NormalizedAngle(), 0.0f);
}

// A fighter stand-in with a two-hand point, for the view to follow.
struct Fighter {
    // The hand is a child of the fighter's object, and TwoHandPoint refers to its transform. Tests
    // move that transform to move the point the view follows.
    explicit Fighter(CombatWorld& world) {
        object = world.scene.CreateObject("Fighter");
        body = object->AddComponent<CharacterBase>();
        hand = object->CreateChild("TwoHandPoint");
        body->TwoHandPoint = &hand->GetTransform();
    }
    engine::GameObject* object;
    CharacterBase* body;
    engine::GameObject* hand;
};

class ArcTest : public ::testing::Test {
protected:
    // The manager in the given mode, a fighter holding a spear, power and angle set.
    void Build(Mode mode, float force = 18.0f, float angle = 35.0f) {
        // The mode is set before the manager is built, so the manager meets it from the start. It
        // decides whether an arc is available at all.
        world.mode = mode;
        manager = std::make_unique<TrajectoryManager>(world.Ctx(), &player, fighter.body);
        manager->View()->Initialize(world.Ctx());
        held = &world.Take(ThrowObjectName::Spear);
        player.SetCurrentObject(held);
        // The setter negates, so passing -angle makes the model hold the positive angle asked for.
        // Power comes last because its write draws the arc, with weapon and angle already in
        // place.
        manager->Model->Angle(-angle);
        manager->Model->Force(force);
    }
    engine::LineRenderer& Line() { return *manager->View()->LineVisual; }
    void TearDown() override {
        // The manager is null if Build never ran. A test may have disabled it already, so Disable
        // has to stand being called twice.
        if (manager) manager->Disable();
    }

    // Order matters here: the fighter is created in the world's scene, so the world comes first.
    // The manager holds pointers to the player and the fighter, so it comes last and is destroyed
    // first.
    CombatWorld world;
    PlayerModel player{ObjectSource::Player1};
    Fighter fighter{world};
    ThrowObjectBase* held = nullptr;
    std::unique_ptr<TrajectoryManager> manager;
};

TEST_F(ArcTest, SixteenDotsAtFifteenHundredthsOfASecondOnTheWorldsGravity) {
    // Gravity is chosen by the test, so an arc drawn with a constant of its own would miss the
    // expected points.
    world.physics.SetGravity({0.0f, -12.0f});
    fighter.hand->GetTransform().SetPosition({-20.0f, 3.0f});
    Build(Mode::Tutorial);
    world.Frame();  // the view moves to the hand
    manager->Model->Force(18.0f);  // redraw from there
    const Vec2 origin = manager->View()->Owner().GetTransform().Position();
    EXPECT_EQ(origin, (Vec2{-20.0f, 3.0f}));
    const Vec2 v = manager->Model->Velocity();
    ASSERT_EQ(Line().points.size(), 16u);
    EXPECT_TRUE(Line().dotted);
    EXPECT_TRUE(Line().worldSpace);
    for (size_t i = 0; i < 16; ++i) {
        // Dot 0 is at time 0, the origin itself, and dot 15 at 15 x 0.15 = 2.25 s. Points are
        // compared as world positions, so the origin is part of the sum.
        const Vec2 expected = engine::PhysicsWorld::BallisticPoint(origin, v, 0.15f * i, {0.0f, -12.0f});
        EXPECT_NEAR(Line().points[i].x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(Line().points[i].y, expected.y, 1e-4f) << i;
    }
    // The same point worked out by hand: half of gravity 12 is 6, and 6 x 2.25 x 2.25 = 30.375 is
    // the drop.
    EXPECT_NEAR(Line().points[15].y, 3.0f + v.y * 2.25f - 6.0f * 2.25f * 2.25f, 1e-3f) << "the last dot is 2.25 s out";
}

TEST_F(ArcTest, AThrownWeaponPassesThroughEveryDot) {
    fighter.hand->GetTransform().SetPosition({-30.0f, 2.0f});
    Build(Mode::Tutorial, 22.0f, 40.0f);
    world.Frame();
    manager->Model->Force(22.0f);
    // A copy, because the player gives up the weapon below and the view empties its line when no
    // weapon is held.
    const std::vector<Vec2> dots = Line().points;
    ASSERT_EQ(dots.size(), 16u);

    // The flight starts exactly on dot 0, so any distance from a later dot comes from the motion
    // and not from the start.
    held->SetPositionAndRotation(dots[0], 0.0f);
    player.SetCurrentObject(nullptr);
    held->Throw(manager->Model->Velocity(), 0.0f);
    for (size_t i = 1; i < dots.size(); ++i) {
        // Frames add up over the loop: dot 15 is reached after 15 x 9 = 135 frames, so drift in
        // the physics steps would grow towards the last dots.
        for (int f = 0; f < 9; ++f) world.Frame();  // 0.15 s at 60 frames a second
        const Vec2 at = held->ThrowRigidbody->Position();
        EXPECT_NEAR(at.x, dots[i].x, 2e-3f) << "dot " << i;
        EXPECT_NEAR(at.y, dots[i].y, 2e-3f) << "dot " << i;
    }
}

TEST_F(ArcTest, NoArcAtPowerZeroWithoutAWeaponOrOutsideTheTutorial) {
    Build(Mode::Tutorial);
    ASSERT_EQ(Line().points.size(), 16u);
    // A power change clears the line at once, with no frame in between, whereas the loss of the
    // weapon below is checked after a frame.
    manager->Model->ResetForce();
    EXPECT_TRUE(Line().points.empty()) << "power 0 with a weapon in hand";
    manager->Model->Force(10.0f);
    ASSERT_EQ(Line().points.size(), 16u);
    player.SetCurrentObject(nullptr);
    world.Frame();
    EXPECT_TRUE(Line().points.empty()) << "no weapon";
    manager->Disable();

    // Power and weapon are set as in the tutorial, so the mode alone keeps the line empty, both
    // straight after Build and after a frame.
    Build(Mode::Campaign);
    EXPECT_FALSE(manager->Model->IsAvailable);
    EXPECT_TRUE(Line().points.empty());
    world.Frame();
    EXPECT_TRUE(Line().points.empty());
}

TEST_F(ArcTest, TheViewFollowsTheHandOnlyWhileItShowsAnArc) {
    Build(Mode::Tutorial);
    fighter.hand->GetTransform().SetPosition({5.0f, 6.0f});
    world.Frame();
    EXPECT_EQ(manager->View()->Owner().GetTransform().Position(), (Vec2{5.0f, 6.0f}));
    manager->Model->ResetForce();
    // With no arc showing, the view stays at (5, 6) and ignores this move.
    fighter.hand->GetTransform().SetPosition({9.0f, 9.0f});
    world.Frame();
    EXPECT_EQ(manager->View()->Owner().GetTransform().Position(), (Vec2{5.0f, 6.0f}));
}

TEST_F(ArcTest, PlayerTwosArcMirrorsTheModelsVelocity) {
    Build(Mode::Tutorial);
    manager->Model->InvertedAxisX = true;
    // Writes the power it already has. The event is raised all the same and redraws the line with
    // the flag set; at 35 degrees the dots would otherwise run towards larger x.
    manager->Model->Force(18.0f);
    ASSERT_EQ(Line().points.size(), 16u);
    EXPECT_LT(Line().points[5].x, Line().points[0].x);
}

TEST_F(ArcTest, TheManagerPlacesTheViewBuildsTheControllerAndTearsDown) {
    // No frame runs before the position check, so the view is still where the manager put it.
    Build(Mode::Campaign);
    const Vec2 menuPos = world.Ctx().ScenesConfig->MAIN_MENU_MODE_PLAYER_POS.XY();
    EXPECT_EQ(manager->View()->Owner().GetTransform().Position(), menuPos);
    EXPECT_EQ(manager->Controller->View(), manager->View());
    EXPECT_TRUE(manager->Controller->IsInitialized);
    const PlayerConfig& config = *world.Ctx().PlayerConfig;
    EXPECT_EQ(manager->Model->ForceMax, config.ForceMax);
    EXPECT_EQ(manager->Model->ForceMin, config.ForceMin);
    EXPECT_EQ(manager->Model->AngleMax, config.AngleMax);
    EXPECT_EQ(manager->Model->AngleMin, config.AngleMin);
    EXPECT_EQ(manager->Model->CurrentPlayerModel, &player);
    EXPECT_EQ(manager->Model->CurrentPlayerView, fighter.body);
    // Taken before Disable, since View() is null afterwards. The object is only marked as
    // destroyed at first, so it can still be asked until the next frame frees it.
    engine::GameObject* viewObject = &manager->View()->Owner();
    EXPECT_EQ(viewObject->Name(), "TrajectoryView");
    manager->Disable();
    EXPECT_TRUE(viewObject->IsDestroyed());
    EXPECT_EQ(manager->View(), nullptr);
    EXPECT_EQ(manager->Model, nullptr);
    EXPECT_EQ(manager->Controller, nullptr);
    world.Frame();  // freed; nothing left calls into it
}

}  // namespace
