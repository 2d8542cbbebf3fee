// The UI shell's costs on the software renderer at the phone-landscape reference size
// (1560 x 720), with the shipped art, fonts and translations:
//  - a screen of 40 widgets (20 framed labels of real localized texts with icons,
//    colours and sizes) laid out, ticked and drawn: every frame after the first
//    (cached), and from scratch as after a language switch, per script;
//  - a language switch as the player makes it: the game headless with the sample
//    scene (and its settings menu, closed: texts that are hidden at the switch), a
//    tap on a language's slot in the language panel, and the time of every frame
//    around it. The figure is the worst frame; first_ms is the frame of the tap itself
//    (the switch, the texts on screen refilled, laid out and drawn) and next_ms the
//    worst of the 60 frames after it (the hidden texts refreshed ahead within the
//    UI's per-frame budget). idle_ms is the worst of 30 frames before the tap with
//    nothing changing: what any frame costs on this machine. Each run starts a fresh
//    game, so the language's fonts are opened for the first time by its text system
//    (the font files are in the OS cache after the first run; first_run_worst_ms is
//    that run). The *_own_ms counters are the same frames without the time spent in
//    SDL's drawing calls (engine::RasterClock): the game's own work, which is what a
//    phone's GPU renderer leaves on the CPU; idle_own_mean_ms is that of a still frame.
//    The gles2_* cases run the same on SDL's OpenGL ES 2 renderer (the one a phone
//    uses) over Mesa's software GL; they skip with an error where no EGL is found.
#include "driver/Session.h"
#include "engine/log/Log.h"
#include "engine/render/RasterClock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFeed.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiLocate.h"
#include "engine/ui/UiSystem.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/Game.h"
#include "game/services/LM.h"
#include "game/ui/settings/LanguageSelectPanel.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kW = 1560, kH = 720;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Texts of the main menu, shop and battle screens, with the tags the screens add.
std::vector<std::string> ScreenTexts(const LM& lm) {
    const std::string gold = StringExtentions::GetCurrencyTextSprite(Icons::Gold, 125);
    const std::string jewels = StringExtentions::GetCurrencyTextSprite(Icons::Jewels, 140);
    const std::string energy = StringExtentions::GetCurrencyTextSprite(Icons::Energy);
    const std::string yellow = StringExtentions::GetColorStartTag(TextColor::Yellow);
    const std::string end = StringExtentions::GetColorEndTag();
    return {
        lm.Word(90),                                            // Play
        lm.Word(43) + " " + energy + lm.Decorate("5"),          // Campaign + energy cost
        lm.Word(41),                                            // Two Players
        yellow + lm.Word(81) + end,                             // Victory!
        lm.Word(511) + " " + jewels + lm.Decorate("300"),       // Buy
        lm.Word(2463),                                          // Diamond Chest
        lm.Word(2464),                                          // long, wraps
        lm.Word(2468),                                          // its own colour
        lm.Word(500) + " " + lm.Word(803) + " " + lm.Word(818),  // a league
        gold + lm.Decorate(" 12500"),
        lm.Word(353),
        lm.Word(87),                                            // a sentence
        lm.Word(2301).substr(0, lm.Word(2301).find("{0}")) + yellow + "8" + end,
        lm.Word(1008),                                          // the longest: best fit
        lm.Word(140) + " / " + lm.Word(141) + " / " + lm.Word(142),
        lm.Word(355) + ":" + lm.Word(356),                     // Notifications: On
        lm.Word(384) + " " + energy + lm.Decorate("5"),
        lm.Word(910),
        lm.Word(2454),
        lm.Word(1020),
    };
}

// The started game without a window (no mode entered, no stage) and its texts in the
// given language, with a renderer of the game's icon table and a UI of its own.
struct World {
    test_support::TestGame game{test_support::OnScreen(kW, kH)};
    engine::Scene& scene = game.scene;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(kW, kH);
    std::unique_ptr<engine::text::TextSystem> texts;
    std::unique_ptr<engine::ui::UiSystem> ui;
    LM* lm = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    std::vector<engine::ui::Text*> labels;

