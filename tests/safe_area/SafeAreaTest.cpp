// The safe-area fitter and its opposite strips on a real UI tree: a root canvas with
// the screen's size, a rect stretched over it carrying the manager, and a safe area
// that the test sets as a phone would report it.
#include "driver/Options.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/GameBuilder.h"
#include "game/services/SafeAreaManager.h"
#include "game/services/SafeAreaOpposite.h"
#include "game/services/SafeAreaSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::ui::RectTransform;

// A device whose safe area the test sets; by default the whole screen.
class FakeDevice : public ISafeAreaSource {
public:
    // Left empty, the device reports the screen it is asked about, so a test that sets nothing
    // gets no inset at any screen size.
    std::optional<Rect> area;
    Rect SafeArea(Vec2 screen) const override { return area ? *area : Rect{0, 0, screen.x, screen.y}; }
};

::testing::AssertionResult VecNear(Vec2 got, Vec2 want, float tol = 1e-5f) {
    // The tolerance is absolute and meant for anchors, which are fractions of the screen: 1e-5 of
    // a 2400 pixel width is 0.024 pixels. A NaN in either component fails the comparison and so
    // the check.
    if (std::abs(got.x - want.x) <= tol && std::abs(got.y - want.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << "), expected (" << want.x << ", " << want.y
                                         << ")";
}

// Each test gets a fresh scene, a 2400x1080 canvas and a device with no inset. Managers keep a
// pointer to the device, which is declared after the scene and therefore destroyed before it;
// clearing the scene in TearDown removes the managers while the device still exists.
class SafeArea : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        // The screen and the canvas start at the same size, so a manager that measures on creation
        // finds 2400x1080 even if no frame has run yet.
        Screen(2400, 1080);
        canvas = engine::ui::CreateCanvas(scene, "Canvas", 2400, 1080, {2400, 1080});
    }
    void TearDown() override {
        scene.Clear();
        // The device source is global to the process. Resetting it keeps a setting installed by
        // one test from reaching the next.
        SetDeviceSafeAreaSource(nullptr);
    }
    // This tells the UI system alone. The canvas takes the new size on the following Frame(), so a
    // test that creates a manager right after a resize has to run a frame first.
    void Screen(int w, int h) { ui.SetScreenSize(w, h); }
    // A rect over the whole canvas with a manager on it, created the way a template does.
    SafeAreaManager* Manager(AreaUpdateTiming timing, SafeAreaType types, bool active = true) {
        GameObject* o = scene.CreateObject("SafeArea", &canvas->Owner());
        // The object's state is set before the component is added, so that an inactive manager is
        // inactive from its first moment and has no chance to measure on being added.
        o->SetActive(active);
        o->AddComponent<RectTransform>()->Stretch();
        auto* m = o->AddComponent<SafeAreaManager>(timing, types, &device);
        // The counter is attached after AddComponent has returned. A fit made during creation is
        // therefore not counted in reacts and has to be checked through HasFitted() or the
        // anchors.
        m->React.Add([this] { ++reacts; });
        return m;
    }
    // The manager is handed over directly, so the strip can follow it from creation. Templates
    // name the manager instead and have it looked up later.
    SafeAreaOpposite* Opposite(Area area, SafeAreaType types, SafeAreaManager* manager) {
        GameObject* o = scene.CreateObject("Strip", &canvas->Owner());
        o->AddComponent<RectTransform>()->Stretch();
        return o->AddComponent<SafeAreaOpposite>(area, types, manager);
    }
    void Frame() { ui.Update({}, 1.0f / 60.0f); }

    engine::Scene scene;
    engine::ui::UiSystem ui{scene};
    engine::ui::Canvas* canvas = nullptr;
    FakeDevice device;
    // Counts the fits of all managers made through Manager(), so tests with several of them reset
    // it before each moment they measure.
    int reacts = 0;
};

