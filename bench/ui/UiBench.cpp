// The UI's per-frame costs at the reference size (1560 x 720) on the software
// renderer: a screen of 40 widgets laid out, routed, ticked and drawn, with plain
// and with rich text; a press routed through it; the key focus shown and stepping
// on it; a long recycling list scrolling.
// Uses the shipped widget art, so sprites rasterize as they do in the game.
#include "engine/input/KeyboardInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

// Times separate parts of a UI frame by building a complete scene in memory and then repeating one
// operation on it. Four of the benchmarks share a fixture that assembles the shop screen and runs
// one whole frame in its constructor, so their loops start after first-use work; the list
// benchmark builds its own scene. Set-up stays before each timed loop and counters are filled in
// after it, so neither enters the figures. Within a frame the UI is updated first, then the target
// is cleared and the UI drawn over it.
constexpr int kW = 1560, kH = 720;

// Both anchors are the same point, so sizeDelta is the literal size and r is an offset from that
// point of the parent. With the pivot at {0, 0}, r.x and r.y place the corner of the rect, not its
// centre.
GameObject* Node(Scene& scene, GameObject* parent, const std::string& name, Rect r, Vec2 anchor = {0, 0}) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
    return o;
}

// Fills the parent apart from small margins, so the parent must already have its size from Node.
// The rich variant adds a colour span and an inline sprite to the same words.
Text* Label(Scene& scene, GameObject* parent, const std::string& text, float size, bool rich) {
    GameObject* o = scene.CreateObject("Label", parent);
    o->AddComponent<RectTransform>()->Stretch(8, 4, 8, 4);
    auto* t = o->AddComponent<Text>(rich ? "<color=#ffe070>" + text + "</color> <sprite index=0>" : text);
    t->style.sizePx = size;
    t->style.bold = true;
    t->style.hAlign = text::HAlign::Center;
    t->style.vAlign = text::VAlign::Middle;
    t->style.wrap = false;
    return t;
}

// A shop-like screen of 40 widgets: the panel, its title, 16 labelled buttons,
// 6 sliders, 6 toggles and 10 icons (each widget is one to three components).
struct Screen {
    // Members initialise in this order and are destroyed in reverse: ui and canvas need scene to
    // exist already, and ui goes away before the renderer and the scene it uses.
    Scene scene;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(kW, kH);
    UiSystem ui{scene};
    Canvas* canvas = CreateCanvas(scene, "Canvas", kW, kH);
    int widgets = 0;

    explicit Screen(bool rich) {
        ui.SetScreenSize(kW, kH);
        GameObject* panel = Node(scene, &canvas->Owner(), "Panel", {-600, -320, 1200, 640}, {0.5f, 0.5f});
        Sprite(panel, "ui/widgets/panel")->border = {46, 50, 46, 46};
        GameObject* title = Node(scene, panel, "Title", {300, 560, 600, 80});
        Sprite(title, "ui/widgets/header")->border = {36, 36, 36, 30};
        Label(scene, title, "Shop", 44, rich);
        widgets = 2;
        for (int i = 0; i < 16; ++i) {
            GameObject* b = Node(scene, panel, "Button" + std::to_string(i),
                                 {40.0f + float(i % 8) * 141, 430.0f - float(i / 8) * 125, 130, 110});
            Sprite(b, i % 2 ? "ui/widgets/button_blue" : "ui/widgets/button_green")->border = {34, 38, 34, 30};
            b->AddComponent<Button>();
            Label(scene, b, "Item " + std::to_string(i + 1), 24, rich);
            ++widgets;
        }
        for (int i = 0; i < 6; ++i) {
            GameObject* s = Node(scene, panel, "Slider" + std::to_string(i),
                                 {40.0f + float(i % 2) * 570, 240.0f - float(i / 2) * 50, 520, 36});
            Sprite(s, "ui/widgets/slider_track")->border = {18, 18, 18, 18};
            GameObject* fill = scene.CreateObject("Fill", s);
            fill->AddComponent<RectTransform>()->Stretch();
            Sprite(fill, "ui/widgets/slider_fill")->border = {18, 18, 18, 18};
            auto* slider = s->AddComponent<Slider>();
            slider->fillRect = "Fill";
            slider->SetValue(float(i + 1) / 7.0f);
            ++widgets;
        }
        const char* icons[] = {"icons/gold", "icons/jewels", "icons/star", "icons/energy", "icons/hp"};
        for (int i = 0; i < 16; ++i) {
            GameObject* o = Node(scene, panel, "Cell" + std::to_string(i), {40.0f + float(i) * 70, 30, 60, 60});
            if (i < 6) {
                Sprite(o, "ui/widgets/toggle_box");
                GameObject* mark = Node(scene, o, "Check", {4, 4, 52, 52});
                Sprite(mark, "ui/widgets/checkmark");
                auto* toggle = o->AddComponent<Toggle>();
                toggle->checkmark = "Check";
                toggle->SetIsOn(i % 2 == 0);
            } else {
                Sprite(o, icons[i % 5])->preserveAspect = true;
            }
            ++widgets;
        }
        // The first frame rasterizes sprites and texts; what is measured is a steady frame.
        Frame();
    }