    explicit World(Language language) {
        game.Start(test_support::Bare());
        lm = game.Ctx().LM;
        lm->LoadLanguage(language);
        engine::text::TextOptions options;
        options.iconNames = Game::TextIconNames();
        texts = std::make_unique<engine::text::TextSystem>(*renderer, options);
        ui = std::make_unique<engine::ui::UiSystem>(scene);
        ui->SetScreenSize(kW, kH);
        canvas = engine::ui::CreateCanvas(scene, "Canvas", kW, kH);
        Build();
    }
    ~World() {
        ui.reset();
        game.Stop();
        texts.reset();
    }

    // 20 cells of a framed label: 40 widgets (an image and a text each).
    void Build() {
        const std::vector<std::string> words = ScreenTexts(*lm);
        for (int i = 0; i < 20; ++i) {
            const int col = i % 4, row = i / 4;
            engine::GameObject* cell = scene.CreateObject("Cell" + std::to_string(i), &canvas->Owner());
            auto* rt = cell->AddComponent<engine::ui::RectTransform>();
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->pivot = {0, 1};
            rt->anchoredPosition = {20.0f + float(col) * 385, -20.0f - float(row) * 138};
            rt->sizeDelta = {370, 128};
            auto* frame = cell->AddComponent<engine::ui::Image>("ui/widgets/list_row");
            frame->type = engine::ui::ImageType::Sliced;
            frame->border = {20, 22, 20, 18};
            engine::GameObject* o = scene.CreateObject("Label", cell);
            o->AddComponent<engine::ui::RectTransform>()->Stretch(16, 8, 16, 8);
            auto* t = o->AddComponent<engine::ui::Text>(words[size_t(i)]);
            t->style.sizePx = float(24 + (i % 3) * 4);
            t->style.color = engine::Color::FromHex("#4a3222");
            t->style.vAlign = engine::text::VAlign::Middle;
            t->style.hAlign = i % 2 ? engine::text::HAlign::Left : engine::text::HAlign::Center;
            t->style.bestFit = true;
            t->style.minSizePx = 12;
            labels.push_back(t);
        }
    }
    void Frame() {
        ui->Update({}, 1.0f / 60.0f);
        renderer->Clear({0, 0, 0, 255});
        ui->Draw(*renderer);
    }
};

void BM_Screen40Widgets(benchmark::State& state, Language language, bool fromScratch) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    World world(language);
    world.Frame();  // sprites rasterized, fonts open
    for (auto _ : state) {
        if (fromScratch) world.texts->ClearCaches();
        world.Frame();
    }
    state.counters["runTextures"] = world.texts->Stats().runTextures;
}
BENCHMARK_CAPTURE(BM_Screen40Widgets, en_cached, Language::en, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, ja_cached, Language::ja, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, hi_cached, Language::hi, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, en_from_scratch, Language::en, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, ja_from_scratch, Language::ja, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, zh_from_scratch, Language::zh, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, ko_from_scratch, Language::ko, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, hi_from_scratch, Language::hi, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40Widgets, th_from_scratch, Language::th, true)->Unit(benchmark::kMillisecond);

std::string FreshDir(const std::string& tag, int i) {
    auto dir = std::filesystem::temp_directory_path() /
               ("anvilarc_uishell_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(i));
    std::filesystem::remove_all(dir);
    return dir.string();
}

// The slot of a language in the sample scene's panel (slots follow the scenes config).
std::string SlotPath(GlobalContext& ctx, Language language) {
    const auto& items = ctx.ScenesConfig->LocalizationItemsData;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Language == language)
            return "Canvas/LocalizedSample/SafeArea/PanelSlot/LanguageSelectPanel/Items/Slot" + std::to_string(i);
    return {};
}

// One frame's wall time and the part of it spent outside SDL's drawing calls (the
// game's own work; the rest is the software renderer rasterizing, which a phone's GPU
// does instead).
struct FrameTime {
    double ms = 0;
    double ownMs = 0;
};

// The two renderers a switch is measured on: SDL's software renderer (the headless
// driver's) and SDL's OpenGL ES 2 renderer, the one a phone uses, here on Mesa's
// software GL (llvmpipe, several threads) through SDL's offscreen video driver.
enum class Backend { Software, Gles2 };