TEST_F(SafeArea, FitsTheDesignedExamples) {
    struct Case {
        const char* name;
        Vec2 screen;
        Rect safe;
        SafeAreaType types;
        Vec2 wantMin, wantMax;
    };
    // Rects are x, y, width, height, and the expected anchors are fractions of the screen. The fit
    // ignores which side the cut-out is on: total inset = screen width - safe width, half of it on
    // each side. For {80, 0, 2260, 1080} on 2400 that is 140, so 70 on the left and 2400 - 70 =
    // 2330 on the right. A safe width of 1600 on a 1560 screen would give a negative inset, which
    // counts as zero.
    const Case cases[] = {
        {"left cut-out, X", {2400, 1080}, {80, 0, 2320, 1080}, SafeAreaType::X, {40 / 2400.f, 0}, {2360 / 2400.f, 1}},
        {"no cut-out", {2400, 1080}, {0, 0, 2400, 1080}, SafeAreaType::X | SafeAreaType::Y, {0, 0}, {1, 1}},
        {"right cut-out only: the same symmetric area", {2400, 1080}, {0, 0, 2320, 1080}, SafeAreaType::X,
         {40 / 2400.f, 0}, {2360 / 2400.f, 1}},
        {"both sides add up", {2400, 1080}, {80, 0, 2260, 1080}, SafeAreaType::X, {70 / 2400.f, 0}, {2330 / 2400.f, 1}},
        {"a top inset does not count: full height", {2400, 1080}, {80, 0, 2320, 1000}, SafeAreaType::X | SafeAreaType::Y,
         {40 / 2400.f, 0}, {2360 / 2400.f, 1}},
        {"Y alone spans the whole width", {2400, 1080}, {80, 0, 2320, 1080}, SafeAreaType::Y, {0, 0}, {1, 1}},
        {"a safe area wider than the screen is no inset", {1560, 720}, {-10, 0, 1600, 720}, SafeAreaType::X, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(int(c.screen.x), int(c.screen.y));
        Frame();  // the canvas takes the screen's size
        // The area has to be in place before the manager is made, because the Created timing
        // measures inside AddComponent.
        device.area = c.safe;
        SafeAreaManager* m = Manager(AreaUpdateTiming::Created, c.types);
        // The manager's own anchors are compared first, then those of its RectTransform: strips
        // follow the former, the layout uses the latter, and both have to agree.
        EXPECT_TRUE(VecNear(m->anchorMin, c.wantMin));
        EXPECT_TRUE(VecNear(m->anchorMax, c.wantMax));
        EXPECT_TRUE(VecNear(m->GetRect().anchorMin, c.wantMin));
        EXPECT_TRUE(VecNear(m->GetRect().anchorMax, c.wantMax));
        // The rect on screen, in pixels: what the player sees.
        Rect r = m->GetRect().ScreenRect();
        EXPECT_NEAR(r.x, c.wantMin.x * c.screen.x, 0.01f);
        EXPECT_NEAR(r.x + r.w, c.wantMax.x * c.screen.x, 0.01f);
        // The height is the full screen in all the cases, including those that select Y or report
        // a top inset.
        EXPECT_NEAR(r.h, c.screen.y, 0.01f);
        // The manager is removed before the next case, so that it does not take part in that
        // case's frame and screen change.
        m->Owner().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(SafeArea, FittedAreaSplitsTheTotalInset) {
    // The inset is 2400 - 2320 = 80, so the area starts at 40 and keeps its width of 2320: it is
    // the safe area moved to the middle, not one narrowed by 80 on both sides.
    Rect a = SafeAreaManager::FittedArea({2400, 1080}, {80, 0, 2320, 1080});
    EXPECT_FLOAT_EQ(a.x, 40);
    EXPECT_FLOAT_EQ(a.y, 0);
    EXPECT_FLOAT_EQ(a.w, 2320);
    EXPECT_FLOAT_EQ(a.h, 1080);
    // A screen without a size must give an empty area rather than a negative or undefined width.
    Rect none = SafeAreaManager::FittedArea({0, 0}, {0, 0, 0, 0});
    EXPECT_FLOAT_EQ(none.w, 0);
}

// When each timing measures: at creation, on enabling, on the first frame, on every
// frame, on every physics step. "Rotating" the phone changes the screen between moments.
TEST_F(SafeArea, EachTimingMeasuresAtItsMoments) {
    struct Case {
        const char* name;
        AreaUpdateTiming timing;
        // One flag for each moment the loop goes through, in the same order. The first two happen
        // in landscape, the next two after rotating, and the physics step after rotating back.
        bool atCreation, atFirstFrame, onLaterFrame, onReEnable, onPhysicsStep;
    };
    // Enabled also measures at creation, because adding a component to an active object enables
    // it. The combined case expects nothing on the first frame: creation has already fitted this
    // same screen and area, and EveryFrame fits again only after a change.
    const Case cases[] = {
        {"Created", AreaUpdateTiming::Created, true, false, false, false, false},
        {"Enabled", AreaUpdateTiming::Enabled, true, false, false, true, false},
        {"Started", AreaUpdateTiming::Started, false, true, false, false, false},
        {"EveryFrame", AreaUpdateTiming::EveryFrame, false, true, true, false, false},
        {"EveryPhysicsStep", AreaUpdateTiming::EveryPhysicsStep, false, false, false, false, true},
        {"Created|EveryFrame", AreaUpdateTiming::Created | AreaUpdateTiming::EveryFrame, true, false, true, false, false},
    };
    // Frame() does not advance this world. It moves only at the explicit Step below, which keeps
    // fits on frames and fits on physics steps apart.
    engine::PhysicsWorld world(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(2400, 1080);
        Frame();
        device.area = Rect{80, 0, 2320, 1080};
        SafeAreaManager* m = Manager(c.timing, SafeAreaType::X);
        // React was subscribed after the component was made: the fit shows in the rect.
        EXPECT_EQ(m->HasFitted(), c.atCreation) << "at creation";
        EXPECT_EQ(m->GetRect().anchorMin.x > 0, c.atCreation) << "at creation";

        // Drops what earlier cases counted, so that the next check sees this frame's fits alone.
        reacts = 0;
        Frame();
        EXPECT_EQ(reacts, c.atFirstFrame ? 1 : 0) << "on the first frame";

        // Rotated to portrait: the cut-out is now at the top, no horizontal inset.
        Screen(1080, 2400);
        device.area = Rect{0, 0, 1080, 2300};
        reacts = 0;
        Frame();
        EXPECT_EQ(reacts, c.onLaterFrame ? 1 : 0) << "on the frame after rotating";
        if (c.onLaterFrame) {
            // The safe width equals the screen width of 1080, so the horizontal inset is 0 and the
            // anchor returns to the left edge. The 100 pixels missing in height play no part.
            EXPECT_TRUE(VecNear(m->GetRect().anchorMin, {0, 0}));
        }

        reacts = 0;
        // No frame runs between the two calls, so a fit counted here comes from the enabling
        // itself. For Enabled the screen has changed since its last fit; for EveryFrame the
        // rotation was already fitted on the frame before.
        m->Owner().SetActive(false);
        m->Owner().SetActive(true);
        EXPECT_EQ(reacts, c.onReEnable ? 1 : 0) << "on enabling";

        // Back to landscape, then one physics step (the frames' own fits are done).
        Screen(2400, 1080);
        device.area = Rect{80, 0, 2320, 1080};
        // Lets the timings with EveryFrame fit the landscape screen now, before the counter is
        // reset; otherwise that fit would still be pending when the physics step is measured.
        Frame();
        reacts = 0;
        // Advancing by the world's own step length makes this one physics step.
        world.Step(world.FixedStep());
        EXPECT_EQ(reacts, c.onPhysicsStep ? 1 : 0) << "on a physics step";
        if (c.onPhysicsStep) {
            // For this timing it is the first fit of all: the frames and the enabling before it
            // left the rect as stretched.
            EXPECT_TRUE(VecNear(m->GetRect().anchorMin, {40 / 2400.f, 0}));
        }
        m->Owner().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(SafeArea, WithoutEveryFrameTheFitStaysAsFirstMeasured) {
    device.area = Rect{80, 0, 2320, 1080};
    SafeAreaManager* m = Manager(AreaUpdateTiming::Created, SafeAreaType::X);
    Screen(1080, 2400);
    device.area = Rect{0, 0, 1080, 2300};
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(VecNear(m->GetRect().anchorMin, {40 / 2400.f, 0}));
    // lastResolution holds the screen of the last fit, not the current one, so it still reads
    // 2400x1080 after three portrait frames.
    EXPECT_TRUE(VecNear(m->lastResolution, {2400, 1080}));
}

TEST_F(SafeArea, AnUnchangedScreenDoesNotFitAgain) {
    device.area = Rect{80, 0, 2320, 1080};
    Manager(AreaUpdateTiming::EveryFrame, SafeAreaType::X);
    for (int i = 0; i < 5; ++i) Frame();
    // Five frames, one fit: the first measures, and the other four find the same screen and safe
    // area.
    EXPECT_EQ(reacts, 1);
    // A new safe area on the same screen (a cut-out reported late) fits again.
    device.area = Rect{120, 0, 2280, 1080};
    Frame();
    // The screen size did not change here, so the comparison that skips a fit has to include the
    // safe area as well as the resolution.
    EXPECT_EQ(reacts, 2);
}

TEST_F(SafeArea, ACreatedInactiveManagerWithEnabledFitsWhenShown) {
    device.area = Rect{80, 0, 2320, 1080};
    SafeAreaManager* m = Manager(AreaUpdateTiming::Enabled, SafeAreaType::X, false);
    EXPECT_EQ(reacts, 0);
    m->Owner().SetActive(true);
    // The whole life of this manager is counted: it was inactive when the counter was attached, so
    // its first fit comes afterwards and shows in reacts.
    EXPECT_EQ(reacts, 1);
    EXPECT_TRUE(VecNear(m->GetRect().anchorMax, {2360 / 2400.f, 1}));
}

TEST_F(SafeArea, NoAxisLeavesTheRectAsAuthoredAndSaysSo) {
    // Capturing starts before the manager exists, so a message logged during creation is counted
    // too.
    engine::LogCapture log;
    device.area = Rect{80, 0, 2320, 1080};
    SafeAreaManager* m = Manager(AreaUpdateTiming::Created | AreaUpdateTiming::EveryFrame, static_cast<SafeAreaType>(0));
    Frame();
    Screen(1000, 500);
    Frame();
    EXPECT_EQ(reacts, 0);
    EXPECT_TRUE(VecNear(m->GetRect().anchorMin, {0, 0}));
    EXPECT_TRUE(VecNear(m->GetRect().anchorMax, {1, 1}));
    // One message, although the manager had several occasions to measure: creation, the first
    // frame and the frame after the resize. The report must not repeat with every frame.
    EXPECT_EQ(log.Count("selects no axis"), 1);
}

TEST_F(SafeArea, OutsideACanvasThereIsNoScreenToFitTo) {
    // Made before it is put under a canvas: no screen size yet, so no fit (and no
    // division by a zero width); the first frame under the canvas fits.
    GameObject* o = scene.CreateObject("SafeArea");
    // Built by hand because Manager() puts its object under the canvas at once. React has no
    // counter here, so the test relies on HasFitted().
    o->AddComponent<RectTransform>()->Stretch();
    device.area = Rect{80, 0, 2320, 1080};
    auto* m = o->AddComponent<SafeAreaManager>(AreaUpdateTiming::Created | AreaUpdateTiming::EveryFrame,
                                               SafeAreaType::X, &device);
    EXPECT_FALSE(m->HasFitted());
    EXPECT_TRUE(VecNear(m->GetRect().anchorMin, {0, 0}));
    o->SetParent(&canvas->Owner(), false);
    Frame();
    // The failed attempt at creation must not count as a fit, or EveryFrame could take the screen
    // as already handled and leave the rect stretched.
    EXPECT_TRUE(m->HasFitted());
    EXPECT_TRUE(VecNear(m->GetRect().anchorMin, {40 / 2400.f, 0}));
}

TEST_F(SafeArea, OppositeStripsFillWhatIsLeftOver) {
    struct Case {
        Area area;
        SafeAreaType types;
        Vec2 wantMin, wantMax;
    };
    // The manager's anchors after the fit below: x 0.1 .. 0.9, y 0 .. 1.
    const float lo = 0.1f, hi = 0.9f;
    // Left and Down take the low side, from 0 to the manager's anchorMin; Right and Up take the
    // high side, from anchorMax to 1. This holds on each selected axis, and an axis not selected
    // keeps 0 to 1. Right with both axes gives x 0.9 to 1 and y 1 to 1, a strip without height,
    // since the manager spans the full height.
    const Case cases[] = {
        {Area::Left, SafeAreaType::X, {0, 0}, {lo, 1}},
        {Area::Down, SafeAreaType::X, {0, 0}, {lo, 1}},
        {Area::Right, SafeAreaType::X, {hi, 0}, {1, 1}},
        {Area::Up, SafeAreaType::X, {hi, 0}, {1, 1}},
        {Area::Left, SafeAreaType::Y, {0, 0}, {1, 0}},
        {Area::Down, SafeAreaType::Y, {0, 0}, {1, 0}},
        {Area::Up, SafeAreaType::Y, {0, 1}, {1, 1}},
        {Area::Right, SafeAreaType::X | SafeAreaType::Y, {hi, 1}, {1, 1}},
        {Area::Left, SafeAreaType::X | SafeAreaType::Y, {0, 0}, {lo, 0}},
    };
    Screen(2000, 1000);
    Frame();
    // The inset is 2000 - 1600 = 400, so 200 on each side: 200 / 2000 = 0.1 and 1800 / 2000 = 0.9,
    // the values of lo and hi.
    device.area = Rect{400, 0, 1600, 1000};
    SafeAreaManager* m = Manager(AreaUpdateTiming::Created, SafeAreaType::X | SafeAreaType::Y);
    // All the expected strips are built on these anchors, so the test stops here if the manager's
    // fit is already different.
    ASSERT_TRUE(VecNear(m->anchorMin, {lo, 0}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.area)) + " " + std::to_string(int(c.types)));
        SafeAreaOpposite* o = Opposite(c.area, c.types, m);
        // No frame has run since the strip was made: it takes over a fit that the manager made
        // earlier as soon as it is created.
        EXPECT_TRUE(VecNear(o->GetRect().anchorMin, c.wantMin));
        EXPECT_TRUE(VecNear(o->GetRect().anchorMax, c.wantMax));
    }
}

TEST_F(SafeArea, OppositeFollowsEveryFitAndIgnoresNoAxis) {
    device.area = Rect{80, 0, 2320, 1080};
    SafeAreaManager* m = Manager(AreaUpdateTiming::EveryFrame, SafeAreaType::X);
    SafeAreaOpposite* left = Opposite(Area::Left, SafeAreaType::X, m);
    SafeAreaOpposite* none = Opposite(Area::Left, static_cast<SafeAreaType>(0), m);
    EXPECT_TRUE(VecNear(left->GetRect().anchorMax, {1, 1})) << "nothing fitted yet: left as authored";
    Frame();
    // The strip moves within the same frame in which the manager fits, so the two do not drift
    // apart for a frame.
    EXPECT_TRUE(VecNear(left->GetRect().anchorMax, {40 / 2400.f, 1}));
    device.area = Rect{200, 0, 2200, 1080};
    Frame();
    // The inset is now 2400 - 2200 = 200, and half of it, 100, belongs to the left strip.
    EXPECT_TRUE(VecNear(left->GetRect().anchorMax, {100 / 2400.f, 1}));
    EXPECT_TRUE(VecNear(none->GetRect().anchorMin, {0, 0}));
    EXPECT_TRUE(VecNear(none->GetRect().anchorMax, {1, 1}));
}

// Covers both orders of destruction: first a strip that goes before its manager, then a manager
// that goes before its strip.
TEST_F(SafeArea, EitherMayGoFirst) {
    device.area = Rect{80, 0, 2320, 1080};
    SafeAreaManager* m = Manager(AreaUpdateTiming::EveryFrame, SafeAreaType::X);
    SafeAreaOpposite* strip = Opposite(Area::Right, SafeAreaType::X, m);
    strip->Owner().Destroy();
    scene.FlushDestroyed();
    device.area = Rect{100, 0, 2300, 1080};
    Frame();  // the manager raises React with the strip gone
    SafeAreaOpposite* other = Opposite(Area::Right, SafeAreaType::X, m);
    m->Owner().Destroy();
    scene.FlushDestroyed();
    // The strip must notice that its manager is gone and return null, not a pointer to the
    // destroyed component.
    EXPECT_EQ(other->manager(), nullptr);
    Frame();
    other->Apply();  // no manager: nothing to follow, nothing breaks
}

// The shipped sample screen carries both components in its template.
TEST_F(SafeArea, TheSampleTemplateFitsBetweenItsCutoutStrips) {
    engine::LogCapture log;
    // The test keeps its own shared pointer, so it can change the setting while the installed
    // source is the same object.
    auto setting = std::make_shared<SettingSafeAreaSource>(80, 0);
    SetDeviceSafeAreaSource(setting);
    Screen(1560, 720);
    // No frame has run since the resize, so the canvas is given its size directly. The template's
    // components then find 1560x720 while they are being built.
    canvas->SetScreenSize(1560, 720);
    GameObject* root = engine::ui::InstantiateScreen(*canvas, "ui/LocalizedSample");
    ASSERT_NE(root, nullptr);
    // Any logged line fails the test, so a mistyped field in the shipped template shows up here
    // with its message.
    for (const auto& line : log.Lines()) ADD_FAILURE() << "building the template logged: " << line;
    Frame();
    Rect safe = root->Find("SafeArea")->GetComponent<RectTransform>()->ScreenRect();
    Rect left = root->Find("CutoutLeft")->GetComponent<RectTransform>()->ScreenRect();
    Rect right = root->Find("CutoutRight")->GetComponent<RectTransform>()->ScreenRect();
    // The setting cuts 80 pixels on the left, which the fit splits into 40 and 40: the safe area
    // covers 40 to 1520, and the strips fill 0 to 40 and 1520 to 1560.
    EXPECT_NEAR(safe.x, 40, 0.5f);
    EXPECT_NEAR(safe.w, 1480, 0.5f);
    EXPECT_NEAR(left.x, 0, 0.5f);
    EXPECT_NEAR(left.w, 40, 0.5f);
    EXPECT_NEAR(right.x, 1520, 0.5f);
    EXPECT_NEAR(right.w, 40, 0.5f);
    // Its timing has EveryFrame: a changed setting shows on the next frame.
    setting->Left = 0;
    Frame();
    // Without an inset the strip shrinks to no width and the safe area covers all 1560 pixels.
    EXPECT_NEAR(root->Find("CutoutLeft")->GetComponent<RectTransform>()->ScreenRect().w, 0, 0.5f);
    EXPECT_NEAR(root->Find("SafeArea")->GetComponent<RectTransform>()->ScreenRect().w, 1560, 0.5f);
}

TEST_F(SafeArea, TemplateFieldsAreReadAndBadOnesLogged) {
    struct Case {
        const char* json;
        AreaUpdateTiming timing;
        SafeAreaType types;
        const char* logged;  // nullptr: nothing
    };
    // Both fields accept a list of names or a number holding the combined flags: 17 is Created
    // with EveryPhysicsStep, 2 is Y. A missing field means Created and X, and a field with a bad
    // value falls back to the same defaults besides logging. The key has to be spelled
    // updateTimming, as the member is.
    const Case cases[] = {
        {R"({"type": "SafeAreaManager", "updateTimming": ["Started", "EveryFrame"], "safeTypes": ["X", "Y"]})",
         AreaUpdateTiming::Started | AreaUpdateTiming::EveryFrame, SafeAreaType::X | SafeAreaType::Y, nullptr},
        {R"({"type": "SafeAreaManager", "updateTimming": 17, "safeTypes": 2})",
         AreaUpdateTiming::Created | AreaUpdateTiming::EveryPhysicsStep, SafeAreaType::Y, nullptr},
        {R"({"type": "SafeAreaManager"})", AreaUpdateTiming::Created, SafeAreaType::X, nullptr},
        {R"({"type": "SafeAreaManager", "updateTimming": ["Sometimes"]})", AreaUpdateTiming::Created, SafeAreaType::X,
         "field 'SafeAreaManager.updateTimming[0]' has an unknown value \"Sometimes\""},
        {R"({"type": "SafeAreaManager", "safeTypes": "X"})", AreaUpdateTiming::Created, SafeAreaType::X,
         "field 'SafeAreaManager.safeTypes' has the wrong type (expected a number or a list of names)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so that a message from an earlier one cannot fail the check
        // for an empty log.
        engine::LogCapture log;
        nlohmann::json desc = {{"name", "Fit"}, {"components", nlohmann::json::array({nlohmann::json::parse(c.json)})}};
        GameObject* o = engine::PrefabLibrary::Build(scene, desc, "test.json", &canvas->Owner());
        ASSERT_NE(o, nullptr);
        auto* m = o->GetComponent<SafeAreaManager>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->updateTimming, c.timing);
        EXPECT_EQ(m->safeTypes, c.types);
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        else EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(SafeArea, TemplateOppositeFindsAManagerThatComesLater) {
    SetDeviceSafeAreaSource(std::make_shared<SettingSafeAreaSource>(100, 100));
    nlohmann::json desc = nlohmann::json::parse(R"({
      "name": "Root",
      "components": [{"type": "RectTransform", "anchors": "stretch"}],
      "children": [
        {"name": "Strip", "components": [{"type": "RectTransform", "anchors": "stretch"},
           {"type": "SafeAreaOpposite", "manager": "Fit", "oppositeSafeArea": "Right", "safeTypes": ["X"]}]},
        {"name": "Fit", "components": [{"type": "RectTransform", "anchors": "stretch"},
           {"type": "SafeAreaManager", "updateTimming": ["Created"], "safeTypes": ["X"]}]}
      ]})");
    GameObject* root = engine::PrefabLibrary::Build(scene, desc, "test.json", &canvas->Owner());
    auto* strip = root->Find("Strip")->GetComponent<SafeAreaOpposite>();
    // The strip comes before "Fit" among the children, and its manager is still unresolved once
    // the tree is built. The name is looked up on the first frame.
    EXPECT_EQ(strip->manager(), nullptr);
    Frame();
    EXPECT_EQ(strip->manager(), root->Find("Fit")->GetComponent<SafeAreaManager>());
    // Insets of 100 and 100 leave a safe area from 100 to 2300, so the right strip starts at 2300.
    // The manager fitted once, during the build, so the strip has to read that fit when it finds
    // the manager; no later React would bring it.
    EXPECT_TRUE(VecNear(strip->GetRect().anchorMin, {2300 / 2400.f, 0}));
    engine::LogCapture log;
    nlohmann::json bad = {{"name", "Bad"},
                          {"components", nlohmann::json::parse(R"([{"type": "SafeAreaOpposite", "oppositeSafeArea": "Middle"}])")}};
    engine::PrefabLibrary::Build(scene, bad, "bad.json", &canvas->Owner());
    // The message must name the template file and the field, so that its author can find the bad
    // value.
    EXPECT_TRUE(log.Contains("bad.json: field 'SafeAreaOpposite.oppositeSafeArea'"));
}

TEST(SafeAreaSetting, InsetsAreCutFromTheEdges) {
    struct Case {
        int left, right;
        Vec2 screen;
        Rect want;
    };
    // This source reports the raw area, with each inset on its own side; centring is left to the
    // manager. 80 and 60 on 2400 give x 80 and width 2400 - 140 = 2260. Negative insets count as
    // zero, and insets that overlap, 90 + 90 on 100, give width 0 instead of -80.
    const Case cases[] = {
        {0, 0, {1560, 720}, {0, 0, 1560, 720}},
        {80, 0, {1560, 720}, {80, 0, 1480, 720}},
        {0, 60, {1560, 720}, {0, 0, 1500, 720}},
        {80, 60, {2400, 1080}, {80, 0, 2260, 1080}},
        {-5, -5, {100, 50}, {0, 0, 100, 50}},
        {90, 90, {100, 50}, {90, 0, 0, 50}},
    };
    for (const Case& c : cases) {
        Rect got = SettingSafeAreaSource(c.left, c.right).SafeArea(c.screen);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.left << "," << c.right;
        EXPECT_FLOAT_EQ(got.y, c.want.y);
        EXPECT_FLOAT_EQ(got.w, c.want.w) << c.left << "," << c.right;
        EXPECT_FLOAT_EQ(got.h, c.want.h);
    }
}

TEST(SafeAreaSetting, TheDeviceSourceIsTheSettingOnceSet) {
    // With no source installed the whole screen is safe. This relies on earlier tests having reset
    // the global source.
    EXPECT_FLOAT_EQ(DeviceSafeAreaSource().SafeArea({1560, 720}).w, 1560);
    SetDeviceSafeAreaSource(std::make_shared<SettingSafeAreaSource>(80, 0));
    EXPECT_FLOAT_EQ(DeviceSafeAreaSource().SafeArea({1560, 720}).x, 80);
    // This test has no fixture to clean up after it, so the reset here both checks the fallback
    // and restores the state for the tests that follow.
    SetDeviceSafeAreaSource(nullptr);
    EXPECT_FLOAT_EQ(DeviceSafeAreaSource().SafeArea({1560, 720}).x, 0);
}

TEST(SafeAreaSetting, TheDriverFlagTakesLeftAndRightPixels) {
    struct Case {
        std::vector<std::string> args;
        int left, right;
        const char* error;  // a part of the message, nullptr: accepted
    };
    // The last case fails although its numbers are well formed: 60 + 40 uses up the whole width of
    // 100 given by --size. Negative numbers, letters, and one or three values are turned down with
    // the same message about the format.
    const Case cases[] = {
        {{"--headless"}, 0, 0, nullptr},
        {{"--safe-area", "80,0"}, 80, 0, nullptr},
        {{"--safe-area", "0,44"}, 0, 44, nullptr},
        {{"--safe-area", "80,60", "--size", "2400x1080"}, 80, 60, nullptr},
        {{"--safe-area", "80"}, 0, 0, "--safe-area takes LEFT,RIGHT"},
        {{"--safe-area", "-3,0"}, 0, 0, "--safe-area takes LEFT,RIGHT"},
        {{"--safe-area", "a,b"}, 0, 0, "--safe-area takes LEFT,RIGHT"},
        {{"--safe-area", "10,20,30"}, 0, 0, "--safe-area takes LEFT,RIGHT"},
        {{"--safe-area"}, 0, 0, "--safe-area needs a value"},
        {{"--size", "100x100", "--safe-area", "60,40"}, 0, 0, "leaves nothing of a screen 100 pixels wide"},
    };
    for (const Case& c : cases) {
        driver::ParsedOptions parsed = driver::ParseOptions(c.args);
        if (c.error) {
            // Has to stop the test on failure, because the next line reads the error's text.
            ASSERT_TRUE(parsed.error.has_value()) << c.args.back();
            EXPECT_NE(parsed.error->find(c.error), std::string::npos) << *parsed.error;
            // The options are not compared after an error, so left and right in those cases are
            // mere fillers.
            continue;
        }
        // The message is evaluated only when the assertion fails, which is just when the error
        // holds a text to read.
        ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
        EXPECT_EQ(parsed.options.safeAreaLeft, c.left);
        EXPECT_EQ(parsed.options.safeAreaRight, c.right);
    }
}

}  // namespace
