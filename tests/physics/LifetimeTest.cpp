// Who outlives whom: worlds, scenes, objects marked destroyed, and components made
// before their world. Run under AddressSanitizer too.
#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

// Ends worlds, scenes and objects in different orders and checks that components let go of their
// bodies, keep their settings and join a later world. The order in which locals are declared
// matters, because C++ destroys them in reverse: a world declared after its scene goes first.
// Destroying a single object takes two stages, where the next step removes its body and
// FlushDestroyed() frees the object.
struct Rig {
    GameObject* floor;
    GameObject* ball;
    GameObject* arm;
    HingeJoint2D* shoulder;
};

Rig MakeRig(Scene& scene) {
    Rig r;
    r.floor = scene.CreateObject("Floor");
    r.floor->GetTransform().localPosition = {0, -0.5f};
    r.floor->AddComponent<BoxCollider2D>(Vec2{20, 1});
    r.ball = scene.CreateObject("Ball");
    r.ball->GetTransform().localPosition = {0, 3};
    // The velocity may be set with no world around; the component then holds it until it gets a
    // body.
    r.ball->AddComponent<Rigidbody2D>()->SetVelocity({1, 0});
    r.ball->AddComponent<CircleCollider2D>(0.5f);
    r.arm = scene.CreateObject("Arm", r.ball);
    r.arm->GetTransform().localPosition = {1, 0};
    r.arm->AddComponent<Rigidbody2D>();
    r.arm->AddComponent<BoxCollider2D>(Vec2{1, 0.2f});
    // The arm is centred 1 to the right of the ball and its anchor is 0.5 back, so the hinge sits
    // on the ball's edge.
    r.shoulder = r.arm->AddComponent<HingeJoint2D>("..", Vec2{-0.5f, 0});
    return r;
}

TEST(PhysicsLifetimeTest, WorldMadeAfterTheComponentsTakesThemIn) {
    Scene scene;
    Rig r = MakeRig(scene);
    EXPECT_FALSE(r.ball->GetComponent<Rigidbody2D>()->HasBody());
    EXPECT_EQ(r.ball->GetComponent<Rigidbody2D>()->Velocity(), Vec2(1, 0));  // kept until then
    PhysicsWorld world(scene);
    world.interpolate = false;
    auto* ball = r.ball->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(ball->HasBody());
    EXPECT_EQ(ball->Velocity(), Vec2(1, 0));
    // The arm is a child of the ball, yet its collider belongs to the nearer body, its own.
    EXPECT_EQ(r.arm->GetComponent<Collider2D>()->AttachedRigidbody(), r.arm->GetComponent<Rigidbody2D>());
    EXPECT_EQ(world.BodyCount(), 4);  // ground, floor, ball, arm
    world.Step(PhysicsWorld::kDefaultStep);
    EXPECT_TRUE(r.shoulder->IsConnected());
    for (int i = 0; i < 120; ++i) world.Step(PhysicsWorld::kDefaultStep);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
}

TEST(PhysicsLifetimeTest, WorldDestroyedFirstLeavesComponentsSafeAndSettled) {
    Scene scene;
    Rig r;
    {
        // The inner scope ends the world while the scene and the pointers in r live on.
        PhysicsWorld world(scene);
        r = MakeRig(scene);
        for (int i = 0; i < 30; ++i) world.Step(PhysicsWorld::kDefaultStep);
        ASSERT_TRUE(r.shoulder->IsConnected());
    }
    auto* ball = r.ball->GetComponent<Rigidbody2D>();
    EXPECT_FALSE(ball->HasBody());
    EXPECT_FALSE(r.shoulder->IsConnected());
    EXPECT_FALSE(r.floor->GetComponent<Collider2D>()->HasShapes());
    // Settings and the last velocity stay; calls without a world do nothing harmful.
    EXPECT_LT(ball->Velocity().y, 0.0f);
    ball->SetMass(3);
    ball->AddImpulse({1, 1});
    // Without a body the position goes to the transform, where the next world reads it.
    ball->SetPosition({5, 5});
    r.floor->GetComponent<Collider2D>()->SetTrigger(true);
    r.shoulder->SetLimits(-10, 10);
    EXPECT_EQ(r.ball->GetTransform().Position(), Vec2(5, 5));
    // A new world picks them up again.
    PhysicsWorld again(scene);
    EXPECT_TRUE(ball->HasBody());
    EXPECT_EQ(ball->Position(), Vec2(5, 5));
    again.Step(PhysicsWorld::kDefaultStep);
    // Losing the world doesn't break the joint for good, unlike losing the connected body.
    EXPECT_TRUE(r.shoulder->IsConnected());
    EXPECT_TRUE(r.floor->GetComponent<Collider2D>()->IsTrigger());
}

