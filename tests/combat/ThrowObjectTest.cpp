// Thrown weapons: every template, the status rules, the 0.04 s trail delay, mass from
// weight, following a hand (and losing it), leaving the play area, trigger contacts
// and the four flight variants.
#include "CombatWorld.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/combat/weapons/ThrowObjectVariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

using namespace combat_test;
using engine::Vec2;

namespace {

// One expected result per weapon. The variant is kept as a type_index because type_info itself
// cannot be copied into a parameter; typeid(...) converts to it implicitly.
struct TemplateCase {
    ThrowObjectName name;
    std::type_index variant;
    bool trail;
};

class TemplateTest : public ::testing::TestWithParam<TemplateCase> {
protected:
    CombatWorld world;
};

TEST_P(TemplateTest, EveryWeaponTemplateMakesAFlyingObjectWithATriggerAndItsVariant) {
    const ThrowObjectData& entry = world.Entry(GetParam().name);
    // Instantiated straight from the template, not taken from the pool. A pooled object has
    // already been through a status change that makes its body static and switches it off, so the
    // template's own settings, such as the Dynamic body, could not be read there.
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(world.scene, entry.Template, {0, 0});
    ASSERT_NE(obj, nullptr) << entry.Template;
    auto* object = obj->GetComponent<ThrowObjectBase>();
    ASSERT_NE(object, nullptr);
    // typeid on the dereferenced pointer gives the most derived type, so an object of a class
    // derived from the expected variant fails here, which a dynamic_cast would let through.
    EXPECT_EQ(std::type_index(typeid(*object)), GetParam().variant);
    ASSERT_NE(object->ThrowRigidbody, nullptr);
    EXPECT_EQ(object->ThrowRigidbody->Type(), engine::BodyType::Dynamic);
    EXPECT_EQ(object->ThrowRigidbody->LinearDrag(), 0.0f) << "drag would bend the flight off the preview";
    EXPECT_EQ(object->ThrowRigidbody->GravityScale(), 1.0f);
    ASSERT_NE(object->_throwCollider, nullptr);
    EXPECT_TRUE(object->_throwCollider->IsTrigger());
    // Checked in both directions: a weapon listed without a trail must not have one either.
    EXPECT_EQ(object->TrailSystem != nullptr, GetParam().trail);
    if (object->TrailSystem) EXPECT_FALSE(object->TrailSystem->Emitting()) << "no trail until thrown";
    EXPECT_NE(obj->GetComponent<engine::SpriteRenderer>(), nullptr);
}

// A new weapon template needs a row here to be covered. The last argument turns the weapon's name
// into the test's name, so the names must be unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Weapons, TemplateTest,
    ::testing::Values(TemplateCase{ThrowObjectName::Anvil, typeid(RotateAroundObject), false},
                      TemplateCase{ThrowObjectName::Piano, typeid(RotateAroundObject), false},
                      TemplateCase{ThrowObjectName::Vase, typeid(RotateAroundObject), false},
                      TemplateCase{ThrowObjectName::Spear, typeid(RotateTowardsObject), true},
                      TemplateCase{ThrowObjectName::Stone, typeid(RotateAroundObject), false},
                      TemplateCase{ThrowObjectName::Fireball, typeid(RotateTowardsObject), true},
                      TemplateCase{ThrowObjectName::Frostball, typeid(ArrowObject), true},
                      TemplateCase{ThrowObjectName::Chest, typeid(RotateTowardsAndAround), false},
                      TemplateCase{ThrowObjectName::WashingMachine, typeid(RotateAroundObject), false},
                      TemplateCase{ThrowObjectName::Bow, typeid(ArrowObject), true}),
    [](const auto& info) { return std::string(EnumName(info.param.name)); });

class ThrowObjectTest : public ::testing::Test {
protected:
    ThrowObjectsPoolModel& Pool() { return *world.Ctx().ThrowObjectsPoolManager->Model; }
    CombatWorld world;
};

struct StatusCase {
    ThrowObjectStatus status;
    bool flying;
};