// With GL the frame's drawing may still be queued when Present returns; glFinish
// makes the frame time include it (as if the GPU had to be done before the next
// frame, which is stricter than a phone, where it overlaps the next frame's work).
void FinishGl() {
    // Looked up every time: each run's SDL loads the GL library anew, maybe elsewhere.
    using Finish = void (*)();
    if (auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

FrameTime TimedFrame(engine::App& app, Backend backend = Backend::Software) {
    engine::RasterClock::SetCounting(true);
    const double raster0 = engine::RasterClock::Seconds();
    const auto t0 = Clock::now();
    app.Frame();
    if (backend == Backend::Gles2) {
        engine::RasterClock::Scope finishing;  // the GL's own rasterization
        FinishGl();
    }
    FrameTime f;
    f.ms = Ms(t0);
    f.ownMs = std::max(0.0, f.ms - (engine::RasterClock::Seconds() - raster0) * 1000.0);
    // Frames come at 60 Hz, as with vsync on a phone: a six-frame press lasts 100 ms
    // of real time, which is what the font worker gets, however fast a frame draws.
    std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
    return f;
}

struct SwitchFrames {
    // The worst frame's own work (without the software rasterization), of all frames
    // measured and of the frame of the tap.
    double worstOwn = 0, firstOwn = 0, idleOwnMean = 0, pressOwn = 0, nextOwn = 0;
    double idle = 0;      // the worst of 30 frames before the tap, nothing changing
    double idleMean = 0;
    double first = 0;     // the frame of the tap (switch + first draw)
    double next = 0;      // the worst of the 60 frames after it
    double nextMean = 0;
    double press = 0;     // the worst frame while the finger is down
    double worst = 0;     // the worst of all
    // What the frame of the switch did: fonts opened, layouts made, runs rasterized.
    double switchFontOpens = 0, switchLayouts = 0, switchRasterized = 0;
    // Frames after the tap until the texts on screen show the new language (the
    // switch held while they are laid out), and layouts made on the main thread in
    // the 60 frames after the tap.
    double heldFrames = 0, afterLayouts = 0;
    // Texts of the language still stale 60 frames after the switch (hidden ones not
    // yet refreshed ahead).
    double staleAfter = 0;
    bool ok = false;
};

// Which renderer the app got ("software", "opengles2", ...).
std::string RendererName(engine::App& app) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(app.GetRenderer().Native(), &info) != 0 || !info.name) return {};
    return info.name;
}

