// Which body a collider goes to, where its shape sits, and the queries that find it.
#include "PhysicsFixture.h"

#include <algorithm>

using namespace physics_test;

namespace {

bool Has(const std::vector<Collider2D*>& v, const Collider2D* c) { return std::find(v.begin(), v.end(), c) != v.end(); }

TEST_F(PhysicsTest, CollidersOnChildrenJoinTheNearestAncestorBody) {
    GameObject* spear = scene.CreateObject("Spear");
    spear->GetTransform().localPosition = {0, 10};
    auto* spearBody = spear->AddComponent<Rigidbody2D>();
    GameObject* shaft = scene.CreateObject("Shaft", spear);
    shaft->GetTransform().localPosition = {1, 0};
    auto* shaftShape = shaft->AddComponent<BoxCollider2D>(Vec2{2, 0.1f});
    GameObject* tip = scene.CreateObject("Tip", shaft);
    tip->GetTransform().localPosition = {1.2f, 0};
    auto* tipShape = tip->AddComponent<CircleCollider2D>(0.1f);
    // A part with a body of its own takes the colliders below it.
    GameObject* flag = scene.CreateObject("Flag", shaft);
    flag->GetTransform().localPosition = {0, 3};  // out of the way of the turning spear
    auto* flagBody = flag->AddComponent<Rigidbody2D>();
    GameObject* cloth = scene.CreateObject("Cloth", flag);
    cloth->GetTransform().localPosition = {0, 0.5f};
    auto* clothShape = cloth->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});

    EXPECT_EQ(shaftShape->AttachedRigidbody(), spearBody);
    EXPECT_EQ(tipShape->AttachedRigidbody(), spearBody);
    EXPECT_EQ(clothShape->AttachedRigidbody(), flagBody);
    EXPECT_EQ(world->BodyCount(), 3);  // ground, spear, flag: no extra static bodies

    // The compound turns as one (about its centre of mass, out along the shaft); the
    // tip rides 2.2 units out along the body's x axis and its collider is there too.
    world->SetGravity({0, 0});
    spearBody->SetAngularVelocity(90);
    Run(1.0f);
    EXPECT_NEAR(spearBody->Rotation(), 90.0f, 0.1f);
    const Vec2 tipAt = tip->GetTransform().Position();
    const Vec2 expected = spearBody->Position() + Rotate({2.2f, 0}, spearBody->Rotation());
    EXPECT_NEAR(tipAt.x, expected.x, 1e-3f);
    EXPECT_NEAR(tipAt.y, expected.y, 1e-3f);
    EXPECT_TRUE(Has(world->OverlapPoint(tipAt), tipShape));
    EXPECT_FALSE(Has(world->OverlapPoint(tipAt), shaftShape));
}

TEST_F(PhysicsTest, ShapeSitsAtTheChildsPlacePlusOffsetInTheBodysFrame) {
    GameObject* o = scene.CreateObject("Piano");
    o->GetTransform().localPosition = {5, 5};
    o->GetTransform().localRotation = 90;
    o->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    GameObject* leg = scene.CreateObject("Leg", o);
    leg->GetTransform().localPosition = {2, 0};
    leg->GetTransform().localScale = {2, 2};
    ColliderSettings s;
    s.offset = {0.25f, 0};
    leg->AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f}, s);
    // Leg at (5, 7); the offset in the leg's doubled scale adds 0.5 along the body's +x (world +y).
    EXPECT_EQ(world->OverlapPoint({5, 7.5f}).size(), 1u);
    EXPECT_TRUE(world->OverlapPoint({5, 7.5f + 0.25f}).empty());  // half size is 0.2 when scaled
    EXPECT_EQ(world->OverlapPoint({5, 7.5f + 0.15f}).size(), 1u);
}

TEST_F(PhysicsTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
    GameObject* o = scene.CreateObject("Stone");
    o->GetTransform().localPosition = {0, 10};
    auto* shape = o->AddComponent<CircleCollider2D>(0.4f);
    GameObject* chip = scene.CreateObject("Chip", o);
    auto* chipShape = chip->AddComponent<CircleCollider2D>(0.1f, ColliderSettings{{0.5f, 0}});
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr);  // static on its own for now
    EXPECT_EQ(world->BodyCount(), 3);
    auto* rb = o->AddComponent<Rigidbody2D>();
    EXPECT_EQ(shape->AttachedRigidbody(), rb);
    EXPECT_EQ(chipShape->AttachedRigidbody(), rb);
    EXPECT_EQ(world->BodyCount(), 2);  // the stand-in static bodies are gone
    Run(1.0f);
    EXPECT_LT(rb->Position().y, 6.0f);
    EXPECT_TRUE(Has(world->OverlapPoint(rb->Position()), shape));
    EXPECT_TRUE(Has(world->OverlapPoint(chip->GetTransform().Position() + Vec2{0.5f, 0}), chipShape));
}

TEST_F(PhysicsTest, ColliderWithoutAnyBodyIsStaticAndFollowsItsObject) {
    GameObject* arm = scene.CreateObject("Arm");
    GameObject* shield = scene.CreateObject("Shield", arm);
    shield->GetTransform().localPosition = {0, 2};
    auto* shape = shield->AddComponent<BoxCollider2D>(Vec2{2, 0.2f});
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr);
    GameObject* ball = Ball({0, 4});
    Run(1.0f);
    EXPECT_NEAR(Body(ball).Position().y, 2.6f, 0.02f);  // resting on the shield
    // The arm swings (an animation moves transforms): the shield's body goes along.
    arm->GetTransform().localPosition = {10, 0};
    world->Step(kStep);
    EXPECT_TRUE(Has(world->OverlapPoint({10, 2}), shape));
    EXPECT_TRUE(world->OverlapPoint({0, 2}).empty());
    Run(1.0f);
    EXPECT_LT(Body(ball).Position().y, 0.0f);  // nothing under the ball any more
}