// The parameter comes in through WithParamInterface because ThrowObjectTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class StatusTest : public ThrowObjectTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, OnlyActiveHasADynamicSimulatedBodyAndAnEnabledCollider) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Spear);
    // Each status is entered once from Active and once from Pool, so the body and collider are
    // seen being switched from both settings. A change that only ever turned things off, or relied
    // on the previous status, would fail one of the rounds. The rows Active and Pool also cover
    // setting a status that is already set.
    for (ThrowObjectStatus from : {ThrowObjectStatus::Active, ThrowObjectStatus::Pool}) {
        o.SetActiveStatus(from);
        o.SetActiveStatus(GetParam().status);
        EXPECT_EQ(o.Status(), GetParam().status);
        EXPECT_EQ(o.ThrowRigidbody->Type(), GetParam().flying ? engine::BodyType::Dynamic : engine::BodyType::Static);
        EXPECT_EQ(o.ThrowRigidbody->Simulated(), GetParam().flying);
        EXPECT_EQ(o._throwCollider->Enabled(), GetParam().flying);
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, StatusTest,
                         ::testing::Values(StatusCase{ThrowObjectStatus::Pool, false},
                                           StatusCase{ThrowObjectStatus::Prepare, false},
                                           StatusCase{ThrowObjectStatus::Stuck, false},
                                           StatusCase{ThrowObjectStatus::Active, true}),
                         [](const auto& info) { return std::string(EnumName(info.param.status)); });

TEST_F(ThrowObjectTest, BackInThePoolEverythingOfTheLastFlightIsCleared) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Spear);
    // Both the carrier and the weapon are mirrored, so the scale of {1, 1} expected later holds
    // only if the weapon is detached and its own scale is reset too.
    engine::GameObject* carrier = world.scene.CreateObject("Carrier");
    carrier->GetTransform().localScale = {-1, 1};
    o.Owner().SetParent(carrier);
    o.Owner().GetTransform().localScale = {-1, 1};
    // The fields below are given values that differ from their cleared state, so each later check
    // fails if Return() forgets that field.
    o.HitsCount = 3;
    o.HitsIds = {4, 7};
    o.IsDamagedPlayer = true;
    o.IsCollided = true;
    int thrown = 0;
    o.OnThrown.Add([&] { ++thrown; });
    // An object left inactive would be handed out invisible to the scene, so the return to the
    // pool has to switch it on again.
    o.Owner().SetActive(false);

    o.Return();  // as a carrier that goes away hands it back
    EXPECT_EQ(o.Status(), ThrowObjectStatus::Pool);
    EXPECT_EQ(o.Owner().Parent(), nullptr);
    EXPECT_EQ(o.Owner().GetTransform().Position(), ThrowObjectBase::POOL_POSITION);
    EXPECT_EQ(o.Owner().GetTransform().localScale, (Vec2{1, 1}));
    EXPECT_EQ(o.HitsCount, 0.0f);
    EXPECT_TRUE(o.HitsIds.empty());
    EXPECT_FALSE(o.IsDamagedPlayer);
    EXPECT_FALSE(o.IsCollided);
    EXPECT_TRUE(o.Owner().ActiveSelf());
    EXPECT_FALSE(o.IsTrailShown());
    // Raised by hand after the return: a subscription that had survived would bring the counter to
    // 1, and the next thrower would be calling the previous one's handler.
    o.OnThrown.Raise();
    EXPECT_EQ(thrown, 0) << "the thrower's subscription went with the pool";
}

TEST_F(ThrowObjectTest, StuckResetsTheScaleAndPutsTheTrailOut) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Bow);
    o.Owner().GetTransform().localScale = {-1, 1};
    o.Throw({10, 5}, 0);
    // Four frames are 0.067 s, past the 0.04 s delay, so the trail is lit and there is something
    // to put out.
    world.Frames(4);
    ASSERT_TRUE(o.IsTrailShown());
    o.SetActiveStatus(ThrowObjectStatus::Stuck);
    EXPECT_EQ(o.Owner().GetTransform().localScale, (Vec2{1, 1}));
    EXPECT_FALSE(o.IsTrailShown());
    // Read after the status change, so it is the place where the weapon stuck; ten frames of
    // gravity would move a body that was still simulated.
    const Vec2 at = o.Owner().GetTransform().Position();
    world.Frames(10);
    EXPECT_EQ(o.Owner().GetTransform().Position(), at) << "a stuck weapon does not fall";
}

