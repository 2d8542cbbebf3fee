// The sample screen from the shipped template and art, at the reference size: every
// part the localization screenshot relies on is there, works and draws.
#include "engine/assets/AssetStore.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiLocate.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace uitest {
namespace {

using namespace engine::ui;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Loads the shipped sample screen into a fresh scene for each test and drives it the way a running
// frame would. Pointer events go into the touch input, Step hands the resulting touches to the UI
// system, and Render draws the state to an offscreen renderer. The tests reach widgets by path
// from the shared screen pointer, and the list adapter here feeds the recycling list where rows
// are needed. Any log line during loading fails the test before its body counts.
class Items : public ListAdapter {
public:
    int Count() override { return 30; }
    // Rows are reused for other indices, so each part found is overwritten on every call. Text
    // counts from one: index 29 gives "Item 30" and "x150", and 29 % 5 = 4 picks "icons/hp". A
    // part missing from the row is skipped, but one that is found must carry its component.
    void Fill(GameObject& row, int index) override {
        if (auto* t = row.Find("Label")) t->GetComponent<Text>()->text = "Item " + std::to_string(index + 1);
        if (auto* v = row.Find("Value")) v->GetComponent<Text>()->text = "x" + std::to_string((index + 1) * 5);
        static const char* icons[] = {"icons/star", "icons/gold", "icons/jewels", "icons/energy", "icons/hp"};
        if (auto* i = row.Find("Icon")) i->GetComponent<Image>()->sprite = icons[index % 5];
        // Counts calls, not distinct rows, so a needless refill shows up as a number above the row
        // count.
        ++fills;
    }
    int fills = 0;
};

class SampleScreen : public ::testing::Test {
protected:
    static constexpr int W = 1560, H = 720;
    void SetUp() override {
        // Component types have to be registered before the template is instantiated, and the
        // cleared cache makes the template load anew for each test.
        RegisterUiComponents();
        engine::PrefabLibrary::ClearCache();
        renderer = engine::Renderer::CreateOffscreen(W, H);
        ASSERT_NE(renderer, nullptr);
        ui = std::make_unique<UiSystem>(scene);
        // The UI and the input get the same size, so a pointer position and a widget's place on
        // screen refer to the same pixels.
        ui->SetScreenSize(W, H);
        input.SetScreenSize(W, H);
        canvas = CreateCanvas(scene, "Canvas", W, H);
        // Capture starts just before instantiation, so the lines checked below come from loading
        // the screen and not from the set-up above.
        engine::LogCapture log;
        screen = InstantiateScreen(*canvas, "ui/SampleScreen");
        ASSERT_NE(screen, nullptr);
        for (const auto& line : log.Lines()) ADD_FAILURE() << "loading logged: " << line;
    }
    void TearDown() override {
        // The UI system was built on the scene, so it is destroyed while the scene's objects still
        // exist.
        ui.reset();
        scene.Clear();
        renderer.reset();
    }
    // Runs one frame of 1/60 s. Pointer events must be queued before the call: BeginFrame comes
    // first, and Update then reads the touches of that frame.
    void Step() {
        input.BeginFrame();
        ui->Update(input.Touches(), 1.0f / 60.0f);
    }
    // Press and release get a frame each, so the UI sees the pointer held down before it sees it
    // lifted. Both use pointer 0, which makes them one touch.
    void TapAt(Vec2 topLeft) {
        input.PointerDown(0, topLeft);
        Step();
        input.PointerUp(0, topLeft);
        Step();
    }
    void Render() {
        renderer->Clear({52, 74, 96, 255});
        ui->Draw(*renderer);
    }

    std::unique_ptr<engine::Renderer> renderer;
    engine::Scene scene;
    std::unique_ptr<UiSystem> ui;
    engine::TouchInput input;
    // Plain pointers into the scene, set in SetUp and not to be used once TearDown has cleared it.
    Canvas* canvas = nullptr;
    GameObject* screen = nullptr;
};

TEST_F(SampleScreen, HasEveryNamedPartAScreenBinds) {
    engine::LogCapture log;
    ScreenBinder bind(*screen, "ui/SampleScreen");
    Text* title = nullptr;
    Button *shop = nullptr, *gems = nullptr, *stars = nullptr, *close = nullptr;
    Slider* volume = nullptr;
    Toggle* sound = nullptr;
    InputField* name = nullptr;
    RecyclingList* list = nullptr;
    PanelAnimator* panel = nullptr;
    bind.Bind("Panel/Header/Title", &title);
    bind.Bind("Panel/Left/Buttons/Shop", &shop);
    bind.Bind("Panel/Left/Buttons/Gems", &gems);
    bind.Bind("Panel/Left/Buttons/Stars", &stars);
    bind.Bind("Panel/Close", &close);
    bind.Bind("Panel/Left/Volume/Slider", &volume);
    bind.Bind("Panel/Left/Sound/Toggle", &sound);
    bind.Bind("Panel/Left/Name/Field", &name);
    bind.Bind("Panel/Right/List", &list);
    bind.Bind("Panel", &panel);
    // One count covers all ten binds above; the empty log confirms it, since a failed bind is also
    // logged.
    EXPECT_EQ(bind.MissingCount(), 0);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Sample Screen");
    EXPECT_NEAR(volume->Value(), 0.7f, 1e-4f);
    EXPECT_TRUE(sound->IsOn());
    EXPECT_EQ(name->characterLimit, 16);
}

TEST_F(SampleScreen, ListOfThirtyKeepsOnlyItsVisibleRows) {
    auto* list = screen->Find("Panel/Right/List")->GetComponent<RecyclingList>();
    Items items;
    list->SetAdapter(&items);
    Step();
    auto* view = list->Owner().GetComponent<ScrollView>();
    float viewport = view->Viewport()->Size().y;
    // One row takes 86 units with its gap. A viewport of 500 would need ceil(500 / 86) = 6 rows,
    // plus one because a scrolled list can show part of a row at both ends.
    int expectedRows = int(std::ceil(viewport / (78 + 8))) + 1;
    EXPECT_EQ(int(list->RowObjects().size()), expectedRows);
    // Without this, a list that built all thirty rows could still satisfy the count above.
    EXPECT_LT(expectedRows, 30);
    // The first update fills each row once and no more.
    EXPECT_EQ(items.fills, expectedRows);
    // The jump to the last item needs a frame to take effect. The row count checked afterwards is
    // unchanged, so item 30 sits in a reused row.
    list->ScrollToIndex(29);
    Step();
    EXPECT_NE(list->RowFor(29), nullptr);
    EXPECT_EQ(list->RowFor(29)->Find("Label")->GetComponent<Text>()->text, "Item 30");
    EXPECT_EQ(int(list->RowObjects().size()), expectedRows);
}

TEST_F(SampleScreen, ButtonsAnswerTapsAtTheirLocatedCentres) {
    std::vector<std::string> clicked;
    for (const char* b : {"Shop", "Gems", "Stars"})
        screen->Find(std::string("Panel/Left/Buttons/") + b)->GetComponent<Button>()->OnClick.Add([&clicked, b] {
            clicked.push_back(b);
        });
    Step();
    // Tapped in another order than the handlers were added, so the recorded names prove which
    // button answered each tap.
    for (const char* b : {"Stars", "Shop", "Gems"}) {
        auto at = UiLocate(scene, std::string("Canvas/SampleScreen/Panel/Left/Buttons/") + b);
        ASSERT_TRUE(at.has_value()) << b;
        TapAt(*at);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"Stars", "Shop", "Gems"}));
}

