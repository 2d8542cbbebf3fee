/*
 * Exercises the small base classes that game objects build on: the singleton component, UI
 * screens, and the view and controller pair, plus the mapping from throw type to animation number.
 * Recording subclasses copy what they can see inside a hook, which lets the tests prove that state
 * was stored before the hook ran.
 */
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/AnimationService.h"
#include "game/core/Controller.h"
#include "game/core/GlobalContext.h"
#include "game/core/SingletonBehaviour.h"
#include "game/core/UIView.h"
#include "game/core/View.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

// At global scope so its name in the duplicate line is the plain class name.
class SingletonTestHolder : public SingletonBehaviour<SingletonTestHolder> {};

namespace {

// The instance is claimed inside AddComponent, with no frame needed. A later component of the same
// type finds it taken and destroys the object it sits on, not the first one.
TEST(SingletonBehaviour, FirstStaysAndADuplicateDestroysItsOwnObject) {
    engine::LogCapture log;
    engine::Scene scene;
    engine::GameObject* first = scene.CreateObject("MediaA");
    auto* kept = first->AddComponent<SingletonTestHolder>();
    EXPECT_EQ(SingletonTestHolder::Instance, kept);

    engine::GameObject* second = scene.CreateObject("MediaB");
    second->AddComponent<SingletonTestHolder>();
    EXPECT_EQ(log.Count("Duplicate subclass of type SingletonTestHolder! eliminating MediaB while preserving MediaA"),
              1);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(first->IsDestroyed());
    // Destroy only marks an object; the flush frees it. The duplicate's teardown must not clear an
    // Instance that points to another component.
    scene.FlushDestroyed();
    EXPECT_EQ(SingletonTestHolder::Instance, kept) << "freeing the duplicate leaves the instance alone";

    first->Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(SingletonTestHolder::Instance, nullptr);

    // Once the first is gone, a new one takes its place.
    auto* next = scene.CreateObject("MediaC")->AddComponent<SingletonTestHolder>();
    EXPECT_EQ(SingletonTestHolder::Instance, next);
    // Clearing the scene has to reset Instance just as a single destroy does, or the pointer would
    // dangle into the next test.
    scene.Clear();
    EXPECT_EQ(SingletonTestHolder::Instance, nullptr);
}

struct AnimCase {
    int type;
    int swing;
};

class SwingValue : public ::testing::TestWithParam<AnimCase> {};

TEST_P(SwingValue, ForThrowType) {
    // The cast from int lets the cases include numbers such as -1 without needing a named member.
    EXPECT_EQ(AnimationService::GetAnimationType(static_cast<ThrowObjectType>(GetParam().type)), GetParam().swing);
}

// Types 0, 2 and 3 have their own results, while 4 and -1 give the same 1 as type 1.
INSTANTIATE_TEST_SUITE_P(Cases, SwingValue,
                         ::testing::Values(AnimCase{0, 2}, AnimCase{1, 1}, AnimCase{2, 3}, AnimCase{3, 4},
                                           AnimCase{4, 1}, AnimCase{-1, 1}));

class RecordingScreen : public UIView {
public:
    void OnInstall() override {
        ++installs;
        // Copied here because reading the field after Install could not show the order: had the
        // context been stored after the hook, this copy would still be null.
        contextAtInstall = _globalContext;
    }
    int installs = 0;
    GlobalContext* contextAtInstall = nullptr;
};

TEST(UIView, InstallStoresTheContextBeforeOnInstall) {
    test_support::TestGame game;
    game.Start(test_support::Bare());
    engine::GameObject* obj = game.scene.CreateObject("MainMenuUI");
    auto* screen = obj->AddComponent<RecordingScreen>();
    EXPECT_EQ(screen->ThisRectTransform, &obj->GetTransform());
    screen->Install(game.Ctx());
    EXPECT_EQ(screen->installs, 1);
    EXPECT_EQ(screen->contextAtInstall, &game.Ctx());
}

TEST(UIView, SetActiveShowsAndHidesItsObject) {
    engine::Scene scene;
    engine::GameObject* obj = scene.CreateObject("Panel");
    // Held as the base type, so SetActive is called through UIView as other code would do.
    UIView* screen = obj->AddComponent<RecordingScreen>();
    screen->SetActive(false);
    EXPECT_FALSE(obj->ActiveSelf());
    screen->SetActive(true);
    EXPECT_TRUE(obj->ActiveSelf());
}

class RecordingView : public View {
public:
    void OnInitialized() override {
        // These copies freeze what the hook saw, while the view's own fields change with the next
        // Initialize.
        hadModelAtInit = HasModel;
        modelAtInit = _aModel;
        controllerAtInit = _aController;
        ++inits;
    }
    bool hadModelAtInit = false;
    IModel* modelAtInit = nullptr;
    IController* controllerAtInit = nullptr;
    int inits = 0;
};

struct TestModel : IModel {};

TEST(View, InitializeStoresBothThenCallsOnInitialized) {
    engine::Scene scene;
    engine::GameObject* obj = scene.CreateObject("Trajectory");
    auto* view = obj->AddComponent<RecordingView>();
    TestModel model;
    Controller controller;

    view->Initialize(&model, &controller);
    EXPECT_TRUE(view->hadModelAtInit);
    EXPECT_EQ(view->modelAtInit, &model);
    EXPECT_EQ(view->controllerAtInit, &controller);

    // A null model is accepted: HasModel drops back to false, yet the hook still runs, which makes
    // two calls in all.
    view->Initialize(nullptr, &controller);
    EXPECT_FALSE(view->HasModel);
    EXPECT_EQ(view->inits, 2);
    EXPECT_EQ(&view->Transform(), &obj->GetTransform());
}

TEST(Controller, InitializedOnlyWithAView) {
    engine::Scene scene;
    auto* view = scene.CreateObject("V")->AddComponent<RecordingView>();
    Controller controller;
    EXPECT_FALSE(controller.IsInitialized);
    controller.AddView(view);
    EXPECT_TRUE(controller.IsInitialized);
    // Adding null replaces the earlier view, so IsInitialized follows the current view and is not
    // a one-way flag.
    controller.AddView(nullptr);
    EXPECT_FALSE(controller.IsInitialized);
}

}  // namespace
