// Triggers and collisions: switching kinds, events after the step, once per pair,
// handlers that change the world, filtering.
#include "PhysicsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace physics_test;

namespace {

// Drops balls and capsules onto floors and through trigger zones, then compares event counts, the
// values handed to handlers and final heights with what the geometry predicts. The handlers write
// into local variables by reference, and the checks after the run read them. Events reach handlers
// between steps, so a handler may destroy, disable or create things, and several cases do just
// that. The heights follow from the shapes: a ball of radius 0.5 on a floor with its top at 0
// rests with its centre at 0.5.
struct Toggle {
    const char* name;
    bool toggleFloor;  // else the falling ball's own collider
};

class TriggerToggleTest : public PhysicsTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(TriggerToggleTest, TriggerLetsBodiesThroughAndSolidStopsThemAgain) {
    GameObject* upper = Floor(0, 10, "Upper");
    Floor(-5, 10, "Lower");
    GameObject* ball = Ball({0, 2});
    Run(1.5f);
    ASSERT_NEAR(Body(ball).Position().y, 0.5f, 0.02f);  // resting on the upper floor

    // One trigger in the pair is enough to let the bodies pass, so the same expectations hold
    // whichever side is switched. By now the ball has lain still for almost a second, long enough
    // for Box2D to put it to sleep, so the switch must also set it moving again.
    Collider2D& toggled = GetParam().toggleFloor ? Shape(upper) : Shape(ball);
    toggled.SetTrigger(true);
    EXPECT_TRUE(toggled.IsTrigger());
    // Free fall from 0.5 for 0.8 s covers about 3.1 units and ends near -2.7. That is past the
    // upper slab but still above -4.5, where the lower floor would stop the ball, so the trigger
    // can be switched off in time.
    Run(0.8f);
    EXPECT_LT(Body(ball).Position().y, -2.0f);  // fell through
    EXPECT_GT(Body(ball).Position().y, -4.5f);

