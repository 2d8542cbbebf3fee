// Screens from JSON templates: component fields, binding named widgets, locating them.
#include "UiFixture.h"

#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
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

namespace uitest {
namespace {

using namespace engine::ui;

// Writes JSON templates, instantiates them on the fixture's 400 x 200 canvas, and checks what
// arrives in the components, what a binder finds by path and where a widget sits on screen. One
// large menu template serves three of the tests, so its numbers are tied to the expected
// rectangles and tap points in all of them. Rectangles are measured from the bottom left, while
// located points are measured from the top left. Loaded templates are cached, so the cache is
// emptied around each test.
class Templates : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterUiComponents();
        // Several tests write a template under the same name; a cached copy would hide the text
        // just written.
        engine::PrefabLibrary::ClearCache();
    }
    void TearDown() override {
        // Cleared again so that a template written by this test is not served to whatever runs
        // next.
        engine::PrefabLibrary::ClearCache();
        UiFixture::TearDown();
    }
};

// Changing a position or size here moves the expected rectangles and the tap points below. The
// inset runs left, bottom, right, top, as the menu's expected rectangle shows.
const char* kMenu = R"({
  "name": "Menu",
  "components": [{"type": "RectTransform", "anchors": "stretch", "inset": [10, 20, 30, 40]}],
  "children": [
    {"name": "Buttons", "components": [{"type": "RectTransform", "anchors": "bottom-left", "pivot": [0, 0],
                                        "anchoredPosition": [0, 0], "size": [360, 140]}],
     "children": [
       {"name": "Play", "components": [
          {"type": "RectTransform", "anchors": "center", "size": [100, 50], "anchoredPosition": [-60, 0]},
          {"type": "Image", "color": "#20c040", "border": 12, "pixelsPerUnit": 2},
          {"type": "Button", "pressedColor": "#808080", "transition": "tint", "clickSound": false}]},
       {"name": "Quit", "active": false, "components": [
          {"type": "RectTransform", "anchors": "center", "size": [100, 50], "anchoredPosition": [60, 0]},
          {"type": "Image"}, {"type": "Button", "interactable": false}]}
     ]},
    {"name": "Title", "components": [
       {"type": "RectTransform", "anchors": "top-stretch", "pivot": [0.5, 1], "size": [0, 40], "move": [0, -5]},
       {"type": "Text", "text": "<b>Anvil</b> Arc", "size": 32, "align": "center", "valign": "middle", "color": "#ffe0a0",
        "bestFit": true, "minSize": 12, "richText": false}]},
    {"name": "Volume", "components": [
       {"type": "RectTransform", "anchors": "center", "size": [200, 20], "anchoredPosition": [0, 60]},
       {"type": "Slider", "min": 0, "max": 10, "value": 7, "wholeNumbers": true, "direction": "bottom-to-top",
        "fill": "Fill", "handle": "Knob"}]},
    {"name": "Sound", "components": [{"type": "Toggle", "isOn": true, "checkmark": "Check"}],
     "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
    {"name": "Name", "components": [{"type": "InputField", "text": "Zoë", "characterLimit": 12}]},
    {"name": "Logo", "components": [
       {"type": "RectTransform", "anchors": "center"},
       {"type": "AspectRatioFitter", "mode": "fit-in-parent", "aspect": 2}]},
    {"name": "Ring", "components": [
       {"type": "Image", "imageType": "filled", "fillMethod": "radial", "fillOrigin": "top", "fillAmount": 0.4,
        "fillClockwise": false, "raycastTarget": false}]},
    {"name": "Popup", "components": [
       {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false},
       {"type": "PanelAnimator", "clips": {"open": {"effect": "slide-bottom", "duration": 0.4},
                                            "shut": {"effect": "fade", "duration": 0.1, "closing": true}}}]},
    {"name": "List", "components": [
       {"type": "ScrollView", "horizontal": true, "vertical": false, "inertia": false},
       {"type": "RecyclingList", "cellSize": 90, "spacing": 6, "padding": 4, "columns": 2,
        "row": {"name": "Cell"}}]}
  ]
})";

