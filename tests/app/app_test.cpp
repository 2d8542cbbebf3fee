/*
 * Steps a headless App by hand and checks its clock, routines, focus and quit events, object
 * destruction and screenshots. Each test initialises its own App, hooks counters or recorders to
 * its events, and then calls Frame a known number of times. Because every frame advances by a
 * fixed step, the expected times and counts follow from the number of frames and not from how fast
 * the machine runs.
 */
#include "engine/app/App.h"
#include "engine/routines/Routine.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using engine::App;
using engine::AppOptions;

namespace {

// The pixel checks below rely on this size: row 80, column 160 is the middle of a 320 by 160
// image.
AppOptions Headless(double dt = 0.02) {
    AppOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 160;
    o.fixedDelta = dt;
    return o;
}

// Counts before it waits, so the total runs one ahead of the frames that have resumed it. It never
// finishes, and the counter must outlive its last resume.
engine::Routine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await engine::NextFrame();
    }
}

}  // namespace

TEST(App, HeadlessFramesAdvanceTheClockByTheFixedStep) {
    App app;
    ASSERT_TRUE(app.Init(Headless(0.02)));
    std::vector<float> deltas;
    app.OnUpdate.Add([&](float dt) { deltas.push_back(dt); });
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app.Frame());
    EXPECT_EQ(app.Clock().frameCount, 5u);
    EXPECT_NEAR(app.Clock().time, 0.1, 1e-9);
    ASSERT_EQ(deltas.size(), 5u);
    for (float d : deltas) EXPECT_FLOAT_EQ(d, 0.02f);
}

TEST(App, TimeScaleZeroKeepsFramesGoingWithZeroDelta) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    int routineSteps = 0;
    app.Routines().Start(CountFrames(&routineSteps));
    // Set after Start, when the routine has already counted once. Three frames then bring it to 4,
    // since NextFrame waits for a frame and not for scaled time, while unscaled time still reaches
    // 3 * 0.02 = 0.06.
    app.Clock().timeScale = 0.0;
    std::vector<float> deltas;
    app.OnUpdate.Add([&](float dt) { deltas.push_back(dt); });
    for (int i = 0; i < 3; ++i) app.Frame();
    EXPECT_EQ(deltas, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(routineSteps, 4) << "the first step runs at Start, then one per frame";
    EXPECT_NEAR(app.Clock().unscaledTime, 0.06, 1e-9);
    EXPECT_EQ(app.Clock().time, 0.0);
}

TEST(App, FocusEventsFireOnChangesOnlyAndCancelHeldTouches) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    int lost = 0, gained = 0;
    app.OnFocusLost.Add([&] { ++lost; });
    app.OnFocusGained.Add([&] { ++gained; });
    // The pointer is pressed and carried through one frame, so a touch is already held when focus
    // goes.
    app.Input().PointerDown(0, {10, 10});
    app.Frame();
    app.SetFocus(false);
    // Repeats the current state, so it must not raise OnFocusLost again; the count below stays at
    // 1.
    app.SetFocus(false);
    app.Frame();
    ASSERT_EQ(app.Input().TouchCount(), 1);
    EXPECT_EQ(app.Input().GetTouch(0).phase, engine::TouchPhase::Canceled);
    app.SetFocus(true);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 1);
}

TEST(App, QuitRaisesOnQuitOnceAndEndsTheLoop) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    int quits = 0;
    app.OnQuit.Add([&] { ++quits; });
    EXPECT_TRUE(app.Frame());
    app.RequestQuit();
    app.RequestQuit();
    // Checked before the next Frame, which shows that the event is raised inside RequestQuit
    // itself.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(app.Frame());
}

TEST(App, ObjectsDestroyedDuringAFrameAreFreedAtItsEnd) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    engine::GameObject* o = app.GetScene().CreateObject("doomed");
    app.OnUpdate.Add([&](float) {
        if (o) {
            o->Destroy();
            EXPECT_EQ(app.GetScene().Find("doomed"), o) << "still there within the frame";
            // Cleared so that the callback cannot touch the object again once the frame has freed
            // it.
            o = nullptr;
        }
    });
    app.Frame();
    EXPECT_EQ(app.GetScene().Find("doomed"), nullptr);
}

TEST(App, ScreenshotIsAPngOfTheOutputSize) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    app.SetClearColor({10, 200, 30, 255});
    app.Frame();
    // The process id keeps test runs going on at the same time from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("app_test_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(app.SaveScreenshot(path.string()));
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 160);
    // Converted because a loaded PNG may use another pixel layout; RGBA32 puts the bytes in red,
    // green, blue, alpha order on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond width * 4.
    const uint8_t* px = static_cast<const uint8_t*>(rgba->pixels) + 80 * rgba->pitch + 160 * 4;
    EXPECT_EQ(px[0], 10);
    EXPECT_EQ(px[1], 200);
    EXPECT_EQ(px[2], 30);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

// A headless app that draws on demand draws no frame until a screenshot looks at
// one, and then draws the state the last frame left, once however often it is saved.
TEST(App, OnDemandFramesAreDrawnOnlyForScreenshots) {
    struct Case {
        bool onDemand;
        int drawsAfterThreeFrames, undrawn, drawsAfterTwoShots;
    };
    // With drawing on each frame, the three frames give 3 draws and the two screenshots add none.
    // On demand, the three frames count as undrawn, the first screenshot makes the single draw and
    // the second reuses it.
    const Case cases[] = {{false, 3, 0, 3}, {true, 0, 3, 1}};
    auto path = std::filesystem::temp_directory_path() / ("app_test_demand_" + std::to_string(::getpid()) + ".png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDemand);
        App app;
        AppOptions o = Headless();
        o.drawOnDemand = c.onDemand;
        ASSERT_TRUE(app.Init(o));
        EXPECT_EQ(app.DrawsOnDemand(), c.onDemand);
        int draws = 0, undrawn = 0;
        // The overlay event serves as the draw counter. It is never reset, so the later figure
        // includes the draws made by the frames.
        app.OnDrawOverlay.Add([&](engine::Renderer&) { ++draws; });
        app.OnUndrawnFrame.Add([&] { ++undrawn; });
        app.SetClearColor({10, 200, 30, 255});
        for (int i = 0; i < 3; ++i) app.Frame();
        EXPECT_EQ(draws, c.drawsAfterThreeFrames);
        EXPECT_EQ(undrawn, c.undrawn);
        ASSERT_TRUE(app.SaveScreenshot(path.string()));
        // Overwrites the first file, so the pixel read below comes from the reused frame.
        ASSERT_TRUE(app.SaveScreenshot(path.string()));
        EXPECT_EQ(draws, c.drawsAfterTwoShots);
        SDL_Surface* s = IMG_Load(path.string().c_str());
        ASSERT_NE(s, nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        const uint8_t* px = static_cast<const uint8_t*>(rgba->pixels) + 80 * rgba->pitch + 160 * 4;
        EXPECT_EQ(px[1], 200) << "the frame was drawn, not left blank";
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
    std::filesystem::remove(path);
}