SwitchFrames MeasureSwitch(Language from, Language to, int run, int pressFrames, bool warm, Backend backend) {
    SwitchFrames out;
    const std::string dir = FreshDir(std::string(EnumName(to)), run);
    const bool gles = backend == Backend::Gles2;
    if (gles) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    {
        driver::Session session;
        driver::Options o;
        o.headless = !gles;
        o.drawEveryFrame = true;
        o.fixedDt = 1.0 / 60.0;
        o.dataDir = dir;
        o.scene = "ui-sample";
        o.lang = std::string(EnumName(from));
        const bool started = session.Start(o) == 0;
        if (gles) {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
        if (!started) return out;
        engine::App& app = session.App();
        if (gles && RendererName(app) != "opengles2") return out;
        if (!warm) {
            // The panel without its font warmer nor the texts laid out ahead: the switch
            // frame opens every font and lays out every text itself.
            engine::GameObject* panel = app.GetScene().Find("Canvas/LocalizedSample/SafeArea/PanelSlot/LanguageSelectPanel");
            if (auto* p = panel ? panel->GetComponent<LanguageSelectPanel>() : nullptr; p && p->FontWarmer) {
                p->FontWarmer->texts = nullptr;
                p->PrepareOnPress = false;
            }
        }
        // English on screen for a second and a half: the panel's pop done, its sliced
        // sprites composed at their sizes (one a frame after 30 still frames).
        for (int i = 0; i < 90; ++i) app.Frame();
        // Those frames ran back to back; GL may still be drawing them, which the first
        // measured frame would otherwise wait for.
        if (gles) FinishGl();
        for (int i = 0; i < 30; ++i) {
            const FrameTime f = TimedFrame(app, backend);
            out.idle = std::max(out.idle, f.ms);
            out.idleMean += f.ms / 30;
            out.idleOwnMean += f.ownMs / 30;
            out.worstOwn = std::max(out.worstOwn, f.ownMs);
        }
        std::optional<engine::Vec2> at = engine::ui::UiLocate(app.GetScene(), SlotPath(session.Context(), to));
        if (!at) return out;
        app.Input().PointerDown(0, *at);
        double press = 0;
        for (int i = 0; i < pressFrames; ++i) {
            const FrameTime f = TimedFrame(app, backend);
            press = std::max(press, f.ms);
            out.pressOwn = std::max(out.pressOwn, f.ownMs);
            out.worstOwn = std::max(out.worstOwn, f.ownMs);
        }
        app.Input().PointerUp(0, *at);
        const engine::text::CacheStats before = session.Context().Platform->Texts->Stats();
        const FrameTime click = TimedFrame(app, backend);  // LoadLanguage, the texts on screen refilled and drawn
        out.first = click.ms;
        out.firstOwn = click.ownMs;
        out.worstOwn = std::max(out.worstOwn, click.ownMs);
        const engine::text::CacheStats after = session.Context().Platform->Texts->Stats();
        out.switchFontOpens = double(after.fontOpens - before.fontOpens);
        out.switchLayouts = double(after.layoutMisses - before.layoutMisses);
        out.switchRasterized = double(after.rasterized - before.rasterized);
        const auto& feed = session.Context().LM->TextFeed();
        out.heldFrames = feed->Holding() ? 1 : 0;
        for (int i = 0; i < 60; ++i) {
            const FrameTime f = TimedFrame(app, backend);
            if (feed->Holding()) out.heldFrames = i + 2;
            out.next = std::max(out.next, f.ms);
            out.nextMean += f.ms / 60;
            out.nextOwn = std::max(out.nextOwn, f.ownMs);
            out.worstOwn = std::max(out.worstOwn, f.ownMs);
        }
        out.afterLayouts = double(session.Context().Platform->Texts->Stats().layoutMisses - before.layoutMisses);
        out.press = press;
        out.worst = std::max({out.idle, press, out.first, out.next});
        out.ok = session.Context().LM->CurrentLanguage == to;
        if (out.ok) out.staleAfter = double(session.Context().LM->TextFeed()->StaleCount());
    }
    std::filesystem::remove_all(dir);
    return out;
}

void BM_LanguageSwitchFrames(benchmark::State& state, Language from, Language to, int pressFrames, bool warm,
                             Backend backend) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    double worst = 0, first = 0, next = 0, idle = 0, idleMean = 0, nextMean = 0, press = 0, firstRun = -1;
    double worstMean = 0, firstMean = 0, opens = 0, layouts = 0, rasterized = 0, stale = 0, held = 0, after = 0;
    double worstOwn = 0, firstOwnMean = 0, idleOwnMean = 0, pressOwn = 0, nextOwn = 0;
    int run = 0;
    for (auto _ : state) {
        SwitchFrames f = MeasureSwitch(from, to, run++, pressFrames, warm, backend);
        if (!f.ok) {
            state.SkipWithError(backend == Backend::Gles2 ? "no switch on an OpenGL ES 2 renderer (offscreen EGL)"
                                                          : "the switch did not happen");
            return;
        }
        if (firstRun < 0) firstRun = f.worst;
        worst = std::max(worst, f.worst);
        first = std::max(first, f.first);
        next = std::max(next, f.next);
        idle = std::max(idle, f.idle);
        press = std::max(press, f.press);
        const double n = double(state.max_iterations);
        idleMean += f.idleMean / n;
        worstOwn = std::max(worstOwn, f.worstOwn);
        pressOwn = std::max(pressOwn, f.pressOwn);
        nextOwn = std::max(nextOwn, f.nextOwn);
        firstOwnMean += f.firstOwn / n;
        idleOwnMean += f.idleOwnMean / n;
        nextMean += f.nextMean / n;
        worstMean += f.worst / n;
        firstMean += f.first / n;
        opens = std::max(opens, f.switchFontOpens);
        layouts = std::max(layouts, f.switchLayouts);
        rasterized = std::max(rasterized, f.switchRasterized);
        stale = std::max(stale, f.staleAfter);
        held = std::max(held, f.heldFrames);
        after = std::max(after, f.afterLayouts);
        state.SetIterationTime(f.worst / 1000.0);
    }
    state.counters["worst_mean_ms"] = worstMean;
    state.counters["first_mean_ms"] = firstMean;
    state.counters["switch_font_opens"] = opens;
    state.counters["switch_layouts"] = layouts;
    state.counters["switch_rasterized"] = rasterized;
    state.counters["stale_after_60"] = stale;
    state.counters["held_frames"] = held;
    state.counters["main_layouts_60"] = after;
    state.counters["worst_ms"] = worst;
    state.counters["first_ms"] = first;
    state.counters["next_ms"] = next;
    state.counters["idle_ms"] = idle;
    state.counters["press_ms"] = press;
    state.counters["idle_mean_ms"] = idleMean;
    state.counters["next_mean_ms"] = nextMean;
    state.counters["first_run_worst_ms"] = firstRun;
    state.counters["worst_own_ms"] = worstOwn;
    state.counters["first_own_mean_ms"] = firstOwnMean;
    state.counters["idle_own_mean_ms"] = idleOwnMean;
    state.counters["press_own_ms"] = pressOwn;
    state.counters["next_own_ms"] = nextOwn;
}
// A finger's tap (about 100 ms: six frames down) from English to each script, and back
// to English from Japanese; a long press (20 frames: everything on screen prepared
// ahead); the driver's tap-ui (one frame); "cold": without the panel's font warmer and
// without the texts on screen laid out ahead during the press.
#define SWITCH_ON(backend, name, from, to, press, warm)                                                     \
    BENCHMARK_CAPTURE(BM_LanguageSwitchFrames, name, Language::from, Language::to, press, warm, Backend::backend) \
        ->UseManualTime()                                                                                    \
        ->Iterations(5)                                                                                      \
        ->Unit(benchmark::kMillisecond)