TEST_F(Templates, FactoriesReadEveryField) {
    WriteTemplate("ui/Menu", kMenu);
    // Has to exist before the screen is instantiated, because field problems are reported through
    // the log and do not stop loading.
    engine::LogCapture log;
    GameObject* menu = InstantiateScreen(*canvas, "ui/Menu");
    ASSERT_NE(menu, nullptr);
    for (const auto& line : log.Lines()) ADD_FAILURE() << "unexpected log: " << line;

    // The insets leave 400 - 10 - 30 = 360 across and 200 - 20 - 40 = 140 up, starting at (10,
    // 20).
    EXPECT_TRUE(RectNear(menu->GetComponent<RectTransform>()->ScreenRect(), {10, 20, 360, 140}));
    auto* play = menu->Find("Buttons/Play");
    ASSERT_NE(play, nullptr);
    // Buttons fills the menu from its bottom left corner, so its centre is (190, 90). Moving 60
    // left gives (130, 90), and half of 100 x 50 taken off gives the corner (80, 65).
    EXPECT_TRUE(RectNear(play->GetComponent<RectTransform>()->ScreenRect(), {80, 65, 100, 50}));
    auto* img = play->GetComponent<Image>();
    EXPECT_EQ(img->type, ImageType::Sliced) << "a border means sliced";
    EXPECT_EQ(img->border.left, 12);
    EXPECT_EQ(img->pixelsPerUnitMultiplier, 2);
    EXPECT_EQ(img->color, Color::FromHex("#20c040"));
    auto* button = play->GetComponent<Button>();
    EXPECT_EQ(button->pressedColor, Color::FromHex("#808080"));
    EXPECT_FALSE(button->clickSound);
    // Find also reaches inactive children, so a hidden widget can be inspected and bound before it
    // is shown.
    EXPECT_FALSE(menu->Find("Buttons/Quit")->ActiveSelf());
    EXPECT_FALSE(menu->Find("Buttons/Quit")->GetComponent<Button>()->interactable);

    auto* title = menu->Find("Title")->GetComponent<Text>();
    // The tags stay in the string as written; richText is a separate switch and does not alter the
    // stored text.
    EXPECT_EQ(title->text, "<b>Anvil</b> Arc");
    EXPECT_EQ(title->style.sizePx, 32);
    EXPECT_EQ(title->style.hAlign, engine::text::HAlign::Center);
    EXPECT_TRUE(title->style.bestFit);
    EXPECT_EQ(title->style.minSizePx, 12);
    EXPECT_FALSE(title->richText);
    // The menu's top edge is at 20 + 140 = 160. The move takes the title's top down to 155, and
    // its height of 40 puts the bottom at 115. A size of 0 across a stretched axis means the full
    // 360.
    EXPECT_TRUE(RectNear(title->GetRect().ScreenRect(), {10, 115, 360, 40}));

    auto* volume = menu->Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(volume->Value(), 7);
    EXPECT_EQ(volume->maxValue, 10);
    EXPECT_EQ(volume->direction, SliderDirection::BottomToTop);
    // Kept as a name. Volume has no child called Fill in this template, and loading still logs
    // nothing.
    EXPECT_EQ(volume->fillRect, "Fill");
    EXPECT_TRUE(menu->Find("Sound")->GetComponent<Toggle>()->IsOn());
    // The template holds the letter itself; the expected text spells out its two UTF-8 bytes.
    EXPECT_EQ(menu->Find("Name")->GetComponent<InputField>()->GetText(), "Zo\xC3\xAB");
    // 2 : 1 fitted in the 360 x 140 menu: as tall as the menu, centred.
    EXPECT_TRUE(RectNear(menu->Find("Logo")->GetComponent<RectTransform>()->ScreenRect(), {50, 20, 280, 140}));

    auto* ring = menu->Find("Ring")->GetComponent<Image>();
    EXPECT_EQ(ring->type, ImageType::Filled);
    // The short name "radial" selects the full-circle method.
    EXPECT_EQ(ring->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(ring->fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(ring->fillAmount, 0.4f);
    EXPECT_FALSE(ring->fillClockwise);
    EXPECT_FALSE(ring->raycastTarget);

    auto* popup = menu->Find("Popup");
    EXPECT_EQ(popup->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(popup->GetComponent<CanvasGroup>()->blocksRaycasts);
    auto* anim = popup->GetComponent<PanelAnimator>();
    // Template clips are merged into the default ones by name: "open" replaces a default, "shut"
    // is added, and "close", which the template never mentions, is still there.
    EXPECT_EQ(anim->clips.at("open").effect, PanelEffect::SlideFromBottom);
    EXPECT_FLOAT_EQ(anim->clips.at("open").duration, 0.4f);
    EXPECT_TRUE(anim->clips.at("shut").closing);
    EXPECT_TRUE(anim->clips.at("shut").hideOnEnd) << "closing clips hide by default";
    EXPECT_EQ(anim->clips.count("close"), 1u) << "the defaults stay unless replaced";

    auto* list = menu->Find("List")->GetComponent<RecyclingList>();
    EXPECT_EQ(list->cellSize.x, 90) << "one number is the length along a horizontal list";
    EXPECT_EQ(list->spacing.x, 6);
    // A single padding number reaches the top side as well, although this list runs horizontally.
    EXPECT_EQ(list->padding.top, 4);
    EXPECT_EQ(list->columns, 2);
    // The row template is held as JSON in the component, ready for rows to be built from it.
    EXPECT_TRUE(list->row.is_object());
    EXPECT_FALSE(menu->Find("List")->GetComponent<ScrollView>()->vertical);
}

TEST_F(Templates, BadFieldsAreLoggedWithTheFileAndKeepDefaults) {
    // Each part breaks in its own way: unknown names, a colour that cannot be read, a word where a
    // number belongs, a pivot with one value instead of two, and a list given nothing but its
    // type.
    WriteTemplate("ui/Broken", R"({"name": "Broken", "children": [
        {"name": "A", "components": [{"type": "Image", "imageType": "tiled", "color": "red", "fillAmount": "half"}]},
        {"name": "B", "components": [{"type": "RectTransform", "anchors": "somewhere", "pivot": [1]}]},
        {"name": "C", "components": [{"type": "RecyclingList"}]},
        {"name": "D", "components": [{"type": "PanelAnimator", "clips": {"open": {"effect": "spin"}}}]}
    ]})");
    engine::LogCapture log;
    GameObject* screen = InstantiateScreen(*canvas, "ui/Broken");
    ASSERT_NE(screen, nullptr) << "a broken field does not stop the screen";
    // Problems are reported as component, then field, and nested fields carry the whole path down
    // to the clip's effect.
    for (const char* field : {"Image.imageType", "Image.color", "Image.fillAmount", "RectTransform.anchors",
                              "RectTransform.pivot", "RecyclingList.type", "PanelAnimator.clips.open.effect"})
        EXPECT_TRUE(log.Contains(field)) << field;
    EXPECT_TRUE(log.Contains("Broken.json"));
    auto* img = screen->Find("A")->GetComponent<Image>();
    // A rejected value leaves the field as the component was constructed: simple, white and
    // completely filled.
    EXPECT_EQ(img->type, ImageType::Simple);
    EXPECT_EQ(img->color, Color::White());
    EXPECT_EQ(img->fillAmount, 1.0f);
    // The default "open" clip survives its bad replacement, so the panel still has an opening
    // effect.
    EXPECT_EQ(screen->Find("D")->GetComponent<PanelAnimator>()->clips.at("open").effect, PanelEffect::ScalePop);
}

TEST_F(Templates, MissingTemplateIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    // The caller gets null, not an empty object, so the result has to be checked before use.
    EXPECT_EQ(InstantiateScreen(*canvas, "ui/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(Templates, ScreenBinderBindsNamedWidgetsAndLogsAbsentOnes) {
    WriteTemplate("ui/Menu", kMenu);
    GameObject* menu = InstantiateScreen(*canvas, "ui/Menu");
    ASSERT_NE(menu, nullptr);
    // Starts after the menu is loaded, so the log holds the binder's lines alone.
    engine::LogCapture log;
    // The second argument is the name that opens each message about a missing widget, as the
    // expected lines further down show.
    ScreenBinder bind(*menu, "ui/Menu");

    Button* play = nullptr;
    Text* title = nullptr;
    GameObject* buttons = nullptr;
    // The pointer's type decides which component is looked up, so the same path could bind a
    // Button or an Image. BindObject is for the object itself.
    EXPECT_TRUE(bind.Bind("Buttons/Play", &play));
    EXPECT_TRUE(bind.Bind("Title", &title));
    EXPECT_TRUE(bind.BindObject("Buttons", &buttons));
    EXPECT_EQ(play, menu->Find("Buttons/Play")->GetComponent<Button>());
    EXPECT_EQ(title->text, "<b>Anvil</b> Arc");
    EXPECT_EQ(bind.MissingCount(), 0);
    EXPECT_TRUE(log.Lines().empty());

    Button* shop = reinterpret_cast<Button*>(0x1);  // a stale value must be cleared
    Slider* notASlider = nullptr;
    RectTransform* rootRect = nullptr;
    EXPECT_FALSE(bind.Bind("Buttons/Shop", &shop));
    // Title exists but carries no Slider. A wrong type is treated like an absent path: false,
    // null, one more missing and a log line.
    EXPECT_FALSE(bind.Bind("Title", &notASlider));
    EXPECT_TRUE(bind.Bind("", &rootRect));
    EXPECT_EQ(shop, nullptr);
    EXPECT_EQ(notASlider, nullptr);
    EXPECT_EQ(rootRect, menu->GetComponent<RectTransform>());
    // The count runs over the binder's whole life: the binds that succeeded added nothing and the
    // two failures one each.
    EXPECT_EQ(bind.MissingCount(), 2);
    EXPECT_TRUE(log.Contains("ui/Menu: no widget 'Buttons/Shop' of type Button"));
    EXPECT_TRUE(log.Contains("ui/Menu: no widget 'Title' of type Slider"));

    // The screen goes on: what was bound still works.
    int clicks = 0;
    play->OnClick.Add([&] { ++clicks; });
    // (130, 90) is the middle of Play, measured from the bottom left.
    Tap({130, 90});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Templates, UiLocateGivesTheCentreInTopLeftPixels) {
    WriteTemplate("ui/Menu", kMenu);
    GameObject* menu = InstantiateScreen(*canvas, "ui/Menu");
    ASSERT_NE(menu, nullptr);
    // Play spans x 80..180, y 65..115 from the bottom: centre (130, 90) -> (130, 200 - 90).
    auto at = UiLocate(scene, "Canvas/Menu/Buttons/Play");
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 130, 0.01f);
    EXPECT_NEAR(at->y, 110, 0.01f);

    // What a driver tap at that point does: the button clicks.
    int clicks = 0;
    menu->Find("Buttons/Play")->GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
    // The located point goes to the input unchanged, since both count from the top left. A frame
    // between press and release lets the button see the press.
    input.PointerDown(0, *at);
    Step();
    input.PointerUp(0, *at);
    Step();
    EXPECT_EQ(clicks, 1);

    // Quit exists in the template but is switched off, and a widget nobody can see has no point to
    // tap.
    EXPECT_FALSE(UiLocate(scene, "Canvas/Menu/Buttons/Quit")) << "inactive";
    EXPECT_FALSE(UiLocate(scene, "Canvas/Menu/Buttons/Nope")) << "absent";
    // Play's own flag stays on here; switching off its parent is enough to make it unlocatable.
    menu->Find("Buttons")->SetActive(false);
    EXPECT_FALSE(UiLocate(scene, "Canvas/Menu/Buttons/Play")) << "inactive parent";
    // Switched back on because the next part locates Play again.
    menu->Find("Buttons")->SetActive(true);

    // A larger screen scales the canvas: the centre moves with it.
    ui->SetScreenSize(800, 400);
    at = UiLocate(scene, "Canvas/Menu/Buttons/Play");
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 260, 0.01f);
    EXPECT_NEAR(at->y, 220, 0.01f);

    // A RectTransform alone is not enough: without a canvas above it there is no scale or origin
    // to turn its rectangle into screen pixels.
    scene.CreateObject("Loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(UiLocate(scene, "Loose")) << "not in a canvas";
}

}  // namespace
}  // namespace uitest
