// The keyboard / gamepad focus: steps by geometry, the frame that shows it, presses
// with Enter and A, sliders, toggles and fields with keys, screens that open over
// others and close again, the back action front-most first, held keys repeating,
// the arrows handed to the game, and the buttons that count as pressable now.
#include "UiFixture.h"

#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <map>

namespace uitest {
namespace {

using engine::Key;
using engine::PadButton;
using engine::ui::BackAction;
using engine::ui::Button;
using engine::ui::FocusScope;
using engine::ui::RectMask;
using engine::ui::RectTransform;
using engine::ui::Selectable;

// Drives the UI through its own keyboard and gamepad objects, then checks which widget holds the
// focus and what was clicked. Input is fed to keys and pads first. Frame() then starts a new frame
// on both devices and steps the UI, so a press has no effect until a Frame() follows it. Tests
// build their screens with Screen() and MakeButton() and run one frame before the first key.
// Objects made later lie in front of earlier ones, and several tests rely on that order. The
// coordinates have y going up, so a larger y is higher on the screen.
class Navigation : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ui->SetControls(&keys, &pads);
    }
    // Makes a panel, looks it up again by name under its parent (the canvas if none is given) and
    // turns it into a button. Names should be unique within a test, because the lookup and the
    // click counter both go by name.
    Button* MakeButton(const std::string& name, Rect r, GameObject* parent = nullptr) {
        Panel(name, r, {90, 160, 60, 255}, parent);
        GameObject* o = (parent ? parent : &canvas->Owner())->Find(name);
        auto* b = o->AddComponent<Button>();
        // The name is captured by copy because the handler outlives this call and its reference
        // parameter.
        b->OnClick.Add([this, name] { ++clicks[name]; });
        return b;
    }
    // A screen: an object covering the canvas, a focus scope, with a blocker image
    // when it is modal.
    GameObject* Screen(const std::string& name, bool modal) {
        GameObject* s = Box(name, {0, 0, float(W), float(H)});
        s->AddComponent<FocusScope>();
        if (modal) s->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 128};
        return s;
    }
    // One app frame: keys, pads and touches of the frame, then the UI.
    void Frame(float dt = 1.0f / 60.0f) {
        // Both devices begin their frame before the step, so the UI sees the presses fed since the
        // last frame.
        keys.BeginFrame();
        pads.BeginFrame();
        Step(dt);
    }
    // A key tapped: its press frame and its release frame.
    void Tap(Key k) {
        keys.Press(k);
        // The release comes before any frame has run, so each tap also relies on a press not being
        // lost when the key is already up again.
        keys.Release(k);
        Frame();
        Frame();
    }
    void Tap(PadButton b) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = Uint8(engine::SdlButtonOf(b));
        pads.HandleEvent(e);
        e.type = SDL_CONTROLLERBUTTONUP;
        pads.HandleEvent(e);
        Frame();
        Frame();
    }
    // A key as the app delivers it: to the keyboard and, as an event, to the UI.
    void KeyEvent(SDL_Keycode sym, bool down) {
        // Tap() reaches only the keyboard object. A field being edited needs the raw event as
        // well, so the typing steps go through here and both receivers see the same key.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        keys.HandleEvent(e);
        ui->HandleRawEvent(e);
    }
    std::string Focused() const {
        Selectable* f = ui->Navigation().Focused();
        // No focus gives an empty name, so a comparison fails cleanly instead of following a null
        // pointer.
        return f ? f->Owner().Name() : "";
    }

    engine::KeyboardInput keys;
    engine::GamepadInput pads;
    // Clicks per button name. Reading a name that was never clicked inserts it with 0, so checks
    // for "not pressed" need no setup.
    std::map<std::string, int> clicks;
};

// Three buttons on top, two below with a gap, one wide along the bottom:
//   [A]    [B]    [C]
//   [D]         [E]
//   [   Wide        ]
class Grid : public Navigation {
protected:
    void SetUp() override {
        Navigation::SetUp();
        GameObject* screen = Screen("Screen", false);
        for (auto [name, r] : std::initializer_list<std::pair<const char*, Rect>>{
                 {"A", {20, 140, 60, 30}}, {"B", {170, 140, 60, 30}}, {"C", {320, 140, 60, 30}},
                 {"D", {20, 80, 60, 30}}, {"E", {300, 80, 60, 30}}, {"Wide", {20, 20, 360, 30}}})
            buttons[name] = MakeButton(name, r, screen);
        Frame();
    }
    std::map<std::string, Button*> buttons;
};

