// Handles hold an object's id and ask the scene; objects destroyed in a frame are freed
// at its end in scene order, found without a walk over the scene.
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::Scene;

namespace {

struct Part : Component {};

// Writes its object's name when the object is freed.
struct Logger : Component {
    explicit Logger(std::vector<std::string>& log) : log(log) {}
    void OnDestroy() override { log.push_back(Owner().Name()); }
    std::vector<std::string>& log;
};

GameObject* Make(Scene& scene, const char* name, std::vector<std::string>& log, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<Logger>(log);
    return o;
}

}  // namespace

TEST(Handles, AnswerGoneFromTheDestroyAndStayGoneWhenTheSlotIsTakenAgain) {
    Scene scene;
    GameObject* obj = scene.CreateObject("weapon");
    Part* part = obj->AddComponent<Part>();
    Handle<GameObject> toObject(obj);
    Handle<Part> toPart(part);
    Handle<engine::Transform> toTransform(&obj->GetTransform());
    EXPECT_EQ(toObject.Get(), obj);
    EXPECT_EQ(toPart.Get(), part);
    EXPECT_EQ(toTransform.Get(), &obj->GetTransform());

    obj->Destroy();
    EXPECT_EQ(toPart.Get(), nullptr) << "destroyed counts as gone";
    EXPECT_TRUE(toPart.IsGone());
    EXPECT_EQ(toPart.Reachable(), part) << "still there until the end of the frame";

    scene.FlushDestroyed();
    EXPECT_EQ(toObject.Reachable(), nullptr);
    EXPECT_EQ(toPart.Reachable(), nullptr);
    EXPECT_EQ(toTransform.Get(), nullptr);

    // The freed slot goes to the next object; the old handles must not reach it.
    GameObject* next = scene.CreateObject("next");
    EXPECT_EQ(next->Id().index, Handle<GameObject>(next).Get()->Id().index);
    EXPECT_EQ(toObject.Get(), nullptr);
    EXPECT_TRUE(toObject.IsSet());
    EXPECT_FALSE(Handle<Part>().IsSet());
    EXPECT_FALSE(Handle<Part>().IsGone());
}

TEST(Handles, ObjectsFreedWithAParentAreGoneToo) {
    Scene scene;
    GameObject* body = scene.CreateObject("body");
    GameObject* hand = body->CreateChild("hand");
    Handle<engine::Transform> toHand(&hand->GetTransform());
    body->Destroy();
    EXPECT_EQ(toHand.Get(), nullptr);
    scene.FlushDestroyed();
    EXPECT_EQ(toHand.Reachable(), nullptr);
    EXPECT_TRUE(scene.Roots().empty());
}

// Whatever order they are destroyed in, they go in scene order: the destroyed roots,
// then depth first each object's destroyed children in their order (as a walk over the
// scene would meet them), each freed with its subtree.
TEST(Flush, FreesInSceneOrderWhateverOrderTheyWereDestroyedIn) {
    std::vector<std::string> log;  // outlives the scene, whose objects write to it as they go
    Scene scene;
    GameObject* r1 = Make(scene, "r1", log);
    GameObject* r2 = Make(scene, "r2", log);
    GameObject* a = Make(scene, "a", log, r2);
    Make(scene, "a.child", log, a);
    GameObject* b = Make(scene, "b", log, r2);
    GameObject* b1 = Make(scene, "b1", log, b);
    GameObject* c = Make(scene, "c", log, r2);
    GameObject* r3 = Make(scene, "r3", log);
    for (GameObject* o : {b1, c, r3, a, r1}) o->Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "r3", "a", "a.child", "c", "b1"}));
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Roots()[0].get(), r2);
    ASSERT_EQ(r2->Children().size(), 1u);
    EXPECT_EQ(r2->Children()[0].get(), b);
    EXPECT_TRUE(b->Children().empty());
}

TEST(Flush, FreesEachDestroyedObjectOnceWhereverItEndedUp) {
    const struct {
        const char* what;
        bool parentDestroyedToo;  // after the child was destroyed on its own
        bool movedToALiveParent;  // destroyed with its parent, then moved away
    } cases[] = {{"destroyed, then its parent as well", true, false},
                 {"destroyed with its parent, then moved to a live one", false, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::string> log;
        Scene scene;
        GameObject* pool = Make(scene, "pool", log);
        GameObject* body = Make(scene, "body", log);
        GameObject* weapon = Make(scene, "weapon", log, body);
        Handle<GameObject> toWeapon(weapon);
        if (k.parentDestroyedToo) {
            weapon->Destroy();
            body->Destroy();
        }
        if (k.movedToALiveParent) {
            body->Destroy();
            weapon->SetParent(pool);
        }
        scene.FlushDestroyed();
        EXPECT_EQ(toWeapon.Reachable(), nullptr);
        EXPECT_EQ(std::count(log.begin(), log.end(), "weapon"), 1);
        EXPECT_TRUE(pool->Children().empty());
        scene.FlushDestroyed();  // nothing left over for a second time
        EXPECT_EQ(std::count(log.begin(), log.end(), "weapon"), 1);
    }
}

TEST(Flush, CountsTheDestroyCallsSoSystemsCanSkipWorkWhenNothingWent) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    const uint64_t before = scene.DestroyCalls();
    scene.FlushDestroyed();
    EXPECT_EQ(scene.DestroyCalls(), before);
    a->Destroy();
    EXPECT_EQ(scene.DestroyCalls(), before + 1);
}