TEST_F(ThrowObjectTest, TheTrailComesOnFourHundredthsOfASecondAfterTheThrow) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Fireball);
    o.Throw({8, 8}, 0);
    EXPECT_FALSE(o.IsTrailShown());
    world.Frames(2);  // 0.033 s
    EXPECT_FALSE(o.IsTrailShown());
    world.Frame();  // 0.05 s
    EXPECT_TRUE(o.IsTrailShown());
    // Checked in the very frame the trail comes on: points collected earlier would draw a line
    // back to the place of the throw.
    EXPECT_TRUE(o.TrailSystem->Points().empty()) << "it starts from where the weapon is, not from the hand";
}

TEST_F(ThrowObjectTest, AWeaponBackInThePoolWithinTheDelayGetsNoTrailAndADelayNeverCarriesOver) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Spear);
    o.Throw({8, 8}, 0);
    world.Frame();
    // Returned after 0.017 s. The three frames that follow bring the total to 0.067 s, so a delay
    // still running would have lit the trail by then.
    o.SetActiveStatus(ThrowObjectStatus::Pool);
    world.Frames(3);
    EXPECT_FALSE(o.IsTrailShown());

    o.SetActiveStatus(ThrowObjectStatus::Prepare);
    o.SetPositionAndRotation({0, 0}, 0);  // back from the parking spot
    o.Throw({8, 8}, 0);
    world.Frame();
    o.SetActiveStatus(ThrowObjectStatus::Prepare);
    // One frame after the first throw. Two frames later the first delay would stand at 0.05 s and
    // be over, while the second stands at 0.033 s; only the third frame brings the second to 0.05
    // s. The two checks below thus tell a restarted delay from one carried over.
    o.Throw({8, 8}, 0);  // a second flight within the first one's delay
    world.Frames(2);
    EXPECT_FALSE(o.IsTrailShown()) << "the first flight's delay does not light the second early";
    world.Frame();
    EXPECT_TRUE(o.IsTrailShown());
}

TEST_F(ThrowObjectTest, ABodyFliesWithMassWeightTimesAHundred) {
    for (const ThrowObjectData& entry : world.Ctx().ThrowObjectsConfig->ThrowObjects) {
        // Each turn takes a further object from the pool and leaves it flying; the position set
        // next keeps it off the parking spot. The mass is read right after Throw, without a frame,
        // so it has to be set by the throw itself.
        ThrowObjectBase& o = world.Take(entry.Name);
        o.SetPositionAndRotation({0, 10}, 0);
        o.Throw({5, 5}, 0);
        EXPECT_FLOAT_EQ(o.ThrowRigidbody->Mass(), entry.Weight * 100.0f) << EnumName(entry.Name);
    }
    ThrowObjectBase& chest = world.Take(ThrowObjectName::Chest);
    // Pins one weight to a literal number, so that the rule is also checked as 3 x 100 = 300 and
    // not only against the config it is computed from.
    ASSERT_EQ(chest.Weight, 3.0f);
    chest.Throw({1, 1}, 0);
    EXPECT_FLOAT_EQ(chest.ThrowRigidbody->Mass(), 300.0f);
}

TEST_F(ThrowObjectTest, ThrowUnhooksTheHandAndTellsTheThrowerOnce) {
    engine::GameObject* hand = world.scene.CreateObject("Hand");
    hand->GetTransform().SetPosition({3, 4});
    ThrowObjectBase& o = world.Take(ThrowObjectName::Stone);
    // Take() prepared the stone without a hand; this second Initialize gives it one, and
    // SubscribeTick is what makes it follow from the next frame on.
    o.Initialize(world.Entry(ThrowObjectName::Stone), &hand->GetTransform());
    o.SubscribeTick(world.Ctx());
    world.Frame();
    ASSERT_EQ(o.Owner().GetTransform().Position(), (Vec2{3, 4}));
    std::vector<ThrowObjectStatus> seen;
    // Records the status at the moment of the call. A single Active entry shows both that the
    // event came once and that the weapon was already in flight when the thrower heard of it.
    o.OnThrown.Add([&] { seen.push_back(o.Status()); });
    o.Throw({6, 2}, 40);
    EXPECT_EQ(seen, (std::vector<ThrowObjectStatus>{ThrowObjectStatus::Active}));
    EXPECT_FALSE(o.IsFollowing());
    EXPECT_EQ(o._rotation, 40.0f);
    // The hand jumps far to the left. At 6 units per second the stone gains about 0.3 in three
    // frames, from x = 3 to 3.3, while a weapon still following would be at -20.
    hand->GetTransform().SetPosition({-20, -5});
    world.Frames(3);
    EXPECT_GT(o.ThrowRigidbody->Position().x, 3.0f) << "flies from the hand, does not follow it";
}