    Image* Sprite(GameObject* o, const char* sprite) {
        auto* img = o->AddComponent<Image>();
        img->sprite = sprite;
        return img;
    }
    // Counts from the first root only, which relies on the canvas being created before any other
    // root object.
    int Components() const {
        std::vector<UiBehaviour*> all;
        scene.Roots().front()->GetComponentsInChildren(all);
        return int(all.size());
    }

    // No touches and a fixed 1/60 s step, so the simulated time does not depend on how fast the
    // machine runs.
    void Frame() {
        ui.Update({}, 1.0f / 60.0f);
        renderer->Clear({40, 44, 52, 255});
        ui.Draw(*renderer);
    }
};

void BM_LayoutScreen40(benchmark::State& state) {
    Screen s(false);
    std::vector<RectTransform*> rects;
    // The rects are gathered once, so the loop times the ScreenRect() calls and not the tree walk.
    s.scene.Roots().front()->GetComponentsInChildren(rects);
    for (auto _ : state) {
        float sum = 0;
        for (RectTransform* rt : rects) sum += rt->ScreenRect().x;
        // Without a use of the sum, the optimiser could drop the loop's work.
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rects"] = double(rects.size());
}
BENCHMARK(BM_LayoutScreen40)->Unit(benchmark::kMicrosecond);

// Routing with no touches and ticking every widget: the UI's cost on a frame
// where nobody touches the screen.
void BM_UpdateScreen40(benchmark::State& state) {
    Screen s(false);
    for (auto _ : state) s.ui.Update({}, 1.0f / 60.0f);
    state.counters["widgets"] = s.widgets;
    state.counters["components"] = s.Components();
}
BENCHMARK(BM_UpdateScreen40)->Unit(benchmark::kMicrosecond);

// Layout + draw of the whole screen; arg 0: labels without tags, 1: with a colour
// tag and an inline icon each.
void BM_DrawScreen40(benchmark::State& state) {
    bool rich = state.range(0) != 0;
    Screen s(rich);
    for (auto _ : state) {
        s.renderer->Clear({40, 44, 52, 255});
        s.ui.Draw(*s.renderer);
    }
    state.counters["widgets"] = s.widgets;
    state.counters["components"] = s.Components();
    state.SetLabel(rich ? "tagged labels" : "untagged labels");
}
BENCHMARK(BM_DrawScreen40)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One press and release on a button of the screen: two raycasts and the handlers.
void BM_RouteTap(benchmark::State& state) {
    Screen s(false);
    // Button3 covers x 463 to 593 and y 430 to 540 in the panel, so the tap lands at (528, 485)
    // there. Nothing moves during the loop, so one lookup is enough.
    Vec2 at = s.scene.Find("Canvas/Panel/Button3")->GetComponent<RectTransform>()->ScreenRect().Center();
    for (auto _ : state) {
        // Both calls use touch id 0, so the release belongs to this press and every iteration ends
        // with the finger up.
        s.ui.Input().Route({Touch{0, TouchPhase::Began, at}});
        s.ui.Input().Route({Touch{0, TouchPhase::Ended, at}});
    }
}
BENCHMARK(BM_RouteTap)->Unit(benchmark::kMicrosecond);

// A frame of the 40-widget screen with the key focus shown: the focus is kept on a
// button that can be pressed (every frame), and with arg 1 an arrow key steps it.
void BM_UpdateScreen40KeyFocus(benchmark::State& state) {
    const bool step = state.range(0) != 0;
    Screen s(false);
    KeyboardInput keys;
    s.ui.SetControls(&keys, nullptr);
    auto tap = [&](Key k) {
        keys.Press(k);
        keys.Release(k);
    };
    auto frame = [&] {
        keys.BeginFrame();
        s.ui.Update({}, 1.0f / 60.0f);
    };
    tap(Key::Down);  // shows the focus
    frame();
    frame();
    int i = 0;
    for (auto _ : state) {
        if (step && i % 2 == 0) tap(i % 32 < 16 ? Key::Right : Key::Left);
        frame();
        ++i;
    }
    if (!s.ui.Navigation().Shown()) state.SkipWithError("the focus is not shown");
    state.SetLabel(step ? "a step every other frame" : "focus shown, no key");
}
BENCHMARK(BM_UpdateScreen40KeyFocus)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

class Numbers : public ListAdapter {
public:
    int Count() override { return 1000; }
    // Rewrites the text of whatever row it is handed, so a row can serve any index. The row must
    // have a Text beneath it, which the rowFactory below provides.
    void Fill(GameObject& row, int index) override { row.GetComponentInChildren<Text>()->text = std::to_string(index); }
};

// A 1000-row list scrolled a bit every frame: recycling, refills, layout and draw.
void BM_ScrollList1000(benchmark::State& state) {
    Scene scene;
    auto renderer = Renderer::CreateOffscreen(kW, kH);
    UiSystem ui(scene);
    ui.SetScreenSize(kW, kH);
    Canvas* canvas = CreateCanvas(scene, "Canvas", kW, kH);
    GameObject* view = Node(scene, &canvas->Owner(), "List", {400, 60, 760, 600});
    GameObject* vp = scene.CreateObject("Viewport", view);
    vp->AddComponent<RectTransform>()->Stretch();
    vp->AddComponent<RectMask>();
    scene.CreateObject("Content", vp)->AddComponent<RectTransform>();
    // With inertia off, the list does not coast between the offsets set in the loop.
    view->AddComponent<ScrollView>()->inertia = false;
    auto* list = view->AddComponent<RecyclingList>();
    // Rows repeat every 80 + 8 = 88 units, so the 600-unit viewport spans about seven of them.
    list->cellSize = {0, 80};
    list->spacing = {0, 8};
    // Captures the scene by reference, so the scene must outlive any call to the factory.
    list->rowFactory = [&scene](GameObject& content) {
        GameObject* row = scene.CreateObject("Row", &content);
        row->AddComponent<RectTransform>();
        row->AddComponent<Image>("ui/widgets/list_row")->border = {20, 22, 20, 18};
        GameObject* label = scene.CreateObject("Label", row);
        label->AddComponent<RectTransform>()->Stretch(20, 0, 20, 0);
        label->AddComponent<Text>()->style.sizePx = 28;
        return row;
    };
    Numbers numbers;
    list->SetAdapter(&numbers);
    auto* sv = view->GetComponent<ScrollView>();
    float offset = 0;
    for (auto _ : state) {
        // A step of 37 is under half the 88-unit row pitch, so a new row is due only every second
        // or third frame and the average mixes plain moves with refills.
        offset += 37;
        // Past the end the list jumps back to the top, so the loop can run for any number of
        // iterations.
        if (offset > sv->Range().y) offset = 0;
        sv->SetScrollOffset({0, offset});
        ui.Update({}, 1.0f / 60.0f);
        renderer->Clear({40, 44, 52, 255});
        ui.Draw(*renderer);
    }
    // Reports how many row objects the list holds, to compare with the adapter's 1000 items.
    state.counters["rows"] = double(list->RowObjects().size());
}
BENCHMARK(BM_ScrollList1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