    toggled.SetTrigger(false);
    Run(1.5f);
    EXPECT_NEAR(Body(ball).Position().y, -4.5f, 0.02f);  // stopped by the lower floor
}

// The lambda turns the name field into the test's suffix. GoogleTest needs these suffixes to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, TriggerToggleTest,
                         ::testing::Values(Toggle{"Floor", true}, Toggle{"Ball", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zone is 4 wide and 2 high, so at the default position it spans x -2 to 2 and y 4 to 6. It
// has no Rigidbody2D and so gets a body of its own, which counts in BodyCount().
GameObject* Zone(Scene& scene, Vec2 at = {0, 5}) {
    GameObject* z = scene.CreateObject("Zone");
    z->GetTransform().localPosition = at;
    z->AddComponent<BoxCollider2D>(Vec2{4, 2}, Trigger());
    return z;
}

struct Falling {
    const char* name;
    bool capsule;  // three fixtures: still one enter and one exit
};

class TriggerEventsTest : public PhysicsTest, public ::testing::WithParamInterface<Falling> {};

TEST_P(TriggerEventsTest, EnterAndExitOnceEachWithTheOtherColliderAfterTheStep) {
    GameObject* zone = Zone(scene);
    GameObject* body = scene.CreateObject("Vase");
    body->GetTransform().localPosition = {0, 10};
    body->AddComponent<Rigidbody2D>();
    if (GetParam().capsule) body->AddComponent<CapsuleCollider2D>(Vec2{0.6f, 1.4f});
    else body->AddComponent<CircleCollider2D>(0.5f);
    Collider2D& zc = Shape(zone);
    Collider2D& bc = Shape(body);

    std::vector<std::string> events;
    uint64_t enterStep = 0, exitStep = 0;
    float yAtEnter = 0;
    // The pose is read inside the handler to show that transforms are already written back when
    // events go out.
    zc.OnTriggerEnter.Add([&](Collider2D& other) {
        EXPECT_FALSE(world->IsStepping());
        EXPECT_EQ(&other, &bc);
        events.push_back("zone enter");
        enterStep = world->StepCount();
        yAtEnter = body->GetTransform().Position().y;
    });
    zc.OnTriggerExit.Add([&](Collider2D& other) {
        EXPECT_EQ(&other, &bc);
        events.push_back("zone exit");
        exitStep = world->StepCount();
    });
    bc.OnTriggerEnter.Add([&](Collider2D& other) {
        EXPECT_EQ(&other, &zc);
        events.push_back("vase enter");
    });
    bc.OnTriggerExit.Add([&](Collider2D& other) {
        EXPECT_EQ(&other, &zc);
        events.push_back("vase exit");
    });
    int collisions = 0;
    zc.OnCollisionEnter.Add([&](const Collision2D&) { ++collisions; });
    bc.OnCollisionEnter.Add([&](const Collision2D&) { ++collisions; });

    // Three seconds of fall from 10 end far below -20, so the body has both entered and left the
    // zone.
    Run(3.0f);
    EXPECT_LT(Body(body).Position().y, -20.0f);  // passed through
    // Sorting leaves the order between the two sides open, while a missing or doubled event still
    // changes the list. That enter comes before exit is checked through the step numbers instead.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"vase enter", "vase exit", "zone enter", "zone exit"}));
    EXPECT_LT(enterStep, exitStep);
    // First touch is at 6.5 for the circle and 6.7 for the capsule (half height 0.7). The margin
    // of 1 covers that, and the fall of about 0.14 units in one step.
    EXPECT_LT(yAtEnter, 6.0f + 1.0f);  // the object was touching the zone when told
    EXPECT_GT(yAtEnter, 4.0f - 1.0f);
    EXPECT_EQ(collisions, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerEventsTest,
                         ::testing::Values(Falling{"Circle", false}, Falling{"Capsule", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HandlersMayDestroyBothObjectsAndCreateBodies) {
    GameObject* zone = Zone(scene);
    // Equal height and radius make both balls reach the zone in the same step, so two enter events
    // are waiting when the first handler runs.
    GameObject* left = Ball({-1, 8}, 0.5f, "Left");
    GameObject* right = Ball({1, 8}, 0.5f, "Right");
    int zoneEnters = 0, hookCalls = 0;
    GameObject* spawned = nullptr;
    Shape(zone).OnTriggerEnter.Add([&](Collider2D&) {
        ++zoneEnters;
        // Destroy() just marks the objects and FlushDestroyed() frees them later, so both pointers
        // are still valid here.
        left->Destroy();
        right->Destroy();
        spawned = Ball({10, 10}, 0.5f, "Spawned");
    });
    world->OnContact.Add([&](ContactKind kind, const Collision2D&) {
        if (kind == ContactKind::TriggerEnter) ++hookCalls;
    });
    // Stops right after the step that spawned the ball, or gives up after 120 steps (2 s).
    for (int i = 0; i < 120 && !spawned; ++i) world->Step(kStep);
    ASSERT_NE(spawned, nullptr);
    // Both balls entered in the same step; the second pair went to destroyed objects.
    EXPECT_EQ(zoneEnters, 1);
    EXPECT_EQ(hookCalls, 1);
    // The marked balls lose their bodies in this step, before the flush frees the objects.
    world->Step(kStep);
    EXPECT_EQ(world->BodyCount(), 3);  // ground, the zone's own body, the new ball
    scene.FlushDestroyed();
    Run(1.0f);
    EXPECT_EQ(zoneEnters, 1);
    EXPECT_LT(Body(spawned).Position().y, 9.0f);
}

TEST_F(PhysicsTest, HandlerThatDisablesTheTriggerGetsTheExitInTheSamePass) {
    GameObject* zone = Zone(scene);
    GameObject* ball = Ball({0, 8});
    int enters = 0, zoneExits = 0, ballExits = 0;
    Shape(zone).OnTriggerEnter.Add([&](Collider2D&) {
        ++enters;
        Shape(zone).SetEnabled(false);
    });
    Shape(zone).OnTriggerExit.Add([&](Collider2D&) { ++zoneExits; });
    Shape(ball).OnTriggerExit.Add([&](Collider2D& other) {
        EXPECT_EQ(&other, &Shape(zone));
        ++ballExits;
    });
    while (enters == 0 && world->StepCount() < 120) world->Step(kStep);
    ASSERT_EQ(enters, 1);
    // No step has run since the enter event, so both exits must have been delivered in the pass
    // that disabled the collider.
    EXPECT_EQ(zoneExits, 1);
    EXPECT_EQ(ballExits, 1);
    Run(1.0f);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(ballExits, 1);
}

TEST_F(PhysicsTest, CollisionEnterCarriesPointNormalAndImpactFromEachSide) {
    GameObject* floor = Floor(0);
    GameObject* ball = Ball({0, 5.5f});  // bottom 5 units up
    struct Seen {
        Collider2D* other;
        Vec2 point, normal, relativeVelocity;
        float impact;
        bool stepping;
    };
    std::vector<Seen> ballSaw, floorSaw;
    // Builds a handler that copies the contact's values into the given vector, so the checks after
    // the run don't depend on how long the Collision2D lives. The vector is captured by reference
    // and must outlive the handler's use.
    auto recorder = [&](std::vector<Seen>& into) {
        return [&into, this](const Collision2D& c) {
            into.push_back({&c.other, c.point, c.normal, c.relativeVelocity, c.ImpactSpeed(), world->IsStepping()});
        };
    };
    Shape(ball).OnCollisionEnter.Add(recorder(ballSaw));
    Shape(floor).OnCollisionEnter.Add(recorder(floorSaw));
    int hookEnters = 0, hookExits = 0, ballExits = 0;
    world->OnContact.Add([&](ContactKind k, const Collision2D& c) {
        // The hook is told once per pair, from one side's view, and either collider may be that
        // side.
        EXPECT_TRUE(&c.collider == &Shape(ball) || &c.collider == &Shape(floor));
        if (k == ContactKind::CollisionEnter) ++hookEnters;
        if (k == ContactKind::CollisionExit) ++hookExits;
    });
    Shape(ball).OnCollisionExit.Add([&](const Collision2D& c) {
        EXPECT_EQ(&c.other, &Shape(floor));
        ++ballExits;
    });
    Run(2.0f);

    ASSERT_EQ(ballSaw.size(), 1u);
    ASSERT_EQ(floorSaw.size(), 1u);
    EXPECT_EQ(hookEnters, 1);
    // Speed after falling 5 units: sqrt(2 * 9.81 * 5) = 9.9. One step changes the speed by 9.81 /
    // 60 = 0.16, so the measured impact can miss this by about that much.
    const float impact = std::sqrt(2 * 9.81f * 5);
    const Seen& b = ballSaw[0];
    EXPECT_EQ(b.other, &Shape(floor));
    EXPECT_FALSE(b.stepping);
    EXPECT_NEAR(b.normal.x, 0.0f, 1e-3f);
    EXPECT_NEAR(b.normal.y, 1.0f, 1e-3f);  // from the floor toward the ball
    EXPECT_NEAR(b.point.x, 0.0f, 0.05f);
    EXPECT_NEAR(b.point.y, 0.0f, 0.1f);
    EXPECT_LT(b.relativeVelocity.y, -impact + 0.5f);
    EXPECT_NEAR(b.impact, impact, 0.35f);
    const Seen& f = floorSaw[0];
    EXPECT_EQ(f.other, &Shape(ball));
    EXPECT_NEAR(f.normal.y, -1.0f, 1e-3f);
    // Normal and relative velocity change sign with the side that is told; point and impact speed
    // are the same for both.
    EXPECT_GT(f.relativeVelocity.y, impact - 0.5f);
    EXPECT_NEAR(f.impact, b.impact, 1e-4f);
    EXPECT_EQ(f.point, b.point);

    EXPECT_EQ(ballExits, 0);  // resting: still touching
    // Moving the ball away doesn't report the exit by itself; the next step finds the contact
    // gone.
    Body(ball).SetPosition({0, 4});
    world->Step(kStep);
    EXPECT_EQ(ballExits, 1);
    EXPECT_EQ(hookExits, 1);
}

struct FilterCase {
    const char* name;
    // A pair touches if each side's mask contains the other side's category, unless the groups
    // decide first.
    uint16_t ballCategory, ballMask;
    // Equal nonzero groups overrule the masks: positive means collide, negative means don't.
    int16_t ballGroup;
    uint16_t floorCategory, floorMask;
    int16_t floorGroup;
    bool collides;
};

class FilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, CategoryMaskAndGroupDecideWhoTouches) {
    const FilterCase& c = GetParam();
    GameObject* floor = Floor(0);
    GameObject* ball = Ball({0, 2});
    Shape(ball).SetFilter(c.ballCategory, c.ballMask, c.ballGroup);
    Shape(floor).SetFilter(c.floorCategory, c.floorMask, c.floorGroup);
    Run(1.5f);
    if (c.collides) EXPECT_NEAR(Body(ball).Position().y, 0.5f, 0.02f);
    else EXPECT_LT(Body(ball).Position().y, -2.0f);
}

// In the two mask cases one side refuses: 0xFFFF & ~2 is 0xFFFD, which shares no bit with category
// 2, and 0xFFFB shares none with 4. In the last case both masks are 0 and would refuse everything,
// but the shared group 2 wins.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(FilterCase{"Default", 1, 0xFFFF, 0, 1, 0xFFFF, 0, true},
                      FilterCase{"BallMaskSkipsFloor", 1, 0xFFFF & ~2, 0, 2, 0xFFFF, 0, false},
                      FilterCase{"FloorMaskSkipsBall", 4, 0xFFFF, 0, 1, 0xFFFF & ~4, 0, false},
                      FilterCase{"SameNegativeGroup", 1, 0xFFFF, -3, 1, 0xFFFF, -3, false},
                      FilterCase{"SamePositiveGroupOverridesMasks", 1, 0, 2, 1, 0, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisabledColliderNeitherTouchesNorIsFound) {
    GameObject* floor = Floor(0);
    GameObject* ball = Ball({0, 2});
    Shape(floor).SetEnabled(false);
    EXPECT_FALSE(Shape(floor).HasShapes());
    EXPECT_TRUE(world->OverlapPoint({0, -0.5f}).empty());
    Run(1.0f);
    EXPECT_LT(Body(ball).Position().y, -1.0f);
    // Enabling brings the shapes back at once, with no step between. The ball is near y -3 by
    // then, so the one hit at -0.5 is the floor.
    Shape(floor).SetEnabled(true);
    EXPECT_EQ(world->OverlapPoint({0, -0.5f}).size(), 1u);
}

}  // namespace