TEST_F(PhysicsTest, CapsuleIsABoxBetweenTwoCaps) {
    struct Case {
        Vec2 size;
        CapsuleDirection dir;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {{1, 3}, CapsuleDirection::Vertical, {0, 1.45f}, {0.45f, 1.45f}},       // cap round at the top
        {{1, 3}, CapsuleDirection::Vertical, {0.45f, 0}, {0.55f, 0}},           // straight side
        {{3, 1}, CapsuleDirection::Horizontal, {-1.45f, 0}, {-1.45f, 0.45f}},
        {{1, 0.5f}, CapsuleDirection::Vertical, {0.45f, 0}, {0, 0.55f}},        // too short: a circle
    };
    for (const Case& c : cases) {
        GameObject* o = scene.CreateObject("Capsule");
        o->GetTransform().localPosition = {50, 50};
        auto* cap = o->AddComponent<CapsuleCollider2D>(c.size, c.dir);
        EXPECT_TRUE(cap->OverlapsPoint(Vec2{50, 50} + c.inside)) << c.size.x << "x" << c.size.y;
        EXPECT_FALSE(cap->OverlapsPoint(Vec2{50, 50} + c.outside)) << c.size.x << "x" << c.size.y;
        o->Destroy();
        world->Step(0);
    }
}

TEST_F(PhysicsTest, PolygonTakesTheHullAndRejectsWhatBox2DCannot) {
    GameObject* o = scene.CreateObject("Shard");
    // Unordered corners of a unit square plus an inner point.
    auto* poly = o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{1, 1}, {0, 0}, {0.5f, 0.5f}, {1, 0}, {0, 1}});
    EXPECT_TRUE(poly->OverlapsPoint({0.9f, 0.9f}));
    EXPECT_FALSE(poly->OverlapsPoint({1.1f, 0.5f}));
    LogCapture log;
    poly->SetPoints({{0, 0}, {1, 1}, {2, 2}});  // a line
    EXPECT_FALSE(poly->HasShapes());
    poly->SetPoints({{0, 0}, {1e-4f, 0}, {0, 1e-4f}});  // a crumb
    EXPECT_FALSE(poly->HasShapes());
    EXPECT_EQ(log.Count("polygon needs 3 to 8 corners"), 2);
    poly->SetPoints({{0, 0}, {2, 0}, {1, 2}});
    EXPECT_TRUE(poly->OverlapsPoint({1, 1}));
}

TEST_F(PhysicsTest, RaycastFindsTheClosestSolidCollider) {
    GameObject* near = scene.CreateObject("Near");
    near->GetTransform().localPosition = {5, 0};
    auto* nearShape = near->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* far = scene.CreateObject("Far");
    far->GetTransform().localPosition = {10, 0};
    auto* farShape = far->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* fog = scene.CreateObject("Fog");
    fog->GetTransform().localPosition = {2, 0};
    auto* fogShape = fog->AddComponent<BoxCollider2D>(Vec2{1, 1}, Trigger());

    auto hit = world->Raycast({0, 0}, {20, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearShape);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->fraction, 4.5f / 20, 1e-4f);

    auto withTriggers = world->Raycast({0, 0}, {20, 0}, {0xFFFF, true});
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, fogShape);

    farShape->SetFilter(2, 0xFFFF);
    auto masked = world->Raycast({0, 0}, {20, 0}, {2, false});
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->collider, farShape);

    EXPECT_FALSE(world->Raycast({0, 3}, {20, 3}));
    EXPECT_FALSE(world->Raycast({5, 0}, {5, 0}));  // no length
    near->Destroy();  // marked: already out of queries
    EXPECT_EQ(world->Raycast({0, 0}, {20, 0})->collider, farShape);
}

TEST_F(PhysicsTest, OverlapsListEachColliderOnce) {
    GameObject* a = scene.CreateObject("Vase");
    auto* capsule = a->AddComponent<CapsuleCollider2D>(Vec2{1, 3});
    GameObject* b = scene.CreateObject("Chest");
    b->GetTransform().localPosition = {3, 0};
    auto* box = b->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* zone = scene.CreateObject("Zone");
    auto* trigger = zone->AddComponent<CircleCollider2D>(4.0f, Trigger());

    auto all = world->OverlapBox({0, 0}, {10, 4}, 0, {0xFFFF, true});
    EXPECT_EQ(all.size(), 3u);  // the capsule's three fixtures count once
    EXPECT_TRUE(Has(all, capsule) && Has(all, box) && Has(all, trigger));
    auto solids = world->OverlapBox({0, 0}, {10, 4});
    EXPECT_EQ(solids.size(), 2u);
    EXPECT_FALSE(Has(solids, trigger));
    // A thin upright box between the two misses both; turned flat it reaches the chest.
    EXPECT_TRUE(world->OverlapBox({2.2f, 0}, {0.2f, 3}, 0).empty());
    EXPECT_EQ(world->OverlapBox({2.2f, 0}, {0.2f, 3}, 90), (std::vector<Collider2D*>{box}));
    EXPECT_EQ(world->OverlapPoint({0, 1.2f}), (std::vector<Collider2D*>{capsule}));
    EXPECT_TRUE(world->OverlapPoint({1.5f, 0}).empty());
    box->SetEnabled(false);
    EXPECT_FALSE(Has(world->OverlapBox({0, 0}, {10, 4}), box));
}

}  // namespace