// From Wide, up: D and E are both a row up and in line; E is nearer its middle.
TEST_F(Grid, StepsGoToTheNearestButtonThatWayPreferringTheOnesInLine) {
    struct Case {
        const char* from;
        Key key;
        const char* to;
    } cases[] = {
        {"A", Key::Right, "B"},    {"A", Key::Down, "D"},  {"B", Key::Down, "Wide"}, {"C", Key::Down, "E"},
        {"D", Key::Right, "E"},    {"Wide", Key::Up, "E"}, {"E", Key::Up, "C"},      {"A", Key::Left, "A"},
        {"Wide", Key::Down, "Wide"}, {"E", Key::Left, "D"},
    };
    for (const Case& c : cases) {
        ui->Navigation().SetFocus(buttons[c.from]);
        Tap(Key::Down);  // the first key only shows the focus
        // Set again so that the step under test starts from the named button whatever the showing
        // key did.
        ui->Navigation().SetFocus(buttons[c.from]);
        Tap(c.key);
        EXPECT_EQ(Focused(), c.to) << c.from << " " << engine::KeyName(c.key);
        // Hiding puts the next case back to the state in which its first key only shows the focus.
        ui->Navigation().Hide();
    }
}

TEST_F(Grid, TheFirstKeyShowsTheFocusOnTheFirstButtonAndATouchHidesItUntilTheNextKey) {
    Draw();
    const Color frame = ui->Navigation().frameColor;
    // A's rectangle grown by 10 on each side, to take in a frame drawn outside the button.
    const Rect aroundA{10, 130, 80, 50};
    EXPECT_EQ(CountNear(frame, aroundA), 0) << "no frame before a key is used";
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "A") << "the first key shows the first button in reading order, it does not move";
    EXPECT_TRUE(ui->Navigation().Shown());
    Draw();
    EXPECT_GT(CountNear(frame, aroundA), 100) << "a frame is drawn around the focused button";
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "B");

    // The Tap overloads of Navigation hide the one of the base that takes a point, so the base has
    // to be named. E spans x 300 to 360 and y 80 to 110.
    UiFixture::Tap({350, 95});  // a finger on E
    EXPECT_EQ(clicks["E"], 1);
    EXPECT_FALSE(ui->Navigation().Shown());
    Draw();
    // The same margin around B, which held the focus when the finger came down.
    EXPECT_EQ(CountNear(frame, {160, 130, 80, 50}), 0);
    Tap(Key::Down);
    // The touch on E did not move the focus there, and this key only showed it: a step down from B
    // would have ended on Wide.
    EXPECT_EQ(Focused(), "B") << "shown again where it was";
}

TEST_F(Grid, EnterAndPadAPressTheFocusedButtonAndGreyedButtonsAreSkipped) {
    buttons["B"]->interactable = false;
    Tap(Key::Right);
    // The first Right shows the focus on A, the second is the step that has to pass B.
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "C") << "B cannot be pressed: the step passes it";
    Tap(Key::Enter);
    EXPECT_EQ(clicks["C"], 1);
    Tap(PadButton::A);
    EXPECT_EQ(clicks["C"], 2);
    Tap(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "E");
    Tap(PadButton::A);
    EXPECT_EQ(clicks["E"], 1);
    EXPECT_EQ(clicks["B"], 0);
}

TEST_F(Grid, HoldingADirectionStepsAgainAfterTheDelayThenAtTheInterval) {
    GameObject* list = Screen("List", true);
    // Rows 18 high placed 22 apart: Row0 starts at y 180 and Row7 at 26, so there is room for
    // every step without scrolling.
    for (int i = 0; i < 8; ++i) MakeButton("Row" + std::to_string(i), {150, 180.0f - 22.0f * i, 100, 18}, list);
    Frame();
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Row0");
    keys.Press(Key::Down);
    Frame();
    EXPECT_EQ(Focused(), "Row1") << "the press steps at once";
    const float dt = 1.0f / 60.0f;
    // Starts at one frame because the frame of the press has already run.
    float held = dt;
    while (held + dt < engine::ui::MenuControls::kRepeatDelay) Frame(dt), held += dt;
    EXPECT_EQ(Focused(), "Row1") << "no repeat before the delay";
    // Steps fall at the delay and then one and two intervals after it, three in all, which takes
    // Row1 to Row4. The extra half interval keeps the end of the wait away from the moment of a
    // step.
    const float until = engine::ui::MenuControls::kRepeatDelay + 2.5f * engine::ui::MenuControls::kRepeatInterval;
    while (held < until) Frame(dt), held += dt;
    EXPECT_EQ(Focused(), "Row4") << "one step at the delay, then one per interval";
    keys.Release(Key::Down);
    Frame();
    // Further frames after the release show that no repeat is still pending.
    Frame();
    EXPECT_EQ(Focused(), "Row4");
}

