// The UI attached to a headless app: touches the app collects are routed before the
// frame's game code runs, the canvases draw over the scene, paused time still animates.
#include "engine/app/App.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

AppOptions Headless() {
    AppOptions o;
    o.headless = true;
    o.width = 400;
    o.height = 200;
    o.fixedDelta = 1.0 / 60.0;
    return o;
}

// What the game's aiming code does each tick: start an aim only on presses the UI did not take.
Routine Aim(UiSystem* ui, App* app, std::vector<bool>* overUi) {
    for (;;) {
        for (const Touch& t : app->Input().Touches())
            if (t.phase == TouchPhase::Began) overUi->push_back(ui->Input().IsPointerOverUi(t));
        co_await NextFrame();
    }
}

TEST(UiAppWiring, TouchesAreRoutedBeforeTheGameTickAndTheCanvasDraws) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    app.SetClearColor({0, 0, 0, 255});
    auto ui = std::make_unique<UiSystem>(app.GetScene());
    ui->Attach(app);
    Canvas* canvas = CreateCanvas(app.GetScene(), "Canvas", 400, 200, {400, 200});
    GameObject* b = app.GetScene().CreateObject("Fire", &canvas->Owner());
    auto* rt = b->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {300, 120};  // top-right corner of the screen
    rt->sizeDelta = {100, 80};
    b->AddComponent<Image>()->color = {0, 255, 0, 255};
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    std::vector<bool> overUi;
    app.Routines().Start(Aim(ui.get(), &app, &overUi));

    // The driver's coordinates: top-left origin.
    app.Input().PointerDown(0, {350, 40});
    app.Frame();
    app.Input().PointerUp(0, {350, 40});
    app.Frame();
    app.Input().PointerDown(0, {50, 150});  // the field
    app.Frame();
    app.Input().PointerUp(0, {50, 150});
    app.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(overUi, (std::vector<bool>{true, false}));

    // The overlay drew the button where it is.
    SDL_Surface* s = app.GetRenderer().OffscreenSurface();
    ASSERT_NE(s, nullptr);
    std::vector<uint32_t> px(400 * 200);
    ASSERT_EQ(SDL_RenderReadPixels(app.GetRenderer().Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 400 * 4), 0);
    EXPECT_EQ(px[40 * 400 + 350] & 0xffffff, 0x00ff00u);
    EXPECT_EQ(px[150 * 400 + 50] & 0xffffff, 0x000000u);
    ui.reset();
}

TEST(UiAppWiring, PanelsAnimateWhileTheGameIsPaused) {
    App app;
    ASSERT_TRUE(app.Init(Headless()));
    UiSystem ui(app.GetScene());
    ui.Attach(app);
    Canvas* canvas = CreateCanvas(app.GetScene(), "Canvas", 400, 200);
    auto* anim = app.GetScene().CreateObject("Pause", &canvas->Owner())->AddComponent<PanelAnimator>();
    app.Clock().timeScale = 0;
    int opened = 0;
    anim->Play("open", [&] { ++opened; });
    for (int i = 0; i < 20; ++i) app.Frame();
    EXPECT_EQ(opened, 1);
    ui.Detach();
}

}  // namespace