#define SWITCH(name, from, to, press, warm) SWITCH_ON(Software, name, from, to, press, warm)
SWITCH(en_to_ja, en, ja, 6, true);
SWITCH(en_to_ja_long, en, ja, 20, true);
SWITCH(en_to_zh, en, zh, 6, true);
SWITCH(en_to_ko, en, ko, 6, true);
SWITCH(en_to_th, en, th, 6, true);
SWITCH(en_to_hi, en, hi, 6, true);
SWITCH(en_to_ru, en, ru, 6, true);
SWITCH(ja_to_en, ja, en, 6, true);
SWITCH(en_to_ja_one_frame_tap, en, ja, 1, true);
SWITCH(en_to_ja_cold, en, ja, 6, false);
// The same on the OpenGL ES 2 renderer.
SWITCH_ON(Gles2, gles2_en_to_ja, en, ja, 6, true);
SWITCH_ON(Gles2, gles2_en_to_zh, en, zh, 6, true);
SWITCH_ON(Gles2, gles2_en_to_ko, en, ko, 6, true);
SWITCH_ON(Gles2, gles2_en_to_hi, en, hi, 6, true);
SWITCH_ON(Gles2, gles2_en_to_th, en, th, 6, true);
SWITCH_ON(Gles2, gles2_ja_to_en, ja, en, 6, true);
SWITCH_ON(Gles2, gles2_en_to_ja_one_frame_tap, en, ja, 1, true);
SWITCH_ON(Gles2, gles2_en_to_ja_cold, en, ja, 6, false);
#undef SWITCH
#undef SWITCH_ON

// The switch frame taken apart: LM.LoadLanguage alone (the translation file read and
// parsed, the change event with the screens' refresh, the choice stored), then the
// frame that draws the new texts (first use of the language's fonts).
void BM_LanguageSwitchParts(benchmark::State& state, Language to) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    double load = 0, draw = 0;
    int run = 0;
    for (auto _ : state) {
        const std::string dir = FreshDir("parts", run++);
        {
            driver::Session session;
            driver::Options o;
            o.headless = true;
            o.drawEveryFrame = true;
            o.dataDir = dir;
            o.scene = "ui-sample";
            o.lang = "en";
            if (session.Start(o) != 0) {
                state.SkipWithError("the game did not start");
                return;
            }
            for (int i = 0; i < 30; ++i) session.App().Frame();
            auto t0 = Clock::now();
            session.Context().LM->LoadLanguage(to);
            const double l = Ms(t0);
            t0 = Clock::now();
            session.App().Frame();
            const double d = Ms(t0);
            load += l / double(state.max_iterations);
            draw += d / double(state.max_iterations);
            state.SetIterationTime((l + d) / 1000.0);
        }
        std::filesystem::remove_all(dir);
    }
    state.counters["load_ms"] = load;
    state.counters["draw_ms"] = draw;
}
BENCHMARK_CAPTURE(BM_LanguageSwitchParts, ja, Language::ja)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LanguageSwitchParts, de, Language::de)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