TEST_F(Grid, AScreenOpeningInFrontTakesTheFocusAndClosingItBringsTheFocusBack) {
    // The first Down shows A, the second steps to D.
    Tap(Key::Down);
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "D");
    GameObject* popup = Screen("Popup", true);
    MakeButton("Yes", {100, 60, 80, 40}, popup);
    MakeButton("No", {220, 60, 80, 40}, popup);
    Frame();
    EXPECT_EQ(Focused(), "Yes") << "into the popup, on its first button";
    Tap(Key::Right);
    ASSERT_EQ(Focused(), "No");
    // Only the popup's active state changes. Each screen has its own focus scope, and the checks
    // below show that both places survive the switch, D behind and No in front.
    popup->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "D") << "back where it was on the screen behind";
    popup->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "No") << "the popup kept its own place";
}

TEST_F(Grid, TheCloseButtonOfAScreenIsNotWhereItsFocusStarts) {
    GameObject* popup = Screen("Popup", true);
    Button* close = MakeButton("Close", {340, 160, 40, 30}, popup);
    // Ties the popup's back action to this button, which also takes it out of the choice of a
    // starting focus.
    engine::ui::BackPresses(*popup, close);
    MakeButton("Ok", {160, 60, 80, 40}, popup);
    Frame();
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Ok") << "Close is higher, but the back action's button is not a start";
    Tap(Key::Up);
    // Close (x 340 to 380) is not in line with Ok (160 to 240), but it is the only button above it
    // in the popup, so the step still takes it.
    EXPECT_EQ(Focused(), "Close") << "it can still be reached";
}

TEST_F(Grid, ButtonsCoveredByAModalScreenAreNotPressableButOnesBesideAPanelAre) {
    // Names in the order CollectPressable gives them. The comparisons below therefore fix that
    // order as well as the contents.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& p : engine::ui::CollectPressable(scene)) out.push_back(p.widget->Owner().Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C", "D", "E", "Wide"}));
    // A panel over the right half only: A, D and the middle of Wide stay reachable.
    GameObject* panel = Screen("Panel", false);
    // The image is what covers the buttons; a screen made with modal false has none of its own.
    panel->AddComponent<engine::ui::Image>();
    panel->GetComponent<RectTransform>()->sizeDelta = {150, 200};
    // With its left edge at 250 the panel covers C and E whole. B ends at 230 and stays free, and
    // Wide counts although its right part is covered, since its middle is at 200.
    panel->GetComponent<RectTransform>()->anchoredPosition = {250, 0};
    MakeButton("PanelOk", {20, 20, 100, 30}, panel);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "D", "Wide", "PanelOk"}));
    panel->SetActive(false);
    // PanelOk went away with its panel, so the blocker has only the six grid buttons to cover.
    Screen("Modal", true);
    EXPECT_TRUE(names().empty()) << "a blocker over everything";
}

TEST_F(Navigation, BackGoesToTheFrontMostShownScreenFirstAndPassesOnWhenRefused) {
    std::vector<std::string> asked;
    // Makes a screen whose back action logs its name and answers with takes: true ends the search,
    // false sends it on to the next screen behind. The name and the answer are copied into the
    // handler, while the log is shared by reference.
    auto screenWithBack = [&](const std::string& name, bool takes) {
        GameObject* s = Screen(name, false);
        s->AddComponent<BackAction>()->onBack = [&asked, name, takes] {
            asked.push_back(name);
            return takes;
        };
        return s;
    };
    // The order of these three calls decides who is asked first: Hint is made last and is
    // front-most, Menu is at the back.
    screenWithBack("Menu", true);
    GameObject* panel = screenWithBack("Panel", true);
    GameObject* hint = screenWithBack("Hint", false);
    Frame();
    Tap(Key::Escape);
    EXPECT_EQ(asked, (std::vector<std::string>{"Hint", "Panel"})) << "the hint passes; the panel takes it";
    asked.clear();
    panel->SetActive(false);
    Tap(PadButton::B);
    EXPECT_EQ(asked, (std::vector<std::string>{"Hint", "Menu"})) << "a hidden panel is not asked";
    asked.clear();
    hint->SetActive(false);
    Tap(PadButton::Back);
    EXPECT_EQ(asked, (std::vector<std::string>{"Menu"}));
}