TEST_F(ThrowObjectTest, AHeldWeaponFollowsTheHandAndGoesBackWhenTheHandIsGone) {
    engine::GameObject* fighter = world.scene.CreateObject("Fighter");
    engine::GameObject* hand = fighter->CreateChild("TwoHandPoint");
    // The hand is a child with its own offset and a rotation of 25 degrees, so the weapon must
    // follow its world position while ignoring its rotation.
    hand->GetTransform().localPosition = {1, 2};
    hand->GetTransform().localRotation = 25;
    ThrowObjectBase& o = world.Take(ThrowObjectName::Anvil);  // held level, whatever the hand
    o.Initialize(world.Entry(ThrowObjectName::Anvil), &hand->GetTransform());
    o.SubscribeTick(world.Ctx());
    world.Frame();
    EXPECT_EQ(o.Owner().GetTransform().Position(), (Vec2{1, 2}));
    EXPECT_EQ(o.Owner().GetTransform().Rotation(), 0.0f);
    // Only the parent moves. The hand's world position becomes -10 + 1 = -9 across and 0 + 2 = 2
    // up, and the weapon has to match it after one frame.
    fighter->GetTransform().SetPosition({-10, 0});
    world.Frame();
    EXPECT_EQ(o.Owner().GetTransform().Position(), (Vec2{-9, 2}));

    // Takes the child hand with it while the weapon still follows that hand. The weapon is not a
    // child of either, so it survives and has to notice the loss by itself.
    fighter->Destroy();
    world.Frame();
    EXPECT_EQ(o.Status(), ThrowObjectStatus::Pool) << "no weapon floats where the hand was";
    EXPECT_FALSE(o.IsFollowing());
    EXPECT_EQ(o.Owner().GetTransform().Position(), ThrowObjectBase::POOL_POSITION);
    world.Frames(2);  // the freed hand is never touched again
    EXPECT_EQ(Pool().GetObject(ThrowObjectName::Anvil), &o) << "and it can be handed out again";
}

struct AreaCase {
    const char* name;
    Vec2 start;
    Vec2 velocity;
};

class OutOfAreaTest : public ThrowObjectTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(OutOfAreaTest, AWeaponThatLeavesThePlayAreaIsBackInThePoolTheNextFrame) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Stone);
    o.SetPositionAndRotation(GetParam().start, 0);
    o.Throw(GetParam().velocity, 0);
    // The limits the test expects: 65 to either side and 40 below. There is none above, so a high
    // throw may leave the top of the screen and come down again.
    auto outside = [&] {
        const Vec2 p = o.ThrowRigidbody->Position();
        return p.x > 65.0f || p.x < -65.0f || p.y < -40.0f;
    };
    int frames = 0;
    // The cap of 600 frames, ten seconds, ends the loop if the weapon never gets out; the ASSERT
    // after it then reports the failure.
    while (!outside() && frames < 600) {
        world.Frame();
        ++frames;
    }
    ASSERT_TRUE(outside());
    EXPECT_EQ(o.Status(), ThrowObjectStatus::Active) << "the frame it crossed, it is still flying";
    world.Frame();
    EXPECT_EQ(o.Status(), ThrowObjectStatus::Pool);
    EXPECT_EQ(Pool().GetObject(ThrowObjectName::Stone), &o) << "handed out again";
}

