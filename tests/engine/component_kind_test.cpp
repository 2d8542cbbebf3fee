// Each object counts the kinds of component held in its subtree, so the engine's
// passes can skip subtrees without their kind. The counts must follow every change of
// the hierarchy, or a pass would skip a canvas or walk into emptiness for ever.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using engine::Component;
using engine::ComponentKind;
using engine::GameObject;
using engine::Scene;

namespace {

constexpr ComponentKind kMarked = ComponentKind::Canvas;
constexpr ComponentKind kOther = ComponentKind::Animator;

// A component of a chosen kind that can drop it and take it again.
struct Marker : Component {
    explicit Marker(ComponentKind kind = kMarked) : kind(kind) { SetKind(kind); }
    void Set(bool on) { SetKind(kind, on); }
    ComponentKind kind;
};

// On its way out, hands an object that hung on it to another parent (nullptr: the
// scene's root), as a pool takes back the weapons stuck in a body that goes away.
struct Handover : Component {
    GameObject* what = nullptr;
    GameObject* to = nullptr;
    void OnDestroy() override {
        if (what) what->SetParent(to);
    }
};

// Where a moved object goes: under another object, or to the scene's root.
struct Destination {
    const char* what;
    bool toRoot;
};
constexpr Destination kDestinations[] = {{"under another object", false}, {"to the scene's root", true}};

std::vector<bool> HoldsAlong(const std::vector<GameObject*>& objects, ComponentKind kind = kMarked) {
    std::vector<bool> out;
    for (GameObject* o : objects) out.push_back(o->Holds(kind));
    return out;
}

}  // namespace

TEST(ComponentKinds, AComponentMarksItsObjectAndEveryAncestorOnly) {
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* mid = root->CreateChild("mid");
    GameObject* leaf = mid->CreateChild("leaf");
    GameObject* sibling = root->CreateChild("sibling");
    EXPECT_EQ(HoldsAlong({root, mid, leaf, sibling}), (std::vector<bool>{false, false, false, false}));
    leaf->AddComponent<Marker>();
    EXPECT_EQ(HoldsAlong({root, mid, leaf, sibling}), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(HoldsAlong({root, mid, leaf}, kOther), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(leaf->GetComponent<Marker>()->Is(kMarked));
    EXPECT_FALSE(leaf->GetComponent<Marker>()->Is(kOther));
}

TEST(ComponentKinds, AKindThatComesAndGoesIsCountedOncePerComponent) {
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    Marker* a = root->CreateChild("a")->AddComponent<Marker>();
    Marker* b = root->CreateChild("b")->AddComponent<Marker>();
    a->Set(false);
    EXPECT_TRUE(root->Holds(kMarked)) << "b still holds it";
    a->Set(false);  // already off: no second count taken
    b->Set(false);
    EXPECT_FALSE(root->Holds(kMarked));
    b->Set(true);
    b->Set(true);
    b->Set(false);
    EXPECT_FALSE(root->Holds(kMarked));
}

TEST(ComponentKinds, MovingASubtreeMovesItsCounts) {
    for (const Destination& c : kDestinations) {
        SCOPED_TRACE(c.what);
        Scene scene;
        GameObject* from = scene.CreateObject("from");
        GameObject* fromChild = from->CreateChild("fromChild");
        GameObject* to = scene.CreateObject("to");
        GameObject* toChild = to->CreateChild("toChild");
        GameObject* moved = fromChild->CreateChild("moved");
        moved->CreateChild("deep")->AddComponent<Marker>();
        moved->AddComponent<Marker>();
        moved->SetParent(c.toRoot ? nullptr : toChild);
        EXPECT_EQ(HoldsAlong({from, fromChild}), (std::vector<bool>{false, false}));
        EXPECT_EQ(HoldsAlong({to, toChild}), (std::vector<bool>{!c.toRoot, !c.toRoot}));
        EXPECT_TRUE(moved->Holds(kMarked));
        // Moved back, the counts come back with it, and only once.
        moved->SetParent(fromChild);
        EXPECT_EQ(HoldsAlong({from, fromChild, to, toChild}), (std::vector<bool>{true, true, false, false}));
    }
}

TEST(ComponentKinds, FreedChildrenTakeTheirCountsWithThem) {
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* keep = root->CreateChild("keep");
    keep->AddComponent<Marker>(kOther);
    GameObject* doomed = root->CreateChild("doomed");
    doomed->CreateChild("inner")->AddComponent<Marker>();
    doomed->Destroy();
    EXPECT_TRUE(root->Holds(kMarked)) << "held until it is freed at the end of the frame";
    scene.FlushDestroyed();
    EXPECT_FALSE(root->Holds(kMarked));
    EXPECT_TRUE(root->Holds(kOther));
    ASSERT_EQ(root->Children().size(), 1u);
    EXPECT_EQ(root->Children()[0].get(), keep);
}

// A weapon sticks in a body in the frame the body is destroyed (so the weapon is not
// marked itself), and the body hands it back to its pool while it is freed: the counts
// of the live tree stay exact (taken away once, given to the new place), so a later
// change is seen as it should be.
TEST(ComponentKinds, AnObjectHandedOverWhileItsCarrierIsFreedKeepsTheCountsRight) {
    for (const Destination& c : kDestinations) {
        SCOPED_TRACE(c.what);
        Scene scene;
        GameObject* field = scene.CreateObject("field");
        GameObject* pool = field->CreateChild("pool");
        GameObject* body = field->CreateChild("body");
        GameObject* bone = body->CreateChild("bone");
        GameObject* weapon = scene.CreateObject("weapon");
        weapon->AddComponent<Marker>();
        auto* handover = body->AddComponent<Handover>();
        handover->what = weapon;
        handover->to = c.toRoot ? nullptr : pool;
        body->Destroy();
        weapon->SetParent(bone);
        EXPECT_EQ(HoldsAlong({field, pool, body}), (std::vector<bool>{true, false, true}));
        scene.FlushDestroyed();
        ASSERT_EQ(weapon->Parent(), c.toRoot ? nullptr : pool);
        EXPECT_EQ(HoldsAlong({field, pool}), (std::vector<bool>{!c.toRoot, !c.toRoot}));
        weapon->GetComponent<Marker>()->Set(false);
        EXPECT_EQ(HoldsAlong({field, pool, weapon}), (std::vector<bool>{false, false, false}));
        weapon->GetComponent<Marker>()->Set(true);
        EXPECT_EQ(HoldsAlong({field, pool, weapon}), (std::vector<bool>{!c.toRoot, !c.toRoot, true}));
    }
}

TEST(ComponentKinds, LookupsByTypeStillFindDerivedComponents) {
    struct Special : Marker {};
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Marker>(kOther);
    Special* s = o->AddComponent<Special>();
    EXPECT_EQ(o->GetComponent<Special>(), s);
    EXPECT_EQ(o->GetComponent<Marker>()->kind, kOther);
}