TEST_F(Navigation, BackPressesTheScreensCloseButtonWhileItCanBePressed) {
    int behind = 0;
    Box("Under", {0, 0, 10, 10})->AddComponent<BackAction>()->onBack = [&] {
        ++behind;
        return true;
    };
    GameObject* screen = Screen("Screen", false);  // made later: in front of Under
    Button* close = MakeButton("Close", {300, 150, 60, 30}, screen);
    engine::ui::BackPresses(*screen, close);
    Frame();
    Tap(Key::Escape);
    EXPECT_EQ(clicks["Close"], 1) << "back works the close button";
    EXPECT_EQ(behind, 0);
    // A back action whose button cannot be pressed counts as refused, so the same key reaches
    // Under.
    close->interactable = false;
    Tap(Key::Escape);
    EXPECT_EQ(clicks["Close"], 1) << "a greyed close button is not pressed...";
    EXPECT_EQ(behind, 1) << "...and the back action passes on";
    // Made pressable again, so that being hidden is the only reason left for the close button to
    // be passed over.
    close->interactable = true;
    screen->SetActive(false);
    Tap(PadButton::B);
    EXPECT_EQ(behind, 2);
    EXPECT_EQ(clicks["Close"], 1);
}

TEST_F(Navigation, SlidersTogglesAndFieldsWorkWithKeys) {
    GameObject* screen = Screen("Screen", false);
    auto* slider = Panel("Volume", {50, 150, 300, 20}, kWhite, screen)->Owner().AddComponent<engine::ui::Slider>();
    slider->SetValue(0.5f);
    auto* toggle = Panel("Music", {50, 100, 60, 30}, kWhite, screen)->Owner().AddComponent<engine::ui::Toggle>();
    auto* field = Panel("Name", {50, 40, 300, 40}, kWhite, screen)->Owner().AddComponent<engine::ui::InputField>();
    Box("Text", {0, 0, 300, 40}, &field->Owner())->AddComponent<engine::ui::Text>();
    Frame();

    // Shows the focus on the highest widget, the slider, without changing its value.
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Volume");
    Tap(Key::Right);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f) << "a tenth of the range";
    Tap(Key::Left);
    // Two steps down from 0.6 give 0.4, so the keys work in both directions.
    Tap(Key::Left);
    EXPECT_NEAR(slider->Value(), 0.4f, 1e-5f);
    EXPECT_EQ(Focused(), "Volume") << "left and right were the slider's";
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Music");
    Tap(Key::Enter);
    EXPECT_TRUE(toggle->IsOn());
    Tap(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Name");
    Tap(Key::Enter);
    ASSERT_TRUE(field->IsEditing()) << "Enter on a field starts the typing";

    // While typing, the keys are the field's: the caret moves, Enter ends the typing.
    field->Insert("ab");
    // Inserting "ab" leaves the caret at 2, and one step left puts it at 1.
    KeyEvent(SDLK_LEFT, true);
    Frame();
    KeyEvent(SDLK_LEFT, false);
    Frame();
    EXPECT_EQ(Focused(), "Name") << "the arrow moved the caret, not the focus";
    EXPECT_EQ(field->CaretIndex(), 1u);
    // Music lies above the field, so Up would move the focus there if the menus still read the
    // keys during typing.
    KeyEvent(SDLK_UP, true);
    Frame();
    KeyEvent(SDLK_UP, false);
    Frame();
    EXPECT_EQ(Focused(), "Name");
    // This Enter reaches the keyboard object too, where it could count as a press on the focused
    // field and start the typing again. The last check of the test rules that out.
    KeyEvent(SDLK_RETURN, true);
    Frame();
    KeyEvent(SDLK_RETURN, false);
    Frame();
    EXPECT_FALSE(field->IsEditing()) << "Enter submitted";
    EXPECT_EQ(Focused(), "Name");
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "Music") << "after the typing the arrows move the focus again";
    EXPECT_FALSE(field->IsEditing()) << "and the Enter that ended it did not start it again";
}