INSTANTIATE_TEST_SUITE_P(Edges, OutOfAreaTest,
                         ::testing::Values(AreaCase{"Below", {0, -38}, {0, -3}}, AreaCase{"Right", {63, 0}, {20, 10}},
                                           AreaCase{"Left", {-63, 0}, {-20, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrowObjectTest, InsideThePlayAreaAndOutsideFlightNothingIsReturned) {
    ThrowObjectBase& flying = world.Take(ThrowObjectName::Stone);
    flying.SetPositionAndRotation({0, 20}, 0);
    flying.Throw({2, 12}, 0);
    // The first stone is already Active, so this is a different object. It is placed at y = -50,
    // beyond the lower limit of -40, where a flying weapon would be sent back.
    ThrowObjectBase& held = world.Take(ThrowObjectName::Stone);
    held.SetPositionAndRotation({0, -50}, 0);  // Prepare, below the edge: not the area's business
    world.Frames(30);
    EXPECT_EQ(flying.Status(), ThrowObjectStatus::Active);
    EXPECT_EQ(held.Status(), ThrowObjectStatus::Prepare);
}

TEST_F(ThrowObjectTest, ATriggerContactIsReportedWithTheOtherTransform) {
    engine::GameObject* target = world.scene.CreateObject("Target");
    target->GetTransform().SetPosition({6, 0});
    target->AddComponent<engine::BoxCollider2D>(Vec2{1, 4}, engine::ColliderSettings{{}, true});
    ThrowObjectBase& o = world.Take(ThrowObjectName::Spear);
    std::vector<engine::Transform*> hits;
    o.OnColliderEnter.Add([&](ThrowObjectBase& self, engine::Transform& other) {
        EXPECT_EQ(&self, &o);
        hits.push_back(&other);
    });
    o.SetPositionAndRotation({0, 0}, 0);
    o.Throw({12, 1}, 0);
    // At 12 units per second a second of flight carries the spear about 12 units, well past the
    // target at x = 6. The single hit therefore covers the whole pass through the target, not just
    // the first touch.
    world.Frames(60);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &target->GetTransform());
    EXPECT_TRUE(o.IsCollided);
}

TEST_F(ThrowObjectTest, AContactIsIgnoredOnlyWhileOneIsHandledAndTheWeaponIsNotFlying) {
    engine::GameObject* other = world.scene.CreateObject("Other");
    auto* collider = other->AddComponent<engine::CircleCollider2D>(0.5f);
    ThrowObjectBase& o = world.Take(ThrowObjectName::Spear);
    int raised = 0;
    o.OnColliderEnter.Add([&](ThrowObjectBase&, engine::Transform&) { ++raised; });
    struct Case {
        ThrowObjectStatus status;
        bool collided;
        bool reported;
    };
    // The rule behind the rows: a contact is dropped only when IsCollided is set and the status is
    // not Active. Stuck with the flag clear is reported, and Active is reported with either value
    // of the flag.
    for (Case c : {Case{ThrowObjectStatus::Stuck, false, true}, Case{ThrowObjectStatus::Stuck, true, false},
                   Case{ThrowObjectStatus::Active, true, true}, Case{ThrowObjectStatus::Active, false, true},
                   Case{ThrowObjectStatus::Prepare, true, false}}) {
        o.SetActiveStatus(c.status);
        // Set after the status, so that nothing the status change does to the flag can alter the
        // case.
        o.IsCollided = c.collided;
        const int before = raised;
        // Called directly, without the physics: in Stuck and Prepare the weapon's collider is
        // disabled, so no real overlap could produce these cases.
        o.OnTriggerContact(*collider);
        EXPECT_EQ(raised - before, c.reported ? 1 : 0) << EnumName(c.status) << " " << c.collided;
        EXPECT_TRUE(o.IsCollided);
    }
}

TEST_F(ThrowObjectTest, DisposeClearsTheContactSubscribersAndParksTheWeapon) {
    engine::GameObject* hand = world.scene.CreateObject("Hand");
    ThrowObjectBase& o = world.Take(ThrowObjectName::Vase);
    o.Initialize(world.Entry(ThrowObjectName::Vase), &hand->GetTransform());
    o.SubscribeTick(world.Ctx());
    // The handler fails the test if anything raises the event during or after Dispose.
    o.OnColliderEnter.Add([](ThrowObjectBase&, engine::Transform&) { ADD_FAILURE() << "cleared"; });
    o.Dispose();
    EXPECT_EQ(o.OnColliderEnter.Count(), 0u);
    EXPECT_EQ(o.Status(), ThrowObjectStatus::Pool);
    EXPECT_FALSE(o.IsFollowing());
}

TEST_F(ThrowObjectTest, ArrowsPointAlongTheirVelocity) {
    engine::GameObject* hand = world.scene.CreateObject("ArrowPoint");
    hand->GetTransform().SetRotation(-15);
    ThrowObjectBase& o = world.Take(ThrowObjectName::Bow);
    o.Initialize(world.Entry(ThrowObjectName::Bow), &hand->GetTransform());
    o.SubscribeTick(world.Ctx());
    world.Frame();
    EXPECT_FLOAT_EQ(o.Owner().GetTransform().Rotation(), -15.0f) << "held as the hand holds it";
    // Equal components start the arrow at 45 degrees. Its horizontal speed stays at 10 without
    // drag while gravity lowers the vertical one, so the angle falls steadily and must be under 30
    // degrees after the 40 frames.
    o.Throw({10, 10}, 0);
    for (int i = 0; i < 40; ++i) {
        world.Frame();
        const Vec2 v = o.ThrowRigidbody->Velocity();
        // The expected angle is worked out from the velocity of the same frame, so a rotation that
        // lags behind the arc by more than a degree fails.
        EXPECT_NEAR(o.ThrowRigidbody->Rotation(), std::atan2(v.y, v.x) * engine::kRadToDeg, 1.0f) << i;
    }
    EXPECT_LT(o.ThrowRigidbody->Rotation(), 30.0f) << "it turned down with the arc";
}

TEST_F(ThrowObjectTest, RotateTowardsHoldsTheWeaponAtTheThrowersAim) {
    TrajectoryModel one(30, 6, 75, -20, nullptr, nullptr, false), two(30, 6, 75, -20, nullptr, nullptr, false);
    one.Angle(-30);
    two.Angle(-50);
    // Stands in for the aiming side: each player gets a trajectory of his own, and any other
    // source gets null, which means there is no aim to follow.
    world.Ctx().InputManager->Queries.PlayerTrajectory = [&](ObjectSource s) -> const TrajectoryModel* {
        return s == ObjectSource::Player1 ? &one : s == ObjectSource::Player2 ? &two : nullptr;
    };
    engine::GameObject* hand = world.scene.CreateObject("OneHandPoint");
    hand->GetTransform().SetRotation(12);
    ThrowObjectBase& o = world.Take(ThrowObjectName::Spear);
    o.Initialize(world.Entry(ThrowObjectName::Spear), &hand->GetTransform());
    o.SubscribeTick(world.Ctx());
    struct Case {
        ObjectSource source;
        float rotation;
    };
    // Player1's angle is used with its sign turned, -30 giving 30, while Player2's is used as it
    // is, -50 staying -50. The enemy has no trajectory, so the spear falls back to the hand's 12
    // degrees.
    for (Case c : {Case{ObjectSource::Player1, 30}, Case{ObjectSource::Player2, -50}, Case{ObjectSource::Enemy, 12}}) {
        o.SetObjectSource(c.source);
        world.Frame();
        EXPECT_FLOAT_EQ(o.Owner().GetTransform().Rotation(), c.rotation) << EnumName(c.source);
    }
    one.Angle(-60);
    o.SetObjectSource(ObjectSource::Player1);
    world.Frame();
    EXPECT_FLOAT_EQ(o.Owner().GetTransform().Rotation(), 60.0f) << "it turns as the aim changes";

    o.Throw({3, 12}, 0);
    // Once thrown, the aim no longer counts: the rotation must match the velocity although the
    // trajectory still says -60.
    world.Frames(20);
    const Vec2 v = o.ThrowRigidbody->Velocity();
    EXPECT_NEAR(o.ThrowRigidbody->Rotation(), std::atan2(v.y, v.x) * engine::kRadToDeg, 1.0f) << "then along its flight";
}

TEST_F(ThrowObjectTest, TumblersTurnBySpinDegreesPerSecondAndStopWhenTheyLand) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Chest);
    auto& chest = dynamic_cast<RotateTowardsAndAround&>(o);
    auto* sprite = o.Owner().GetComponent<engine::SpriteRenderer>();
    const float width = sprite->size.x;
    o.SetPositionAndRotation({0, 30}, 0);
    // A spin of 120 degrees per second gives 60 degrees after 0.5 s, both in the plane and about
    // the vertical. The sprite's width follows the cosine, and cos 60 = 0.5 leaves half of it.
    o.Throw({4, 6}, 120);
    world.Frames(30);  // 0.5 s
    EXPECT_NEAR(o.ThrowRigidbody->Rotation(), 60.0f, 2.0f);
    EXPECT_NEAR(chest.SpinAroundVertical(), 60.0f, 1e-3f);
    EXPECT_NEAR(sprite->size.x, width * 0.5f, 1e-3f) << "turned 60 degrees about the vertical";
    // After 1.25 s the angle is 150 degrees, whose cosine is negative. The width cannot go below
    // zero, so the far side is shown through flipX.
    world.Frames(45);  // 1.25 s: past 90 degrees the far side shows, mirrored
    EXPECT_TRUE(sprite->flipX);

    o.SetActiveStatus(ThrowObjectStatus::Stuck);
    // Compared exactly: the original width has to be put back, not worked out again from an angle.
    EXPECT_EQ(sprite->size.x, width);
    EXPECT_FALSE(sprite->flipX);
    const float rotation = o.Owner().GetTransform().Rotation();
    world.Frames(10);
    EXPECT_EQ(o.Owner().GetTransform().Rotation(), rotation) << "no more turning once stuck";
}

