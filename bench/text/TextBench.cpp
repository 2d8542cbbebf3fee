// Text costs on the software renderer: a screen of 40 rich-text labels (cached, and
// from scratch as on a language switch), best fit, Thai line breaking, and the first
// use of each CJK face (opening the collection's face, then shaping and rasterizing
// the first label).
// Icons are the game's own (assets/sprites/icons); fonts are the system's Noto fonts.
#include "engine/render/Renderer.h"
#include "engine/text/TextSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::text;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

struct Label {
    std::string text;
    TextStyle style;
    Rect rect;
};

// A shop-like screen: titles, prices with icons, colours, sizes, wrapped descriptions.
std::vector<Label> Screen(const std::string& font, const std::vector<std::string>& words) {
    std::vector<Label> labels;
    for (int i = 0; i < 40; ++i) {
        const std::string& w = words[size_t(i) % words.size()];
        const std::string& w2 = words[size_t(i * 7 + 3) % words.size()];
        Label l;
        l.style.font = font;
        l.style.sizePx = float(18 + (i % 4) * 6);
        l.style.hAlign = i % 3 == 0 ? HAlign::Center : HAlign::Left;
        l.style.vAlign = VAlign::Middle;
        int col = i % 4, row = i / 4;
        l.rect = {10.0f + float(col) * 385, 10.0f + float(row) * 70, 370, 64};
        switch (i % 5) {
            case 0: l.text = "<color=#F7CF10>" + w + "</color> <sprite index=0> " + std::to_string(100 * i); break;
            case 1: l.text = w + " <size=80%><color=grey>(" + w2 + ")</color></size>"; break;
            case 2: l.text = "<sprite index=" + std::to_string(i % 24) + "> " + w + " " + w2 + " " + w; break;
            case 3: l.text = "<s>" + std::to_string(50 * i) + "</s> <color=green>" + std::to_string(40 * i) + "</color> " + w2; break;
            default:
                l.text = w + " " + w2 + " " + w + " " + w2 + " " + w + " " + w2;  // wraps to two lines
                l.style.bestFit = i % 2 == 0;
                break;
        }
        labels.push_back(std::move(l));
    }
    return labels;
}

const std::vector<std::string> kEnglish = {"Upgrade", "Armor", "Legendary chest", "Energy", "Victory", "Shop",
                                           "Daily reward", "Headshot", "Campaign", "Settings"};
const std::vector<std::string> kChinese = {"升级", "护甲", "传奇宝箱", "能量", "胜利", "商店", "每日奖励", "爆头", "战役", "设置"};

void DrawScreen(TextSystem& texts, const std::vector<Label>& labels) {
    for (const auto& l : labels) texts.Draw(l.text, l.style, l.rect);
}

// Every frame after the first: layouts and textures come from the caches.
void BM_Screen40LabelsCached(benchmark::State& state, const std::string& font, const std::vector<std::string>& words) {
    auto renderer = Renderer::CreateOffscreen(1560, 720);
    TextSystem texts(*renderer);
    auto labels = Screen(font, words);
    DrawScreen(texts, labels);
    for (auto _ : state) {
        renderer->Clear({0, 0, 0, 255});
        DrawScreen(texts, labels);
    }
    state.counters["runTextures"] = texts.Stats().runTextures;
    state.counters["runKB"] = double(texts.Stats().runBytes) / 1024.0;
}
BENCHMARK_CAPTURE(BM_Screen40LabelsCached, english, std::string("NotoSans"), kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40LabelsCached, chinese, std::string("NotoSansSC"), kChinese)->Unit(benchmark::kMillisecond);

// The first frame of a screen (fonts already open): parse, lay out, shape, rasterize.
void BM_Screen40LabelsFromScratch(benchmark::State& state, const std::string& font,
                                  const std::vector<std::string>& words) {
    auto renderer = Renderer::CreateOffscreen(1560, 720);
    TextSystem texts(*renderer);
    auto labels = Screen(font, words);
    DrawScreen(texts, labels);
    for (auto _ : state) {
        texts.ClearCaches();
        renderer->Clear({0, 0, 0, 255});
        DrawScreen(texts, labels);
    }
}
BENCHMARK_CAPTURE(BM_Screen40LabelsFromScratch, english, std::string("NotoSans"), kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen40LabelsFromScratch, chinese, std::string("NotoSansSC"), kChinese)->Unit(benchmark::kMillisecond);

// Layout alone for the UI toolkit's measuring pass (no drawing), caches dropped.
void BM_Measure40Labels(benchmark::State& state) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    TextSystem texts(*renderer);
    auto labels = Screen("NotoSans", kEnglish);
    for (auto _ : state) {
        texts.ClearCaches();
        for (const auto& l : labels) benchmark::DoNotOptimize(texts.Measure(l.text, l.style, l.rect.w));
    }
}
BENCHMARK(BM_Measure40Labels)->Unit(benchmark::kMillisecond);

// One best-fit label from scratch: how much the size search costs.
void BM_BestFitLabel(benchmark::State& state) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    TextSystem texts(*renderer);
    TextStyle s;
    s.sizePx = 48;
    s.bestFit = true;
    s.minSizePx = 10;
    const std::string text = "Collect <color=yellow>three</color> chests <sprite index=18> to open the golden gate";
    for (auto _ : state) {
        texts.ClearCaches();
        benchmark::DoNotOptimize(texts.Layout(text, s, {220, 70}).basePx);
    }
    state.counters["chosenPx"] = texts.Layout(text, s, {220, 70}).basePx;
}
BENCHMARK(BM_BestFitLabel)->Unit(benchmark::kMicrosecond);

