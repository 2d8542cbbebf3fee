// Fixed stepping, time scale, interpolation, ballistic flights and pose write-back.
#include "PhysicsFixture.h"

#include <algorithm>

using namespace physics_test;

namespace {

// Feeds the world frames of chosen lengths and compares step counts and poses with results worked
// out by hand. Step() adds each delta to the time left over, runs whole fixed steps and keeps the
// remainder. The Rigidbody2D holds the pose of the last step, while the transform shows that pose
// or, with interpolation on, a point between the last two. Edits to a transform travel the other
// way and reach the body at the next Step() call, even one of length zero.
struct Throw {
    float speed;
    float angleDeg;
    float step;
    Vec2 gravity;
    float gravityScale;
};

class BallisticTest : public PhysicsTest, public ::testing::WithParamInterface<Throw> {
protected:
    // Throws and samples the 16 preview dots (every 0.15 s); returns the largest gap
    // between body and expected point, where `expected(t)` gives the point at time t.
    template <class Expected>
    float Fly(bool launch, Expected expected) {
        // The callback gets the start velocity and the time, so both tests below share this flight
        // and differ in how the body is thrown and which curve it must follow.
        const Throw& p = GetParam();
        world->SetFixedStep(p.step);
        world->maxStepsPerFrame = 100;  // 0.15 s per call is 18 steps at 120 Hz
        world->SetGravity(p.gravity);
        GameObject* o = Ball({-40, 5}, 0.3f, "Anvil");
        Rigidbody2D& rb = Body(o);
        rb.SetGravityScale(p.gravityScale);
        const Vec2 v = Rotate({p.speed, 0}, p.angleDeg);
        if (launch) rb.Launch(v);
        else rb.SetVelocity(v);
        float worst = 0;
        for (int dot = 1; dot <= 16; ++dot) {
            world->Step(0.15f);
            // Time comes from the steps that really ran, not from adding up 0.15. If rounding
            // pushes a step into the next frame, body and curve are still compared at the same
            // moment.
            const float t = float(world->StepCount()) * p.step;
            worst = std::max(worst, (rb.Position() - expected(v, t)).Length());
            EXPECT_EQ(o->GetTransform().Position(), rb.Position());  // no interpolation here
        }
        // 16 dots of 0.15 s make 2.4 s: 144 steps at 1/60, 288 at 1/120 and 96 at 1/40.
        EXPECT_EQ(world->StepCount(), uint64_t(std::lround(2.4 / p.step)));
        return worst;
    }
};

TEST_P(BallisticTest, LaunchedBodyStaysOnThePreviewArc) {
    const Throw& p = GetParam();
    // The curve needs the gravity this body feels, so the world's value is multiplied by the
    // body's scale.
    const Vec2 start{-40, 5}, g = p.gravity * p.gravityScale;
    float worst = Fly(true, [&](Vec2 v, float t) { return PhysicsWorld::BallisticPoint(start, v, t, g); });
    EXPECT_LT(worst, 2e-3f);
}

// The raw velocity shows the integrator's offset exactly as documented: g*h*t/2 below
// the arc. This is what Launch() takes out.
TEST_P(BallisticTest, RawVelocityFallsHalfAStepOfGravityBehind) {
    const Throw& p = GetParam();
    const Vec2 start{-40, 5}, g = p.gravity * p.gravityScale;
    // The integrator updates velocity before position, so n steps add g*h*h*n(n+1)/2. With t = n*h
    // that is g*t*t/2 plus g*h*t/2, and the second part is the term added here. It grows in step
    // with t, like an error of g*h/2 in the start velocity, which is why one correction at launch
    // can cancel it.
    float worst = Fly(false, [&](Vec2 v, float t) {
        return PhysicsWorld::BallisticPoint(start, v, t, g) + g * (0.5f * p.step * t);
    });
    EXPECT_LT(worst, 2e-3f);
    // With g = 9.81 and h = 1/60 the offset after 2.4 s is 0.196. The smallest, at 1/120 or half
    // gravity, is 0.098, still above the required 0.04.
    const float offsetAtEnd = (g * (0.5f * p.step * 2.4f)).Length();
    EXPECT_GT(offsetAtEnd, 20 * 2e-3f);  // large enough that the first test tells them apart
}

// Besides direction and speed, the cases vary step length, world gravity and gravity scale, since
// the offset depends on all three of these.
INSTANTIATE_TEST_SUITE_P(Throws, BallisticTest,
                         ::testing::Values(Throw{10, 30, kStep, {0, -9.81f}, 1},   // lob
                                           Throw{25, 45, kStep, {0, -9.81f}, 1},   // across the field
                                           Throw{40, 75, kStep, {0, -9.81f}, 1},   // steep and fast
                                           Throw{18, -20, kStep, {0, -9.81f}, 1},  // thrown downwards
                                           Throw{22, 135, kStep, {0, -9.81f}, 1},  // to the left
                                           Throw{25, 45, 1.0f / 120, {0, -9.81f}, 1},
                                           Throw{25, 45, 1.0f / 40, {0, -9.81f}, 1},
                                           Throw{20, 60, kStep, {0, -20.0f}, 1},   // tuned gravity
                                           Throw{20, 60, kStep, {0, -9.81f}, 0.5f}));  // floaty object

TEST_F(PhysicsTest, BallisticPointIsTheExactArc) {
    // x = 1 + 3*2 = 7, and y = 2 + 4*2 - 10*2*2/2 = -10.
    const Vec2 p = PhysicsWorld::BallisticPoint({1, 2}, {3, 4}, 2.0f, {0, -10});
    EXPECT_FLOAT_EQ(p.x, 7.0f);
    EXPECT_FLOAT_EQ(p.y, 2 + 8 - 20.0f);
    EXPECT_EQ(PhysicsWorld::BallisticPoint({1, 2}, {3, 4}, 0.0f, {0, -10}), Vec2(1, 2));
}

TEST_F(PhysicsTest, GravityIsOneSettingTheBodiesFollow) {
    EXPECT_EQ(world->Gravity(), PhysicsWorld::kDefaultGravity);
    GameObject* ball = Ball({0, 10});
    Run(0.5f);
    ASSERT_LT(Body(ball).Velocity().y, -4.0f);  // falling
    world->SetGravity({5, 0});
    // Clears the speed gained under the old gravity, so one second at 5 gives exactly 5 sideways
    // and any vertical speed would come from a stale setting.
    Body(ball).SetVelocity({0, 0});
    Run(1.0f);
    EXPECT_NEAR(Body(ball).Velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(Body(ball).Velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(world->Gravity(), Vec2(5, 0));
}

struct Scale {
    double timeScale;
    int frames;
    uint64_t steps;
};

class TimeScaleTest : public PhysicsTest, public ::testing::WithParamInterface<Scale> {};

TEST_P(TimeScaleTest, StepsFollowTheScaledDelta) {
    const Scale& s = GetParam();
    GameObject* ball = Ball({0, 50});
    // The product is formed in double and rounded to float once, as the delta is passed.
    for (int i = 0; i < s.frames; ++i) world->Step(float(s.timeScale * (1.0 / 60.0)));
    EXPECT_EQ(world->StepCount(), s.steps);
    // Semi-implicit Euler from rest: y = y0 + g*h^2*n(n+1)/2.
    const double n = double(s.steps), h = kStep;
    // For 30 steps this gives 50 - 9.81 * 30 * 31 / 7200 = 48.73. With no steps it stays at 50.
    EXPECT_NEAR(Body(ball).Position().y, 50 + 0.5 * -9.81 * h * h * n * (n + 1), 1e-3);
}

// Scale 0.3 over 100 frames comes to exactly 30 steps, though no single frame is a whole step.
// Rounding in the summed remainder must not cost the last one.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(Scale{0.0, 60, 0}, Scale{0.5, 60, 30}, Scale{0.25, 60, 15},
                                           Scale{1.0, 60, 60}, Scale{2.0, 30, 60}, Scale{0.3, 100, 30}));

TEST_F(PhysicsTest, BadDeltasRunNoSteps) {
    Ball({0, 10});
    // All go to the same world, so a bad value that got into the leftover time would show in the
    // calls after it. The closing zero would run any steps still owed.
    for (float dt : {-1.0f, std::nanf(""), INFINITY, 0.0f}) world->Step(dt);
    EXPECT_EQ(world->StepCount(), 0u);
}

TEST_F(PhysicsTest, LongFrameIsCappedAndTheRestDropped) {
    Ball({0, 10});
    // At 1/60 this frame owes 60 steps, and the cap cuts that short.
    world->Step(1.0f);
    EXPECT_EQ(world->StepsLastCall(), world->maxStepsPerFrame);
    EXPECT_EQ(world->InterpolationAlpha(), 0.0f);
    // If the surplus had been kept, this empty frame would start working it off.
    world->Step(0.0f);
    EXPECT_EQ(world->StepsLastCall(), 0);
    EXPECT_EQ(world->StepCount(), uint64_t(world->maxStepsPerFrame));
}

TEST_F(PhysicsTest, FixedStepIsConfigurableAndRejectsNonsense) {
    world->SetFixedStep(1.0f / 30);
    // 0.1 s is exactly three steps of 1/30, so float rounding must not turn it into two.
    world->Step(0.1f);
    EXPECT_EQ(world->StepsLastCall(), 3);
    // Zero and negative lengths are ignored and the earlier value stays in force.
    world->SetFixedStep(0.0f);
    world->SetFixedStep(-1.0f);
    EXPECT_FLOAT_EQ(world->FixedStep(), 1.0f / 30);
}

TEST_F(PhysicsTest, ObjectIsDrawnBetweenTheLastTwoSteps) {
    world->interpolate = true;
    // Without gravity the motion is even, so the drawn position is simply a fraction of 0.1 units.
    world->SetGravity({0, 0});
    GameObject* o = Ball({0, 0});
    Rigidbody2D& rb = Body(o);
    rb.SetVelocity({6, 0});             // 0.1 units per step
    rb.SetAngularVelocity(60);          // 1 degree per step
    const Transform& t = o->GetTransform();

    world->Step(1.5f * kStep);          // one step, half a step left over
    EXPECT_EQ(world->StepsLastCall(), 1);
    EXPECT_NEAR(rb.Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(world->InterpolationAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(t.Position().x, 0.05f, 1e-5f);
    EXPECT_NEAR(t.Rotation(), 0.5f, 1e-3f);

    // The leftover is now 0.75 of a step, so the object is drawn at 0 + 0.75 * 0.1 while the body
    // stays at 0.1.
    world->Step(0.25f * kStep);         // no step, further along
    EXPECT_EQ(world->StepsLastCall(), 0);
    EXPECT_NEAR(t.Position().x, 0.075f, 1e-5f);

    world->Step(0.25f * kStep);         // a step, nothing left over: at the step's start
    EXPECT_EQ(world->StepsLastCall(), 1);
    EXPECT_NEAR(rb.Position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(t.Position().x, 0.1f, 1e-5f);

    // With interpolation off, even an empty frame puts the transform right on the body's pose.
    world->interpolate = false;
    world->Step(0.0f);
    EXPECT_NEAR(t.Position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(t.Rotation(), 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, TeleportDoesNotSmearAcrossTheInterpolation) {
    world->interpolate = true;
    world->SetGravity({0, 0});
    GameObject* o = Ball({0, 0});
    Body(o).SetVelocity({6, 0});
    world->Step(1.5f * kStep);
    // The jump has to replace the earlier pose as well as the current one. Otherwise the next
    // frame, at 0.75 of a step, would draw the ball at 0.75 * 20 = 15.
    Body(o).SetPosition({20, 3});
    EXPECT_EQ(o->GetTransform().Position(), Vec2(20, 3));
    EXPECT_EQ(Body(o).Position(), Vec2(20, 3));
    world->Step(0.25f * kStep);  // no step: drawn where it was put, not between old and new
    EXPECT_NEAR(o->GetTransform().Position().x, 20.0f, 1e-5f);
    // Completes the step, and the kept velocity of 6 adds 0.1 to the new place.
    world->Step(0.25f * kStep);
    EXPECT_NEAR(Body(o).Position().x, 20.1f, 1e-4f);
}

TEST_F(PhysicsTest, BodyOnAChildObjectWritesAConvertedLocalPose) {
    GameObject* parent = scene.CreateObject("Fighter");
    parent->GetTransform().localPosition = {10, 5};
    parent->GetTransform().localRotation = 90;
    parent->GetTransform().localScale = {2, 2};
    GameObject* arm = scene.CreateObject("Arm", parent);
    // Parent scale and rotation come before its position: (1, 0) doubled is (2, 0), turned by 90
    // degrees (0, 2), and moved (10, 7).
    arm->GetTransform().localPosition = {1, 0};  // world (10, 7)
    auto* rb = arm->AddComponent<Rigidbody2D>();
    arm->AddComponent<BoxCollider2D>(Vec2{0.2f, 1.0f});
    EXPECT_NEAR(rb->Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(rb->Position().y, 7.0f, 1e-5f);
    EXPECT_NEAR(rb->Rotation(), 90.0f, 1e-4f);
    rb->SetAngularVelocity(90);
    // Half a second lowers the body by about 1.27 to 5.73 and turns it 45 degrees, to 135.
    Run(0.5f);
    const Transform& t = arm->GetTransform();
    EXPECT_NEAR(t.Position().x, rb->Position().x, 1e-4f);
    EXPECT_NEAR(t.Position().y, rb->Position().y, 1e-4f);
    EXPECT_NEAR(t.Rotation(), rb->Rotation(), 1e-3f);
    EXPECT_LT(rb->Position().y, 6.0f);  // it fell
    // Local values are relative to the unmoved parent.
    const Vec2 local = parent->GetTransform().InverseTransformPoint(rb->Position());
    EXPECT_NEAR(t.localPosition.x, local.x, 1e-4f);
    EXPECT_NEAR(t.localPosition.y, local.y, 1e-4f);
    // The parent's 90 degrees come off again, which leaves about 45 as the local angle.
    EXPECT_NEAR(t.localRotation, rb->Rotation() - 90.0f, 1e-3f);
}

TEST_F(PhysicsTest, CodeMovingTheTransformTakesTheBodyAlongEvenWhenPaused) {
    GameObject* o = Ball({0, 10});
    Run(0.2f);
    // These are plain writes to the transform's fields, so the world has to notice the change by
    // itself at the next call.
    o->GetTransform().localPosition = {30, 20};
    o->GetTransform().localRotation = 45;
    world->Step(0.0f);  // paused game: no step, but the body goes where code put it
    EXPECT_EQ(Body(o).Position(), Vec2(30, 20));
    EXPECT_NEAR(Body(o).Rotation(), 45.0f, 1e-4f);
    EXPECT_EQ(o->GetTransform().Position(), Vec2(30, 20));
    world->Step(kStep);
    EXPECT_LT(Body(o).Position().y, 20.0f);
    EXPECT_NEAR(Body(o).Position().x, 30.0f, 1e-4f);
}

TEST_F(PhysicsTest, SyncFromTransformTakesTheEditAtOnce) {
    GameObject* o = Ball({0, 10});
    o->GetTransform().localPosition = {-5, 2};
    // The edit alone doesn't reach the body; that takes a step or the explicit sync below.
    EXPECT_EQ(Body(o).Position(), Vec2(0, 10));
    Body(o).SyncFromTransform();
    EXPECT_EQ(Body(o).Position(), Vec2(-5, 2));
}

TEST_F(PhysicsTest, MovingAParentMovesTheBodiesBelowIt) {
    GameObject* root = scene.CreateObject("Fighter");
    GameObject* torso = Ball({0, 3}, 0.5f, "Torso");
    // Reparenting keeps the world position. The head stays at y 4 and doesn't end up at 3 + 4 = 7,
    // as the last check shows.
    torso->SetParent(root);
    GameObject* head = Ball({0, 4}, 0.3f, "Head");
    head->SetParent(torso);
    // With gravity off and the balls 1 apart (radii 0.5 and 0.3), nothing but the parent's move
    // can change the positions.
    world->SetGravity({0, 0});
    Run(0.1f);
    // The root has no body and sits two levels above the head. Both bodies must shift by 12 once;
    // if the head also added its torso's move, it would land at 24.
    root->GetTransform().localPosition = {12, 0};
    world->Step(kStep);
    EXPECT_NEAR(Body(torso).Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(Body(head).Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(Body(head).Position().y, 4.0f, 1e-4f);
}

}  // namespace
