// Rigidbody2D: mass as designers give it, velocities, forces, body types, drag,
// gravity scale, simulated and active.
#include "PhysicsFixture.h"

#include <functional>

using namespace physics_test;

namespace {

// One set of colliders with the mass to give the body and the results to expect. `localCenter` is
// in the body's own frame, before the object's place and turn are applied.
struct MassCase {
    const char* name;
    std::function<void(GameObject&)> shapes;
    float mass;
    Vec2 localCenter;
    float inertia;  // about the centre of mass
};

class MassTest : public PhysicsTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(MassTest, DesignerMassSitsAtTheShapesCentroid) {
    const MassCase& c = GetParam();
    GameObject* o = scene.CreateObject(c.name);
    // Off the origin and turned, so a centre left in local space shows up. For OffsetBox the local
    // (1, 0) turns to (0, 1) and lands at (2, 4).
    o->GetTransform().localPosition = {2, 3};
    o->GetTransform().localRotation = 90;
    auto* rb = o->AddComponent<Rigidbody2D>();
    // The body already exists, so the shapes attach to it; the mass is then spread over them by
    // density.
    c.shapes(*o);
    rb->SetMass(c.mass);
    EXPECT_FLOAT_EQ(rb->Mass(), c.mass);
    EXPECT_NEAR(rb->Inertia(), c.inertia, 1e-4f);
    const Vec2 expected = Vec2{2, 3} + Rotate(c.localCenter, 90);
    EXPECT_NEAR(rb->CenterOfMass().x, expected.x, 1e-5f);
    EXPECT_NEAR(rb->CenterOfMass().y, expected.y, 1e-5f);
}

ColliderSettings Dense(float density, Vec2 offset = {}) {
    ColliderSettings s;
    s.density = density;
    s.offset = offset;
    return s;
}

// The high density is deliberate ballast: if triggers counted, a circle of radius 2 at x = 5 would
// drag the centre far from the box.
ColliderSettings TriggerAt(Vec2 offset) {
    ColliderSettings s;
    s.isTrigger = true;
    s.offset = offset;
    s.density = 5;
    return s;
}

// Expected inertias are m(w² + h²)/12 for a box and m·r²/2 for a circle: 5 · (4 + 1)/12 is about
// 2.08, and 3 · 0.25/2 is 0.375. OffsetBox expects the same as Box because inertia is taken about
// the centre of mass, not the object's origin.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MassTest,
    ::testing::Values(
        MassCase{"Box", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vec2{2, 1}); }, 5, {0, 0}, 5 * 5.0f / 12},
        MassCase{"Circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>(0.5f); }, 3, {0, 0}, 0.5f * 3 * 0.25f},
        MassCase{"OffsetBox", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vec2{2, 1}, Dense(1, {1, 0})); }, 5,
                 {1, 0}, 5 * 5.0f / 12},
        // Masses 2 and 6 at x = -1 and 1: centre at 0.5, each box's own inertia plus m*d^2.
        MassCase{"TwoDensities",
                 [](GameObject& o) {
                     // Unit squares of density 1 and 3 weigh 1 and 3 by themselves; the designer
                     // mass of 8 doubles both and keeps their ratio.
                     o.AddComponent<BoxCollider2D>(Vec2{1, 1}, Dense(1, {-1, 0}));
                     o.AddComponent<BoxCollider2D>(Vec2{1, 1}, Dense(3, {1, 0}));
                 },
                 8, {0.5f, 0}, 2 * 2.0f / 12 + 2 * 1.5f * 1.5f + 6 * 2.0f / 12 + 6 * 0.5f * 0.5f},
        // A trigger (a pickup radius) carries no mass.
        MassCase{"WithTrigger",
                 [](GameObject& o) {
                     o.AddComponent<BoxCollider2D>(Vec2{2, 1});
                     o.AddComponent<CircleCollider2D>(2.0f, TriggerAt({5, 0}));
                 },
                 5, {0, 0}, 5 * 5.0f / 12}),
    [](const auto& info) { return std::string(info.param.name); });

// Each change below makes the physics engine work out mass from densities again, so the designer
// mass has to be put back every time.
TEST_F(PhysicsTest, DesignerMassIsKeptAcrossColliderAndTypeChanges) {
    GameObject* o = scene.CreateObject("Chest");
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>(Vec2{2, 1});
    rb->SetMass(5);
    GameObject* lid = scene.CreateObject("Lid", o);
    // By density the lid weighs 2 · 0.2 · 10 = 4 and the chest 2, so the centre rises to 4 · 0.6/6
    // = 0.4. Scaling the total to 5 does not move it.
    lid->AddComponent<BoxCollider2D>(Vec2{2, 0.2f}, Dense(10, {0, 0.6f}));
    EXPECT_FLOAT_EQ(rb->Mass(), 5);
    EXPECT_GT(rb->CenterOfMass().y, 0.1f);  // the heavy lid pulls the centre up
    rb->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(rb->Mass(), 5);
    rb->SetType(BodyType::Kinematic);
    rb->SetType(BodyType::Dynamic);
    EXPECT_FLOAT_EQ(rb->Mass(), 5);
    // A disabled collider drops out of the spread: the centre returns to the chest's middle while
    // the total stays 5.
    lid->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(rb->Mass(), 5);
    EXPECT_NEAR(rb->CenterOfMass().y, 0.0f, 1e-5f);
    // The lid is still disabled, so only the chest counts. A negative mass, as below, leaves the
    // density mass in force too.
    rb->SetMass(0);  // back to density: 2 x 1 at density 1
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
    rb->SetMass(-3);
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
}