// A wrapped Thai paragraph laid out from scratch: Thai has no spaces, so the line
// breaks come from the word breaker (ICU's dictionary) on every layout.
void BM_ThaiParagraphLayout(benchmark::State& state) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    TextSystem texts(*renderer);
    TextStyle s;
    s.font = "NotoSansThai";
    s.sizePx = 24;
    const std::string text =
        "ใส่ชุดเกราะสามชิ้นที่มีชื่อเดียวกันและขั้นเดียวกันลงในโรงตีเหล็ก แล้วจะกลายเป็นชุดเกราะหนึ่งชิ้นในขั้นถัดไป "
        "ชิ้นใหม่จะได้เลเวลสูงสุดจากทั้งสามชิ้น";
    texts.Layout(text, s, {300, 0});  // fonts open
    for (auto _ : state) {
        texts.ClearCaches();
        benchmark::DoNotOptimize(texts.Layout(text, s, {300, 0}).lines.size());
    }
    state.counters["lines"] = double(texts.Layout(text, s, {300, 0}).lines.size());
}
BENCHMARK(BM_ThaiParagraphLayout)->Unit(benchmark::kMicrosecond);

// A best-fit CJK label whose face is open at its largest size only: the sizes best fit
// tries come from the face's spare font (resized), not from opening the collection
// again. Each iteration is a fresh text system with the face open at 32 px.
void BM_CjkBestFitUnopenedSizes(benchmark::State& state) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    TextStyle s;
    s.font = "NotoSansJP";
    s.sizePx = 32;
    s.bestFit = true;
    s.minSizePx = 12;
    const std::string text = "ダイヤモンドの宝箱を開けて、伝説の武器と防具を手に入れよう";
    long opens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TextSystem texts(*renderer);
        texts.Fonts().Get(texts.Fonts().Resolve("NotoSansJP", false), 32);
        const long before = texts.Stats().fontOpens;
        state.ResumeTiming();
        benchmark::DoNotOptimize(texts.Layout(text, s, {260, 70}).basePx);
        state.PauseTiming();
        opens += texts.Stats().fontOpens - before;
        state.ResumeTiming();
    }
    state.counters["fontOpens"] = double(opens) / double(state.iterations());
}
BENCHMARK(BM_CjkBestFitUnopenedSizes)->Iterations(20)->Unit(benchmark::kMillisecond);

// First use of a CJK face by a fresh text system: open (the face inside the 19 MB
// collection) and the first label (shaping tables, glyphs, texture). The first
// iteration is the first use in the process (reported apart: first_*); later ones
// reopen a file the OS has cached. Run the benchmarks one by one (--benchmark_filter)
// to see each face's own first use; run together, the first face also pays the
// process-wide set-up (FreeType's CFF driver, HarfBuzz).
void BM_CjkFirstUse(benchmark::State& state, const std::string& font, const std::string& label) {
    auto renderer = Renderer::CreateOffscreen(640, 120);
    double openMs = 0, drawMs = 0;
    bool first = true;
    for (auto _ : state) {
        TextSystem texts(*renderer);
        TextStyle s;
        s.font = font;
        s.sizePx = 32;
        auto t0 = Clock::now();
        FaceId face = texts.Fonts().Resolve(font, false);
        benchmark::DoNotOptimize(texts.Fonts().Get(face, 32));
        double open = Ms(t0);
        auto t1 = Clock::now();
        texts.Draw(label, s, {0, 0, 640, 120});
        double draw = Ms(t1);
        state.SetIterationTime((open + draw) / 1000.0);
        if (first) {
            state.counters["first_open_ms"] = open;
            state.counters["first_draw_ms"] = draw;
            first = false;
        }
        openMs += open;
        drawMs += draw;
    }
    state.counters["open_ms"] = openMs / double(state.iterations());
    state.counters["draw_ms"] = drawMs / double(state.iterations());
}
BENCHMARK_CAPTURE(BM_CjkFirstUse, SC, std::string("NotoSansSC"), std::string("开始游戏 金币 商店 设置"))
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CjkFirstUse, JP, std::string("NotoSansJP"), std::string("ゲームを始める ゴールド ショップ"))
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CjkFirstUse, KR, std::string("NotoSansKR"), std::string("게임 시작 골드 상점 설정"))
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CjkFirstUse, Latin, std::string("NotoSans"), std::string("Start game Gold Shop Settings"))
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Opening on the worker: what the main thread pays to ask, and how long until the
// fonts are there (three sizes of the SC face).
void BM_CjkPreloadAsync(benchmark::State& state) {
    auto renderer = Renderer::CreateOffscreen(64, 64);
    double askMs = 0, readyMs = 0;
    for (auto _ : state) {
        TextSystem texts(*renderer);
        auto t0 = Clock::now();
        texts.PreloadAsync("NotoSansSC", {24, 32, 48});
        double ask = Ms(t0);
        texts.WaitForPreloads();
        double ready = Ms(t0);
        state.SetIterationTime(ask / 1000.0);
        askMs += ask;
        readyMs += ready;
    }
    state.counters["mainThread_ms"] = askMs / double(state.iterations());
    state.counters["ready_ms"] = readyMs / double(state.iterations());
}
BENCHMARK(BM_CjkPreloadAsync)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