TEST(PhysicsLifetimeTest, SceneClearedWhileTheWorldLivesEmptiesTheWorld) {
    Scene scene;
    PhysicsWorld world(scene);
    MakeRig(scene);
    for (int i = 0; i < 30; ++i) world.Step(PhysicsWorld::kDefaultStep);
    scene.Clear();
    // Clearing takes the bodies out at once, without waiting for a step.
    EXPECT_EQ(world.BodyCount(), 1);  // the ground
    world.Step(PhysicsWorld::kDefaultStep);
    EXPECT_FALSE(world.Raycast({-10, 0}, {10, 0}));
}

TEST(PhysicsLifetimeTest, SceneDestroyedBeforeTheWorld) {
    auto scene = std::make_unique<Scene>();
    PhysicsWorld world(*scene);
    MakeRig(*scene);
    for (int i = 0; i < 30; ++i) world.Step(PhysicsWorld::kDefaultStep);
    // Ends the scene first, against the usual order. The world isn't stepped after this, but its
    // destructor still runs with the scene gone.
    scene.reset();
    EXPECT_EQ(world.BodyCount(), 1);
}

TEST_F(PhysicsTest, MarkedObjectLeavesThePhysicsAtTheNextStepBeforeItIsFreed) {
    Floor(0);
    GameObject* ball = Ball({0, 0.6f});
    Run(0.5f);
    int events = 0;
    // The ball landed during the run above, so its enter event is over before the handlers are
    // added and any count comes from the destruction.
    Shape(ball).OnCollisionExit.Add([&](const Collision2D&) { ++events; });
    world->OnContact.Add([&](ContactKind, const Collision2D&) { ++events; });
    const int before = world->BodyCount();
    ball->Destroy();
    world->Step(kStep);
    EXPECT_EQ(world->BodyCount(), before - 1);
    EXPECT_TRUE(world->OverlapPoint({0, 0.5f}).empty());
    EXPECT_EQ(events, 0);  // its contacts end without events
    scene.FlushDestroyed();
    Run(0.5f);
    EXPECT_EQ(world->BodyCount(), before - 1);
}

TEST_F(PhysicsTest, DestroyingAndDisablingInsideCollisionHandlersIsSafe) {
    GameObject* floor = Floor(0);
    std::vector<GameObject*> balls;
    // A spacing of 1.2 against a diameter of 0.8 keeps the balls apart, and the equal height makes
    // them land together, so more hits are waiting while the first handler changes the floor.
    for (int i = 0; i < 8; ++i) balls.push_back(Ball({float(i) * 1.2f - 4, 2}, 0.4f));
    int enters = 0;
    // Every hit destroys the ball, turns the floor into a trigger and back, and adds a body.
    Shape(floor).OnCollisionEnter.Add([&](const Collision2D& c) {
        ++enters;
        c.other.Owner().Destroy();
        Shape(floor).SetTrigger(true);
        Shape(floor).SetTrigger(false);
        // The floor ends at x = 20, so balls made at 30 fall past it and add no hits.
        Ball({30, 10}, 0.3f, "Spawn");
    });
    Run(2.0f);
    scene.FlushDestroyed();
    Run(0.5f);
    // One hit per ball: switching the floor back and forth neither repeats nor loses a waiting
    // event.
    EXPECT_EQ(enters, 8);
    EXPECT_EQ(world->BodyCount(), 1 + 1 + 8);  // ground, floor, eight spawned
}

}  // namespace
