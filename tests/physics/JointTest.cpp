// Hinge and fixed joints: a ragdoll chain that holds together, joints going with their
// bodies, connection by path, pins and welds.
#include "PhysicsFixture.h"

#include <algorithm>

using namespace physics_test;

namespace {

// Hangs bodies from hinges and welds, runs the world and measures how far the joined points drift
// apart, how far the joints turn and what happens when one end is destroyed. A joint component is
// connected by the world during Step(), so connection state is read after at least one call. A
// joint may name its other end by pointer, by path, or with null for a fixed point in the world.
// Anchors are given in the space of the object that owns the joint.
ColliderSettings Bone() {
    ColliderSettings s;
    s.group = -1;  // one fighter's bones don't collide with each other
    s.friction = 0.6f;
    return s;
}

// Plain pointers into the scene. They are unset until MakeChain() fills them and must not be used
// once a flush has freed their object.
struct Chain {
    GameObject* torso;
    GameObject* upper;
    GameObject* lower;
    HingeJoint2D* hip;
    HingeJoint2D* knee;
};

// Torso with an upper and a lower leg hanging from it, each bone a child of the one
// above, each hinged at its top to its parent.
Chain MakeChain(Scene& scene, Vec2 at) {
    Chain c;
    c.torso = scene.CreateObject("Torso");
    c.torso->GetTransform().localPosition = at;
    // The masses 20, 6 and 4 add up to the 30 kg that hit the floor in the ragdoll test.
    c.torso->AddComponent<Rigidbody2D>()->SetMass(20);
    c.torso->AddComponent<BoxCollider2D>(Vec2{1, 1.6f}, Bone());
    c.upper = scene.CreateObject("UpperLeg", c.torso);
    // Half the torso (0.8) plus half the leg (0.5) is 1.3, so the leg starts right below the
    // torso. The hinge anchor, 0.5 above the leg's centre, then lies on the torso's bottom edge.
    c.upper->GetTransform().localPosition = {0, -1.3f};
    c.upper->AddComponent<Rigidbody2D>()->SetMass(6);
    c.upper->AddComponent<BoxCollider2D>(Vec2{0.35f, 1.0f}, Bone());
    c.hip = c.upper->AddComponent<HingeJoint2D>("..", Vec2{0, 0.5f});
    // Both joints' ranges contain 0, the straight pose they are made in. The knee starts at the
    // upper end of its range and can bend one way.
    c.hip->SetLimits(-30, 120);
    c.lower = scene.CreateObject("LowerLeg", c.upper);
    c.lower->GetTransform().localPosition = {0, -1.0f};
    c.lower->AddComponent<Rigidbody2D>()->SetMass(4);
    c.lower->AddComponent<BoxCollider2D>(Vec2{0.3f, 1.0f}, Bone());
    c.knee = c.lower->AddComponent<HingeJoint2D>("..", Vec2{0, 0.5f});
    c.knee->SetLimits(-130, 0);
    return c;
}

TEST_F(PhysicsTest, RagdollChainTumblesInOnePieceAndComesToRestOnTheFloor) {
    GameObject* floor = Floor(0);
    Chain c = MakeChain(scene, {0, 8});
    // The torso alone is set in motion; the legs have to be dragged along through the hinges.
    Body(c.torso).SetVelocity({3, 2});
    Body(c.torso).SetAngularVelocity(200);
    world->Step(kStep);
    ASSERT_TRUE(c.hip->IsConnected());
    ASSERT_TRUE(c.knee->IsConnected());
    EXPECT_EQ(c.hip->Connected(), c.torso);
    EXPECT_EQ(c.knee->Connected(), c.upper);
    bool landed = false;
    Shape(floor).OnCollisionEnter.Add([&](const Collision2D&) { landed = true; });

    // Each hinge's anchor is computed once from either body. The two points coincide in a perfect
    // joint, so their distance is the error the solver leaves. The worse of the two joints counts.
    auto gap = [&] {
        float g = 0;
        for (const HingeJoint2D* j : {c.hip, c.knee}) g = std::max(g, (j->AnchorOnOwner() - j->AnchorOnConnected()).Length());
        return g;
    };
    float flightGap = 0, impactGap = 0, mostTurned = 0, worstWriteBack = 0;
    const float startRotation = Body(c.torso).Rotation();
    // Six seconds at 60 steps each. The landing handler runs inside Step(), so the gap of the
    // landing step itself already goes to impactGap.
    for (int i = 0; i < 6 * 60; ++i) {
        world->Step(kStep);
        (landed ? impactGap : flightGap) = std::max(landed ? impactGap : flightGap, gap());
        mostTurned = std::max(mostTurned, std::abs(Body(c.torso).Rotation() - startRotation));
        // Nested bones: each object shows its own body's pose through its parents.
        for (GameObject* bone : {c.torso, c.upper, c.lower})
            worstWriteBack = std::max(worstWriteBack, (bone->GetTransform().Position() - Body(bone).Position()).Length());
    }
    EXPECT_TRUE(landed);
    EXPECT_LT(flightGap, 0.01f);  // tight while tumbling through the air
    EXPECT_LT(impactGap, 0.1f);   // gives a little when 30 kg hit the floor at 12 units/s
    EXPECT_LT(gap(), 0.01f);      // and closes again
    EXPECT_GT(mostTurned, 90.0f);
    EXPECT_LT(worstWriteBack, 1e-3f);
    for (GameObject* bone : {c.torso, c.upper, c.lower}) {
        SCOPED_TRACE(bone->Name());
        EXPECT_LT(Body(bone).Velocity().Length(), 0.05f);  // at rest
        // A leg lying flat has its centre at half its width, 0.15 or 0.175, and an upright torso
        // has it at 0.8. Both fit between these bounds, while a bone sunk into the floor or
        // propped on another doesn't.
        EXPECT_GT(Body(bone).Position().y, 0.1f);          // on the floor, not in it
        EXPECT_LT(Body(bone).Position().y, 1.0f);
    }
    // The 3 degrees beyond each limit leave room for the solver's slop.
    EXPECT_GE(c.hip->Angle(), -30 - 3.0f);
    EXPECT_LE(c.hip->Angle(), 120 + 3.0f);
    EXPECT_GE(c.knee->Angle(), -130 - 3.0f);
    EXPECT_LE(c.knee->Angle(), 0 + 3.0f);
}

TEST_F(PhysicsTest, DestroyedBoneTakesItsJointsAndLeavesTheRest) {
    Floor(0);
    Chain c = MakeChain(scene, {0, 8});
    Run(0.5f);
    // Five bodies: ground, floor and three bones.
    const int before = world->BodyCount();
    c.lower->Destroy();
    // The lower leg's body goes in this step, before the flush. The knee belongs to that leg and
    // goes too, while the hip joins the two bones that stay.
    world->Step(kStep);
    EXPECT_EQ(world->BodyCount(), before - 1);
    EXPECT_TRUE(c.hip->IsConnected());
    scene.FlushDestroyed();
    Run(1.0f);
    EXPECT_TRUE(c.hip->IsConnected());
    c.torso->Destroy();  // the root: everything below goes
    world->Step(kStep);
    EXPECT_EQ(world->BodyCount(), 2);  // ground and floor
    scene.FlushDestroyed();
    Run(0.5f);
}

TEST_F(PhysicsTest, JointWhoseConnectedBodyGoesIsBrokenForGood) {
    GameObject* hook = scene.CreateObject("Hook");
    hook->GetTransform().localPosition = {0, 10};
    hook->AddComponent<Rigidbody2D>(BodyType::Static);
    hook->AddComponent<CircleCollider2D>(0.2f);
    GameObject* lamp = Ball({0, 8}, 0.3f, "Lamp");
    // The anchor is 2 above the lamp's centre, 8 + 2 = 10, which is the hook's centre.
    auto* j = lamp->AddComponent<HingeJoint2D>(hook, Vec2{0, 2});
    Run(1.0f);
    ASSERT_TRUE(j->IsConnected());
    EXPECT_NEAR(Body(lamp).Position().y, 8.0f, 0.02f);  // hanging
    hook->Destroy();
    world->Step(kStep);
    EXPECT_FALSE(j->IsConnected());
    // Broken differs from not yet connected: a waiting joint is tried again at later steps, a
    // broken one isn't, even after the hook has been freed.
    EXPECT_TRUE(j->IsBroken());
    scene.FlushDestroyed();
    Run(1.0f);
    EXPECT_FALSE(j->IsConnected());
    // One second of free fall from 8 ends near 3, so a lamp that still hung would fail here.
    EXPECT_LT(Body(lamp).Position().y, 5.0f);  // falling
}

TEST_F(PhysicsTest, RemadeJointHoldsOnToTheSameBodyAfterItsPointObjectWent) {
    GameObject* wagon = Ball({0, 5}, 0.5f, "Wagon");
    // Box2D moves a kinematic body by its velocity alone, so neither gravity nor the cart's pull
    // can shift the wagon.
    Body(wagon).SetType(BodyType::Kinematic);
    GameObject* hitch = scene.CreateObject("Hitch", wagon);  // a point on the wagon, no body
    hitch->GetTransform().localPosition = {1, 0};
    GameObject* cart = Ball({2, 5}, 0.4f, "Cart");
    // Both sides name the same point: hitch at 0 + 1 and cart anchor at 2 - 1 are both x = 1. The
    // hitch has no body, so the joint takes the wagon above it.
    auto* j = cart->AddComponent<HingeJoint2D>(hitch, Vec2{-1, 0});
    world->Step(kStep);
    ASSERT_TRUE(j->IsConnected());
    EXPECT_EQ(j->Connected(), wagon);
    hitch->Destroy();
    scene.FlushDestroyed();
    // A new anchor makes the joint be built again at the next step. The hitch is freed by now, so
    // this works only if the joint remembered the wagon's body and doesn't go back to the hitch.
    j->SetAnchor({-0.5f, 0});
    world->Step(kStep);
    EXPECT_TRUE(j->IsConnected());
    EXPECT_EQ(j->Connected(), wagon);
    Body(wagon).MovePosition({-3, 5});
    Run(1.0f);
    EXPECT_LT(Body(cart).Position().x, 0.0f);  // pulled along
}

TEST_F(PhysicsTest, HingeWithoutConnectedObjectPinsToTheWorld) {
    GameObject* bob = Ball({2, 10}, 0.2f, "Bob");
    // The anchor lands at (2 - 2, 10), so the bob swings on a radius of 2 around (0, 10), starting
    // level with the pin.
    auto* pin = bob->AddComponent<HingeJoint2D>(nullptr, Vec2{-2, 0});
    // The start values lie outside the expected results, so the first sample replaces them.
    float nearest = 10, farthest = 0, lowest = 10;
    for (int i = 0; i < 180; ++i) {
        world->Step(kStep);
        const float r = (Body(bob).Position() - Vec2{0, 10}).Length();
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
        lowest = std::min(lowest, Body(bob).Position().y);
    }
    EXPECT_TRUE(pin->IsConnected());
    // Null is the normal answer for a pin, so Connected() alone can't tell whether a joint is
    // made.
    EXPECT_EQ(pin->Connected(), nullptr);
    EXPECT_GT(nearest, 2.0f - 0.02f);
    EXPECT_LT(farthest, 2.0f + 0.02f);
    EXPECT_NEAR(lowest, 8.0f, 0.05f);  // swung through the bottom
}

TEST_F(PhysicsTest, FixedJointHoldsTheRelativePose) {
    world->SetGravity({0, -3});
    GameObject* crate = scene.CreateObject("Crate");
    crate->GetTransform().localPosition = {0, 10};
    crate->AddComponent<Rigidbody2D>()->SetMass(3);
    crate->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* spear = scene.CreateObject("Spear");
    spear->GetTransform().localPosition = {1.2f, 10.3f};
    spear->GetTransform().localRotation = 20;
    spear->AddComponent<Rigidbody2D>()->SetMass(1);
    spear->AddComponent<BoxCollider2D>(Vec2{1.5f, 0.1f});
    // The tip lies 0.7 back along the 20 degree slope: x = 1.2 - 0.66 = 0.54, close to the crate's
    // right face at 0.5.
    spear->AddComponent<FixedJoint2D>(crate, Vec2{-0.7f, 0});  // stuck in at its tip
    Body(crate).SetAngularVelocity(120);
    Body(crate).SetVelocity({2, 4});
    // The weld is made in this step, so the reference pose below is taken with the joint already
    // in force.
    world->Step(kStep);
    const Transform& ct = crate->GetTransform();
    // Measuring in the crate's space takes out the shared flight and spin, and what remains is
    // movement between the two bodies. ct is a reference and follows the crate as it moves.
    const Vec2 startLocal = ct.InverseTransformPoint(spear->GetTransform().Position());
    const float startAngle = Body(spear).Rotation() - Body(crate).Rotation();
    float worstDrift = 0, worstTurn = 0;
    for (int i = 0; i < 120; ++i) {
        world->Step(kStep);
        worstDrift = std::max(worstDrift, (ct.InverseTransformPoint(spear->GetTransform().Position()) - startLocal).Length());
        worstTurn = std::max(worstTurn, std::abs(Body(spear).Rotation() - Body(crate).Rotation() - startAngle));
    }
    // Makes sure the crate really turned; otherwise small drift would prove little.
    EXPECT_GT(std::abs(Body(crate).Rotation()), 90.0f);
    EXPECT_LT(worstDrift, 0.02f);
    EXPECT_LT(worstTurn, 1.0f);
}

TEST_F(PhysicsTest, PathIsLookedUpWhenTheJointIsMade) {
    GameObject* root = scene.CreateObject("Fighter");
    GameObject* leg = scene.CreateObject("Leg", root);
    leg->AddComponent<Rigidbody2D>();
    leg->AddComponent<BoxCollider2D>(Vec2{0.3f, 1});
    auto* hip = leg->AddComponent<HingeJoint2D>("../Torso", Vec2{0, 0.5f});
    // Capturing starts before the first attempt to connect, so the count covers all of them.
    LogCapture log;
    world->ConnectPendingJoints();
    world->Step(kStep);
    EXPECT_FALSE(hip->IsConnected());
    EXPECT_EQ(log.Count("no object at '../Torso'"), 1);  // said once, then waits
    GameObject* torso = scene.CreateObject("Torso", root);
    torso->GetTransform().localPosition = {0, 1.3f};
    torso->AddComponent<Rigidbody2D>();
    torso->AddComponent<BoxCollider2D>(Vec2{1, 1.6f});
    // A zero delta runs no physics step but still connects waiting joints, so this also works in a
    // paused game.
    world->Step(0);
    EXPECT_TRUE(hip->IsConnected());
    EXPECT_EQ(hip->Connected(), torso);
    EXPECT_EQ(log.Count("no object at"), 1);
}

TEST_F(PhysicsTest, HingeSettingsApplyToAMadeJoint) {
    GameObject* arm = Ball({2, 10}, 0.2f, "Arm");
    auto* elbow = arm->AddComponent<HingeJoint2D>(nullptr, Vec2{-2, 0});
    world->Step(kStep);
    ASSERT_TRUE(elbow->IsConnected());
    elbow->SetLimits(10, -10);  // reversed: swapped
    EXPECT_EQ(elbow->LowerAngle(), -10);
    EXPECT_EQ(elbow->UpperAngle(), 10);
    // The arm starts level at angle 0, right of its pin, so falling turns it clockwise into
    // negative angles.
    Run(2.0f);
    // Gravity pulls it down against the lower limit (Box2D allows 2 degrees of slop).
    EXPECT_GE(elbow->Angle(), -10 - 2.5f);
    EXPECT_LE(elbow->Angle(), 10 + 2.5f);
    // The limits must go first, or the motor would stop at 10 degrees.
    elbow->SetUseLimits(false);
    elbow->SetMotor(90, 1000);  // strong enough to lift it
    // One second at 90 degrees per second leads from about -10 to about 80, so 45 leaves time to
    // spin up.
    Run(1.0f);
    EXPECT_GT(elbow->Angle(), 45.0f);
}

}  // namespace
