/*
 * Checks the arithmetic of nested transforms and the life of objects in a scene: parenting,
 * lookup, activity, deferred destruction and clearing. A test makes its own scene, which owns the
 * objects, and works on them through plain pointers. Destroying an object marks it, and the flush
 * at the end of a frame frees it with its children, so the pointers hold until then. Small
 * components defined here report the callbacks they get, or change the tree from inside them.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Component;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace {

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// Reports its callbacks into counters held by the test, so they can still be read after the
// component itself has been freed.
struct Probe : Component {
    int* destroyed;
    std::vector<bool>* activeChanges;
    Probe(int* d, std::vector<bool>* a) : destroyed(d), activeChanges(a) {}
    void OnDestroy() override { ++*destroyed; }
    void OnActiveChanged(bool a) override { activeChanges->push_back(a); }
};

}  // namespace

TEST(Transform, ChildWorldPositionFollowsParentRotationAndScale) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->GetTransform().localPosition = {10, 0};
    parent->GetTransform().localRotation = 90;
    parent->GetTransform().localScale = {2, 2};
    GameObject* child = parent->CreateChild("child");
    child->GetTransform().localPosition = {1, 0};
    child->GetTransform().localRotation = 10;
    // Scale comes first, then rotation, then the parent's position: (1, 0) becomes (2, 0), then
    // (0, 2), then (10, 2). The child's own 10 degrees do not move it; they add to the parent's 90
    // to give 100.
    ExpectNear(child->GetTransform().Position(), {10, 2});
    EXPECT_NEAR(child->GetTransform().Rotation(), 100, 1e-4f);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2});
}

TEST(Transform, SetPositionAndInverseRoundTripUnderAParent) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->GetTransform().localPosition = {-3, 4};
    parent->GetTransform().localRotation = -37;
    // Unequal scales on a turned parent make the order matter: an inverse that undid scale and
    // rotation in the wrong order would not come back to the same point.
    parent->GetTransform().localScale = {1.5f, 0.5f};
    GameObject* child = parent->CreateChild("child");
    child->GetTransform().SetPosition({7, -2});
    ExpectNear(child->GetTransform().Position(), {7, -2});
    ExpectNear(parent->GetTransform().TransformPoint(parent->GetTransform().InverseTransformPoint({5, 5})), {5, 5});
}

// A pose written from an unturned transform must be the same to the bit as one worked
// out the long way, signed zeros included: seeded runs are compared byte for byte.
TEST(Transform, AnUnturnedRotationGivesTheLongWaysBits) {
    // The zeros are what can go wrong. For (-0, -0) at 0 degrees the long way gives x = -0 - (-0)
    // = +0, so a shortcut that returned the vector unchanged would differ in the sign bit.
    const Vec2 points[] = {{1.5f, -2.25f}, {-0.0f, 3.0f}, {0.0f, -0.0f}, {-0.0f, -0.0f}, {-7.0f, 0.0f}};
    for (float deg : {0.0f, -0.0f}) {
        const float r = deg * engine::kDegToRad, c = std::cos(r), s = std::sin(r);
        for (Vec2 v : points) {
            const Vec2 got = engine::Rotate(v, deg);
            const Vec2 longWay{v.x * c - v.y * s, v.x * s + v.y * c};
            // Signs are compared apart from the values because 0.0 and -0.0 compare as equal.
            EXPECT_EQ(std::signbit(got.x), std::signbit(longWay.x)) << deg << " " << v.x << "," << v.y;
            EXPECT_EQ(std::signbit(got.y), std::signbit(longWay.y)) << deg << " " << v.x << "," << v.y;
            EXPECT_EQ(got.x, longWay.x);
            EXPECT_EQ(got.y, longWay.y);
        }
    }
    ExpectNear(engine::Rotate({1, 0}, 90), {0, 1});
}

TEST(GameObject, ReparentingKeepsTheWorldPose) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->GetTransform().localPosition = {5, 5};
    a->GetTransform().localRotation = 30;
    GameObject* b = scene.CreateObject("b");
    b->GetTransform().localPosition = {1, 2};
    b->GetTransform().localRotation = 45;
    // To hold the world pose, the local one has to be worked out again: b's world rotation of 45
    // under a parent at 30 becomes a local rotation of 15.
    b->SetParent(a);
    ExpectNear(b->GetTransform().Position(), {1, 2});
    EXPECT_NEAR(b->GetTransform().Rotation(), 45, 1e-4f);
    EXPECT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(a->Find("b"), b);
    b->SetParent(nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);
    ExpectNear(b->GetTransform().Position(), {1, 2});
}

TEST(GameObject, ParentingUnderItsOwnChildIsRefused) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* c = a->CreateChild("c");
    // Accepting this would close a loop, with a and c each above the other and neither reachable
    // from the scene's roots. The call leaves both links as they were.
    a->SetParent(c);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(c->Parent(), a);
}

TEST(GameObject, FindByPathAndDeepName) {
    Scene scene;
    GameObject* root = scene.CreateObject("Hero");
    GameObject* body = root->CreateChild("Body");
    GameObject* arm = body->CreateChild("Arm");
    GameObject* hand = arm->CreateChild("HandPoint");
    EXPECT_EQ(root->Find("Body/Arm/HandPoint"), hand);
    EXPECT_EQ(root->Find("Body/Leg"), nullptr);
    EXPECT_EQ(root->FindDeep("HandPoint"), hand);
    // A search from the scene starts with the root's own name, while a search from an object
    // starts with the names of its children.
    EXPECT_EQ(scene.Find("Hero/Body/Arm"), arm);
    EXPECT_EQ(scene.Find("Nobody"), nullptr);
}

TEST(GameObject, ActiveInHierarchyAndNotifications) {
    Scene scene;
    int destroyed = 0;
    std::vector<bool> changes;
    GameObject* root = scene.CreateObject("root");
    GameObject* child = root->CreateChild("child");
    child->AddComponent<Probe>(&destroyed, &changes);
    root->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The object's own flag is separate from the state it inherits; switching the parent off does
    // not touch it.
    EXPECT_TRUE(child->ActiveSelf());
    child->SetActive(false);  // no change seen from the hierarchy
    root->SetActive(true);    // child still inactive itself
    child->SetActive(true);
    // Four calls, two notices. The component hears of a change in the combined state, which turns
    // off with the root and comes back only once both root and child are on.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(GameObject, DestroyFreesAtFlushWithChildren) {
    Scene scene;
    int destroyed = 0;
    std::vector<bool> changes;
    GameObject* root = scene.CreateObject("root");
    root->AddComponent<Probe>(&destroyed, &changes);
    root->CreateChild("child")->AddComponent<Probe>(&destroyed, &changes);
    GameObject* other = scene.CreateObject("other");
    root->Destroy();
    EXPECT_EQ(destroyed, 0) << "pointers stay valid until the end of the frame";
    EXPECT_EQ(scene.Find("root"), root);
    scene.FlushDestroyed();
    // Two, since the child goes with its root although Destroy was called on the root alone.
    EXPECT_EQ(destroyed, 2);
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Roots()[0].get(), other);
}

TEST(GameObject, ComponentLookupInChildren) {
    Scene scene;
    int d = 0;
    std::vector<bool> c;
    GameObject* root = scene.CreateObject("root");
    GameObject* leaf = root->CreateChild("a")->CreateChild("b");
    Probe* p = leaf->AddComponent<Probe>(&d, &c);
    // The plain lookup stays on the object itself; the component sits two levels below.
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
    std::vector<Probe*> all;
    root->GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(&p->Owner(), leaf);
}

namespace {
// On its way out, moves another object to the scene's root and makes new roots, as a
// pool does when the body its weapons stuck in goes away.
struct Rehomer : Component {
    // Null means nothing is moved out.
    GameObject* keep = nullptr;
    int spawn = 0;
    void OnDestroy() override {
        if (keep) keep->SetParent(nullptr);
        for (int i = 0; i < spawn; ++i) Owner().GetScene()->CreateObject("spawned");
    }
};
}  // namespace

// OnDestroy changes the list of roots while Clear is working through it. In the last case five
// roots each push their child to the top level and create 20 more objects, so 105 roots appear
// during the clearing and must be gone as well.
TEST(Scene, ClearingSurvivesObjectsThatMoveOrMakeOthersWhileTheyGo) {
    const struct {
        const char* what;
        int roots;
        int spawn;
        bool moveChild;
    } cases[] = {{"new roots while clearing", 3, 40, false},
                 {"a child moved to the root while its parent goes", 2, 0, true},
                 {"both", 5, 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        for (int i = 0; i < c.roots; ++i) {
            GameObject* root = scene.CreateObject("root");
            // Created as a root and then parented, so before the clearing the scene has c.roots
            // roots.
            GameObject* child = scene.CreateObject("child");
            child->SetParent(root);
            auto* r = root->AddComponent<Rehomer>();
            r->spawn = c.spawn;
            if (c.moveChild) r->keep = child;
        }
        scene.Clear();
        int left = 0;
        scene.ForEach([&](GameObject&) { ++left; });
        EXPECT_EQ(left, 0);
    }
}