TEST_F(SampleScreen, DrawsAndSavesAScreenshot) {
    auto* list = screen->Find("Panel/Right/List")->GetComponent<RecyclingList>();
    Items items;
    list->SetAdapter(&items);
    screen->Find("Panel/Left/Name/Field")->GetComponent<InputField>()->SetText("Zo\xC3\xAB");
    Step();
    Render();
    // The panel's cream shows in the middle, the dim over the backdrop at the edge.
    std::vector<uint32_t> px(size_t(W) * H);
    // The pitch is in bytes: W pixels of four bytes each, matching the buffer of W * H 32-bit
    // values.
    ASSERT_EQ(SDL_RenderReadPixels(renderer->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), W * 4), 0);
    // Unpacks a pixel stored as alpha, red, green, blue from the high byte down: 0xFF344A60
    // becomes 52, 74, 96. Alpha is not read but set to 255.
    auto at = [&](int x, int y) {
        uint32_t p = px[size_t(y) * W + size_t(x)];
        return engine::Color{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255};
    };
    engine::Color cream = at(772, 400);  // the panel between its two columns
    EXPECT_GT(cream.r, 200);
    EXPECT_GT(cream.g, 170);
    engine::Color edge = at(10, 360);
    // 52 is the red that Render clears to, so a backdrop left undimmed would fail here.
    EXPECT_LT(edge.r, 52) << "the dim darkens what is behind";
    const char* env = std::getenv("UI_SAMPLE_SHOT");
    // An empty variable counts as unset. The process id in the fallback name keeps test runs going
    // on at the same time from writing to one file.
    std::string path = env && *env ? env
                                   : (std::filesystem::temp_directory_path() /
                                      ("ui_sample_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(engine::SaveScreenshot(renderer->Native(), path));
    EXPECT_TRUE(std::filesystem::file_size(path) > 10000);
    // Only the temporary picture is removed; one written to a requested path stays for whoever
    // asked for it.
    if (!env || !*env) std::filesystem::remove(path);
}

TEST_F(SampleScreen, FitsEveryCommonScreenShape) {
    GameObject* panel = screen->Find("Panel");
    GameObject* header = screen->Find("Panel/Header");
    GameObject* close = screen->Find("Panel/Close");
    struct Shape {
        int w, h;
    };
    // Aspect ratios from about 2.22 (2400 x 1080) down to 1.33 (1024 x 768), tried in turn on the
    // same screen instance.
    const Shape shapes[] = {{2340, 1080}, {2400, 1080}, {1920, 1080}, {1280, 720}, {2048, 1536}, {1024, 768}, {2732, 2048}};
    for (const auto& s : shapes) {
        ui->SetScreenSize(s.w, s.h);
        for (GameObject* part : {panel, header, close}) {
            // No Step runs after the resize, so the frame has to follow from the new screen size
            // at once.
            Rect r = FrameOf(*part).Screen();
            EXPECT_GE(r.x, 0) << part->Name() << " on " << s.w << "x" << s.h;
            EXPECT_GE(r.y, 0) << part->Name() << " on " << s.w << "x" << s.h;
            EXPECT_LE(r.x + r.w, float(s.w)) << part->Name() << " on " << s.w << "x" << s.h;
            EXPECT_LE(r.y + r.h, float(s.h)) << part->Name() << " on " << s.w << "x" << s.h;
        }
    }
}

TEST_F(SampleScreen, PanelOpensWithItsPop) {
    auto* panel = screen->Find("Panel")->GetComponent<PanelAnimator>();
    int opened = 0;
    panel->Play("open", [&] { ++opened; });
    // Twenty steps make a third of a second, which the clip must fit into. Steps left over after
    // its end would expose a callback that fires twice.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(opened, 1);
    Render();
}

}  // namespace
}  // namespace uitest