TEST_F(PhysicsTest, FrozenRotationDoesNotTurn) {
    world->SetGravity({0, 0});
    GameObject* o = Ball({0, 0});
    Body(o).SetFreezeRotation(true);
    // Both ways of turning a body are tried, an instant impulse and a torque applied over the
    // step.
    Body(o).AddAngularImpulse(10);
    Body(o).AddTorque(50);
    Run(0.5f);
    EXPECT_EQ(Body(o).Rotation(), 0.0f);
}

TEST_F(PhysicsTest, VelocitiesRoundTripInGameUnits) {
    world->SetGravity({0, 0});
    GameObject* o = Ball({0, 0});
    Rigidbody2D& rb = Body(o);
    rb.SetVelocity({3, -4});
    // Angles are in degrees per second at this interface, so one second at 90 ends at a rotation
    // of 90. The object's transform must show the same turn as the body.
    rb.SetAngularVelocity(90);
    EXPECT_EQ(rb.Velocity(), Vec2(3, -4));
    EXPECT_NEAR(rb.AngularVelocity(), 90.0f, 1e-4f);
    Run(1.0f);
    EXPECT_NEAR(rb.Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(rb.Position().y, -4.0f, 1e-3f);
    EXPECT_NEAR(rb.Rotation(), 90.0f, 1e-2f);
    EXPECT_NEAR(o->GetTransform().Rotation(), 90.0f, 1e-2f);
}

TEST_F(PhysicsTest, ImpulsesAndForcesActThroughTheMass) {
    world->SetGravity({0, 0});
    GameObject* o = scene.CreateObject("Crate");
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>(Vec2{2, 1});
    rb->SetMass(5);
    // An impulse changes velocity at once, without a step: 10/5 = 2.
    rb->AddImpulse({10, 0});
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-5f);
    // A force acts only when the world steps: 50/5 = 10 units/s², which adds 10 · kStep to the
    // speed.
    rb->AddForce({50, 0});
    world->Step(kStep);
    EXPECT_NEAR(rb->Velocity().x, 2.0f + 10.0f * kStep, 1e-5f);
    world->Step(kStep);  // a force lasts one step
    EXPECT_NEAR(rb->Velocity().x, 2.0f + 10.0f * kStep, 1e-5f);
    const float inertia = rb->Inertia();
    // An angular impulse equal to the inertia gives 1 rad/s, read back as about 57.3 degrees per
    // second.
    rb->AddAngularImpulse(inertia * 1.0f);  // 1 rad/s
    EXPECT_NEAR(rb->AngularVelocity(), kRadToDeg, 1e-3f);
    // Off-centre impulse: pushes and spins.
    rb->SetAngularVelocity(0);
    // The push is upward, one unit right of the centre, so it turns the body counter-clockwise,
    // the positive direction. The linear part is the same as for a central push: 5/5 = 1.
    rb->AddImpulseAtPosition({0, 5}, rb->CenterOfMass() + Vec2{1, 0});
    EXPECT_GT(rb->AngularVelocity(), 0.0f);
    EXPECT_NEAR(rb->Velocity().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreGravityAndMoveAsTold) {
    GameObject* still = Ball({0, 5}, 0.5f, "Still");
    Body(still).SetType(BodyType::Kinematic);
    GameObject* sliding = Ball({0, 8}, 0.5f, "Sliding");
    Body(sliding).SetType(BodyType::Kinematic);
    Body(sliding).SetVelocity({2, 0});
    GameObject* moved = Ball({-5, 0}, 0.5f, "Moved");
    Body(moved).SetType(BodyType::Kinematic);
    Run(1.0f);
    EXPECT_EQ(Body(still).Position(), Vec2(0, 5));
    EXPECT_NEAR(Body(sliding).Position().x, 2.0f, 1e-4f);
    EXPECT_EQ(Body(sliding).Position().y, 8.0f);

    // The move is carried out by the next step, which lands exactly on the target. The velocity is
    // zero afterwards, so the body stays there instead of drifting on.
    Body(moved).MovePosition({-3, 7});
    Body(moved).MoveRotation(30);
    world->Step(kStep);
    EXPECT_EQ(Body(moved).Position(), Vec2(-3, 7));
    EXPECT_NEAR(Body(moved).Rotation(), 30.0f, 1e-4f);
    EXPECT_EQ(Body(moved).Velocity(), Vec2(0, 0));
    Run(0.5f);
    EXPECT_EQ(Body(moved).Position(), Vec2(-3, 7));
}

TEST_F(PhysicsTest, KinematicMovePushesDynamicBodies) {
    GameObject* pusher = scene.CreateObject("Pusher");
    auto* rb = pusher->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    pusher->AddComponent<BoxCollider2D>(Vec2{1, 4});
    Floor(-2.0f);
    GameObject* ball = Ball({1.2f, -1.5f});
    Run(0.2f);
    // The target is set anew before each step because a move lasts one step. The pusher's right
    // face goes from 0.5 to 2.0, past the ball's starting centre at 1.2, so the ball has to be
    // driven along.
    for (int i = 1; i <= 30; ++i) {
        rb->MovePosition({0.05f * float(i), 0});
        world->Step(kStep);
    }
    EXPECT_GT(Body(ball).Position().x, 1.2f + 0.5f);
}

class GravityScaleTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(GravityScaleTest, FallIsScaled) {
    GameObject* o = Ball({0, 0});
    Body(o).SetGravityScale(GetParam());
    Run(1.0f);
    // Velocity is updated before position, so step k falls g·h²·k and n steps sum to
    // g·h²·n(n+1)/2. At scale 1 that is about 4.987 after 60 steps, while the textbook g·t²/2
    // gives 4.905 and would miss the tolerance.
    const double n = 60, h = kStep;
    EXPECT_NEAR(Body(o).Position().y, GetParam() * 0.5 * -9.81 * h * h * n * (n + 1), 1e-3);
}

// Zero must hang still and a negative scale must rise.
INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest, ::testing::Values(0.0f, 1.0f, 2.0f, -0.5f));