TEST_F(ThrowObjectTest, ATumblerThatLandsShowsItsFullWidthAndStopsTurningAboutTheVertical) {
    ThrowObjectBase& o = world.Take(ThrowObjectName::Anvil);
    // The anvil's own class is RotateAroundObject, and the cast to a reference throws
    // std::bad_cast unless that class derives from RotateTowardsAndAround. The turning about the
    // vertical is thus shared by both variants.
    auto& anvil = dynamic_cast<RotateTowardsAndAround&>(o);
    auto* sprite = o.Owner().GetComponent<engine::SpriteRenderer>();
    const float width = sprite->size.x;
    o.SetPositionAndRotation({0, 30}, 0);
    o.Throw({4, 6}, 120);
    world.Frames(30);
    // Makes sure there is something to restore. After 0.5 s at 120 degrees per second the width is
    // about half, so the full width seen after Land() is really its doing.
    ASSERT_LT(sprite->size.x, width * 0.9f) << "narrowed in flight";
    // Unlike Stuck, landing keeps the weapon Active with its body simulated; only the turning
    // about the vertical ends. The 30 further frames show that the tick does not start it again.
    o.Land();
    EXPECT_EQ(o.Status(), ThrowObjectStatus::Active) << "it rolls on";
    EXPECT_EQ(sprite->size.x, width);
    EXPECT_FALSE(sprite->flipX);
    world.Frames(30);
    EXPECT_EQ(anvil.SpinAroundVertical(), 0.0f);
    EXPECT_EQ(sprite->size.x, width);
}

TEST_F(ThrowObjectTest, RotateAroundHoldsLevelAndTumblesInFlight) {
    engine::GameObject* hand = world.scene.CreateObject("OneHandPoint");
    hand->GetTransform().SetRotation(33);
    ThrowObjectBase& o = world.Take(ThrowObjectName::Anvil);  // heavy: the launch torque barely turns it
    o.Initialize(world.Entry(ThrowObjectName::Anvil), &hand->GetTransform());
    o.SubscribeTick(world.Ctx());
    world.Frame();
    EXPECT_EQ(o.Owner().GetTransform().Rotation(), 0.0f);
    // A negative spin turns the other way: -90 degrees per second over 60 frames, one second, ends
    // near -90. It starts from the level 0 checked above, not from the hand's 33.
    o.Throw({5, 5}, -90);
    world.Frames(60);
    EXPECT_NEAR(o.ThrowRigidbody->Rotation(), -90.0f, 2.0f);
}

}  // namespace