TEST_F(Navigation, ArrowsAndTheLeftStickGoToTheGameWhileItTakesThemButTheDpadStaysTheMenus) {
    GameObject* screen = Screen("Screen", false);
    MakeButton("Top", {150, 140, 100, 40}, screen);
    MakeButton("Bottom", {150, 40, 100, 40}, screen);
    bool aiming = true;
    // The handler reads aiming by reference, so changing the variable later changes the answer
    // without binding again.
    engine::Subscription arrows = ui->Controls().gameTakesArrows.Bind([&] { return aiming; });
    Frame();
    Tap(PadButton::DpadDown);
    ASSERT_EQ(Focused(), "Top");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Top") << "the arrow aims";
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical stick axis is positive downwards, so this is a full push towards Bottom.
    stick.caxis.value = 32767;  // down
    pads.HandleEvent(stick);
    Frame();
    EXPECT_EQ(Focused(), "Top") << "so does the stick";
    // Centred again so that the stick is not still held when the arrows return to the menus, and
    // the push near the end is a new one.
    stick.caxis.value = 0;
    pads.HandleEvent(stick);
    Tap(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "Bottom");
    aiming = false;
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "Top");
    stick.caxis.value = 32767;
    pads.HandleEvent(stick);
    Frame();
    EXPECT_EQ(Focused(), "Bottom") << "in the menus the stick steps the focus";
}

TEST_F(Navigation, StepsIntoRowsScrolledOutOfViewScrollThemIn) {
    GameObject* screen = Screen("Screen", false);
    GameObject* view = Box("List", {100, 0, 200, 200}, screen);
    view->AddComponent<engine::ui::Image>();
    GameObject* vp = scene.CreateObject("Viewport", view);
    vp->AddComponent<RectTransform>()->Stretch();
    vp->AddComponent<RectMask>();
    GameObject* content = scene.CreateObject("Content", vp);
    auto* crt = content->AddComponent<RectTransform>();
    // Anchored to the top edge of the viewport with its pivot there, so the content hangs down
    // from the top. Ten rows 50 apart make up its height of 500, of which the viewport shows 200.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 500};
    auto* sv = view->AddComponent<engine::ui::ScrollView>();
    // Without inertia no leftover movement can blur the exact offset checked below.
    sv->inertia = false;
    for (int i = 0; i < 10; ++i) {
        // The rectangle is left empty because the lines below place the row from the top left of
        // the content: row i starts 50 * i below the top.
        Button* b = MakeButton("Row" + std::to_string(i), {}, content);
        auto* rt = &b->GetRect();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->anchoredPosition = {10, -50.0f * i};
        rt->sizeDelta = {180, 40};
    }
    Frame();
    Tap(Key::Down);
    ASSERT_EQ(Focused(), "Row0");
    // The key before only showed the focus on Row0, so five steps end on Row5.
    for (int i = 0; i < 5; ++i) Tap(Key::Down);
    EXPECT_EQ(Focused(), "Row5") << "rows out of view are reachable";
    const Rect row = canvas->Owner().Find("Screen/List/Viewport/Content/Row5")->GetComponent<RectTransform>()->ScreenRect();
    // The view's lower edge is at y 0, so a row whose bottom is not below it is not cut off there.
    EXPECT_GE(row.y, 0.0f - 0.01f) << "and scrolled in whole";
    // Row5 runs from 250 to 290 below the top of the content. With 200 visible, an offset of 90
    // just brings its lower edge into view.
    EXPECT_NEAR(sv->ScrollOffset().y, 5 * 50 + 40 - 200, 0.01f) << "by the least that shows it";
    bool pressable = false;
    // Looks for Row5 among the pressable widgets, so the row has to be usable after the scroll and
    // not merely focused.
    for (const auto& p : engine::ui::CollectPressable(scene)) pressable |= p.widget->Owner().Name() == "Row5";
    EXPECT_TRUE(pressable);
}

}  // namespace
}  // namespace uitest