TEST_F(PhysicsTest, LinearDragDampsByItsFactorEachStep) {
    world->SetGravity({0, 0});
    GameObject* o = Ball({0, 0});
    Body(o).SetLinearDrag(2);
    Body(o).SetAngularDrag(1);
    Body(o).SetVelocity({10, 0});
    Body(o).SetAngularVelocity(100);
    Run(1.0f);
    // Each step divides the velocity by 1 + kStep · drag. After 60 steps 10 becomes about 1.40,
    // where a smooth exponential decay would give 1.35; the spin goes from 100 to about 37.1.
    EXPECT_NEAR(Body(o).Velocity().x, 10.0 / std::pow(1.0 + kStep * 2.0, 60.0), 1e-3);
    EXPECT_NEAR(Body(o).AngularVelocity(), 100.0 / std::pow(1.0 + kStep * 1.0, 60.0), 1e-2);
}

// While out, the body neither falls nor answers queries.
TEST_F(PhysicsTest, NotSimulatedBodyStaysOutUntilBackWhereTheObjectIs) {
    GameObject* o = Ball({0, 10});
    Body(o).SetSimulated(false);
    Run(0.5f);
    EXPECT_EQ(Body(o).Position(), Vec2(0, 10));
    EXPECT_TRUE(world->OverlapPoint({0, 10}).empty());
    o->GetTransform().localPosition = {4, 20};  // placed by code while out
    Run(0.1f);
    // On return the body takes its place from the transform, not from where it was taken out. It
    // then falls about 1.27 in half a second, to below 19.
    Body(o).SetSimulated(true);
    EXPECT_EQ(Body(o).Position(), Vec2(4, 20));
    EXPECT_EQ(world->OverlapPoint({4, 20}).size(), 1u);
    Run(0.5f);
    EXPECT_LT(Body(o).Position().y, 19.0f);
}

TEST_F(PhysicsTest, InactiveObjectHasNoBodyInTheWorldUntilActiveAgain) {
    GameObject* pool = scene.CreateObject("Pool");
    GameObject* o = Ball({0, 10});
    o->SetParent(pool);
    // Only the parent is switched off, so the child's body and shapes must follow the active state
    // of the whole chain.
    pool->SetActive(false);
    EXPECT_FALSE(Shape(o).HasShapes());
    Run(0.5f);
    EXPECT_EQ(Body(o).Position(), Vec2(0, 10));
    EXPECT_TRUE(world->OverlapPoint({0, 10}).empty());
    o->GetTransform().localPosition = {-8, 4};
    pool->SetActive(true);
    EXPECT_TRUE(Shape(o).HasShapes());
    EXPECT_EQ(world->OverlapPoint({-8, 4}).size(), 1u);
    Run(0.5f);
    EXPECT_LT(Body(o).Position().y, 3.5f);
}

TEST_F(PhysicsTest, StaticBodyStaysPut) {
    GameObject* o = scene.CreateObject("Rock");
    o->GetTransform().localPosition = {3, 1};
    auto* rb = o->AddComponent<Rigidbody2D>(BodyType::Static);
    o->AddComponent<BoxCollider2D>();
    // A static body does not move, whatever velocity it is given.
    rb->SetVelocity({5, 5});
    Run(1.0f);
    EXPECT_EQ(rb->Position(), Vec2(3, 1));
    // The rock's top is at 1.5 and the ball's radius is 0.5, so it comes to rest with its centre
    // at 2.0.
    GameObject* ball = Ball({3, 4});
    Run(2.0f);
    EXPECT_NEAR(Body(ball).Position().y, 2.0f, 0.05f);  // resting on the rock
}

}  // namespace
