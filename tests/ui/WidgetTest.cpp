// Slider, toggle and input field behaviour, driven by touches and SDL events.
#include "UiFixture.h"

#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/text/Utf8.h"

namespace uitest {
namespace {

using engine::ui::InputField;
using engine::ui::RectTransform;
using engine::ui::Slider;
using engine::ui::Toggle;

// Touches and SDL events reach the widgets by different routes. The touch helpers only queue a
// pointer change that the next Step hands to the UI, while TextInput, Composing and Key go
// straight into HandleRawEvent, so the field's value can be checked right after them. Child labels
// and placeholders are checked after a further Step.
class Widgets : public UiFixture {
protected:
    // A slider over {0, 80, 400, 40}: the handle slides across {50..350}, so values
    // map from x = 50 (0) to x = 350 (1).
    Slider* MakeSlider() {
        // The slider finds its parts by path below its own object, so the child names made here
        // and the paths set at the end must stay the same.
        GameObject* s = Box("Slider", {0, 80, 400, 40});
        s->AddComponent<engine::ui::Image>()->color = {60, 60, 60, 255};
        GameObject* fillArea = scene.CreateObject("Fill Area", s);
        // The insets leave {50, 90, 300, 20} on screen. The fill covers the value's share of that
        // width, so 0.1 gives 30 pixels.
        fillArea->AddComponent<RectTransform>()->Stretch(50, 10, 50, 10);
        GameObject* fill = scene.CreateObject("Fill", fillArea);
        fill->AddComponent<RectTransform>()->Stretch();
        fill->AddComponent<engine::ui::Image>()->color = kGreen;
        GameObject* area = scene.CreateObject("Handle Slide Area", s);
        area->AddComponent<RectTransform>()->Stretch(50, 0, 50, 0);
        GameObject* handle = scene.CreateObject("Handle", area);
        auto* h = handle->AddComponent<RectTransform>();
        // Anchored to the left edge over the full height, so sizeDelta gives a width of 30 and
        // adds nothing to the area's height.
        h->SetAnchors({0, 0}, {0, 1});
        h->sizeDelta = {30, 0};
        handle->AddComponent<engine::ui::Image>()->color = kWhite;
        auto* slider = s->AddComponent<Slider>();
        slider->fillRect = "Fill Area/Fill";
        slider->handleRect = "Handle Slide Area/Handle";
        slider->targetGraphic = "Handle Slide Area/Handle";
        return slider;
    }

    // A limit of 0 does not mean an empty field: the tests that keep the default type several code
    // points and expect them all to stay.
    InputField* MakeField(int limit = 0) {
        GameObject* f = Box("Name", {50, 80, 300, 40});
        f->AddComponent<engine::ui::Image>()->color = kWhite;
        GameObject* t = scene.CreateObject("Text", f);
        // The inset of 8 puts the text's left edge at x = 58 on screen, which the caret test
        // relies on.
        t->AddComponent<RectTransform>()->Stretch(8, 0, 8, 0);
        t->AddComponent<engine::ui::Text>();
        GameObject* ph = scene.CreateObject("Placeholder", f);
        ph->AddComponent<RectTransform>()->Stretch(8, 0, 8, 0);
        ph->AddComponent<engine::ui::Text>("Your name");
        auto* field = f->AddComponent<InputField>();
        field->characterLimit = limit;
        return field;
    }

    // Sends one committed piece of text. SDL's event holds a fixed buffer and SDL_strlcpy cuts
    // what does not fit, so a test string has to be shorter than that buffer.
    void TextInput(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
        ui->HandleRawEvent(e);
    }
    // Sends text an input method is still composing, which the field must show without taking it
    // into its value.
    void Composing(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, utf8, sizeof(e.edit.text));
        ui->HandleRawEvent(e);
    }
    // Only the key code is set; the zeroed event carries no modifiers, and no key-up follows.
    void Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        ui->HandleRawEvent(e);
    }
};

TEST_F(Widgets, SliderFollowsTheFingerAndClampsToItsEnds) {
    Slider* s = MakeSlider();
    std::vector<float> changes;
    s->OnValueChanged.Add([&](float v) { changes.push_back(v); });
    Step();

    struct Stage {
        Vec2 at;
        float value;
    };
    // x = 200 is 150 of the 300 pixels from 50 to 350, hence 0.5.
    Down({200, 100});  // a press sets the value at once
    Step();
    EXPECT_NEAR(s->Value(), 0.5f, 1e-4f);
    // Only x counts once the drag has begun: the second stage moves up and off the slider without
    // changing the value, and the last one, below it, still gives (80 - 50) / 300 = 0.1. The two
    // far stages clamp to the ends.
    const Stage drags[] = {{{290, 100}, 0.8f}, {{290, 190}, 0.8f}, {{600, 100}, 1.0f}, {{-100, 100}, 0.0f}, {{80, 30}, 0.1f}};
    for (const auto& d : drags) {
        Move(d.at);
        Step();
        EXPECT_NEAR(s->Value(), d.value, 1e-4f) << "finger at " << d.at.x << "," << d.at.y;
    }
    Up({80, 30});
    Step();
    // The press and four of the five drags changed the value: 0.5, 0.8, 1.0, 0.0, 0.1. Index 2 is
    // therefore the clamp to the upper end.
    ASSERT_EQ(changes.size(), 5u) << "the move that kept the value raised nothing";
    EXPECT_NEAR(changes[2], 1.0f, 1e-4f);

    // The fill reaches the value and the handle sits on it.
    RectTransform* fill = s->Owner().Find("Fill Area/Fill")->GetComponent<RectTransform>();
    RectTransform* handle = s->Owner().Find("Handle Slide Area/Handle")->GetComponent<RectTransform>();
    EXPECT_TRUE(RectNear(fill->ScreenRect(), {50, 90, 30, 20}, 0.05f));
    EXPECT_NEAR(handle->ScreenRect().Center().x, 80, 0.05f);
}

TEST_F(Widgets, SliderRangeWholeNumbersDirectionAndDisabled) {
    Slider* s = MakeSlider();
    s->minValue = 10;
    s->maxValue = 20;
    s->wholeNumbers = true;
    // Whole numbers round to the nearest, so 14.4 becomes 14, and a value beyond the range is
    // clamped to its end, also when set from code.
    s->SetValue(14.4f);
    EXPECT_EQ(s->Value(), 14.0f);
    s->SetValue(99);
    EXPECT_EQ(s->Value(), 20.0f);
    Tap({110, 100});  // 0.2 of the way: 12
    EXPECT_EQ(s->Value(), 12.0f);

    s->direction = engine::ui::SliderDirection::RightToLeft;
    Tap({110, 100});  // from the right now: 0.8 of the way
    // 0.8 of the range from 10 to 20 is 8 above the minimum.
    EXPECT_EQ(s->Value(), 18.0f);

    s->interactable = false;
    // Right to left, this press would give 12 and the drag to x = 60 would give 20, so a value
    // still at 18 shows that neither got through.
    Down({300, 100});
    Step();
    Move({60, 100});
    Step();
    Up({60, 100});
    Step();
    EXPECT_EQ(s->Value(), 18.0f);
}

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject* t = Box("Sound", {100, 50, 60, 60});
    t->AddComponent<engine::ui::Image>();
    // The rect is relative to the toggle, so the mark covers {110, 60, 40, 40} on screen and the
    // taps at (130, 80) land on it. The second tap, made while the mark is showing, must still
    // reach the toggle.
    GameObject* mark = Box("Check", {10, 10, 40, 40}, t);
    mark->AddComponent<engine::ui::Image>()->color = kGreen;
    auto* toggle = t->AddComponent<Toggle>();
    toggle->checkmark = "Check";
    std::vector<bool> changes;
    toggle->OnValueChanged.Add([&](bool on) { changes.push_back(on); });
    Step();
    EXPECT_FALSE(mark->ActiveSelf());

    Tap({130, 80});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    Tap({130, 80});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->ActiveSelf());

    toggle->SetIsOn(true, false);  // restored from settings: no event
    // Setting the value without the event still updates the checkmark, and at once, with no frame
    // in between.
    EXPECT_TRUE(mark->ActiveSelf());
    toggle->interactable = false;
    Tap({130, 80});
    EXPECT_TRUE(toggle->IsOn());
    Down({130, 80});  // release outside: no flip either
    Step();
    Up({300, 150});
    Step();
    // Only the first two taps are in the list.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Widgets, InputFieldTypesUtf8AndBackspaceRemovesOneCodePoint) {
    InputField* field = MakeField();
    std::vector<std::string> values;
    field->OnValueChanged.Add([&](const std::string& v) { values.push_back(v); });
    Step();
    TextInput("ignored");  // not focused yet
    EXPECT_EQ(field->GetText(), "");

    Tap({200, 100});
    EXPECT_TRUE(field->IsEditing());
    EXPECT_EQ(ui->Input().Focused(), field);
    TextInput("h\xC3\xA9");          // hé
    TextInput("\xE6\x97\xA5\xF0\x9F\x98\x80");  // 日😀
    EXPECT_EQ(field->GetText(), "h\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
    // The caret counts code points, not bytes: these four take 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(field->CaretIndex(), 4u);

    const char* afterEachBackspace[] = {"h\xC3\xA9\xE6\x97\xA5", "h\xC3\xA9", "h", ""};
    for (const char* expected : afterEachBackspace) {
        Key(SDLK_BACKSPACE);
        EXPECT_EQ(field->GetText(), expected);
    }
    Key(SDLK_BACKSPACE);  // nothing left
    // One change for each event that altered the value: two text inputs, the second bringing two
    // code points at once, and four backspaces. The fifth backspace found an empty field and
    // raised nothing.
    EXPECT_EQ(values.size(), 6u);

    // Caret keys move by code point; typing goes in at the caret.
    TextInput("\xC3\xA9\xC3\xA9");  // éé
    // The caret goes from 2 to 1, so the x lands between the two letters. Home and Delete then
    // remove the first é and leave the caret at 0.
    Key(SDLK_LEFT);
    TextInput("x");
    EXPECT_EQ(field->GetText(), "\xC3\xA9x\xC3\xA9");
    Key(SDLK_HOME);
    Key(SDLK_DELETE);
    EXPECT_EQ(field->GetText(), "x\xC3\xA9");

    // What shows is the value, and it shows as typed even when it looks like markup.
    TextInput("<b>");
    Step();
    auto* shown = field->Owner().Find("Text")->GetComponent<engine::ui::Text>();
    // The label's text stays equal to the raw value; only the string from Shown() may differ, and
    // the tag must not survive there.
    EXPECT_EQ(shown->text, field->GetText());
    EXPECT_FALSE(shown->richText);
    EXPECT_EQ(shown->Shown().find("<b>"), std::string::npos) << "a typed tag must not open a tag";
}

TEST_F(Widgets, InputFieldLimitCountsCodePoints) {
    InputField* field = MakeField(5);
    Tap({200, 100});
    TextInput("ab\xF0\x9F\x98\x80" "cdef");  // a b 😀 c d e f: seven code points
    // Text that is too long is cut, not refused: the first five code points stay, 8 bytes in all,
    // and the emoji counts as one.
    EXPECT_EQ(field->GetText(), "ab\xF0\x9F\x98\x80" "cd");
    EXPECT_EQ(engine::text::utf8::Length(field->GetText()), 5u);
    TextInput("z");
    EXPECT_EQ(field->GetText(), "ab\xF0\x9F\x98\x80" "cd");
    // Removing the d leaves room for one code point, so only the first ж of the pair is taken.
    Key(SDLK_BACKSPACE);
    TextInput("\xD0\xB6\xD0\xB6");  // жж: one fits
    EXPECT_EQ(field->GetText(), "ab\xF0\x9F\x98\x80" "c\xD0\xB6");
    // The limit holds for text set from code too: six code points become five.
    field->SetText("\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5");  // six 日
    EXPECT_EQ(engine::text::utf8::Length(field->GetText()), 5u);
}

TEST_F(Widgets, InputFieldSubmitsOnEnterAndEndsEditing) {
    InputField* field = MakeField();
    std::vector<std::string> submitted, ended;
    field->OnSubmit.Add([&](const std::string& v) { submitted.push_back(v); });
    field->OnEndEdit.Add([&](const std::string& v) { ended.push_back(v); });
    Tap({200, 100});
    TextInput("Bj\xC3\xB6rn");
    Key(SDLK_RETURN);
    // Enter raises both events with the same value and takes the focus away.
    EXPECT_EQ(submitted, (std::vector<std::string>{"Bj\xC3\xB6rn"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Bj\xC3\xB6rn"}));
    EXPECT_FALSE(field->IsEditing());
    TextInput("x");  // the keyboard is gone
    EXPECT_EQ(field->GetText(), "Bj\xC3\xB6rn");

    Tap({200, 100});  // editing again, then a press elsewhere ends it
    EXPECT_TRUE(field->IsEditing());
    // The point lies outside the field's rect {50, 80, 300, 40}. Losing the focus this way ends
    // the edit a second time but submits nothing.
    Tap({390, 190});
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(Widgets, InputFieldShowsCompositionAndPlaceholder) {
    InputField* field = MakeField();
    GameObject* placeholder = field->Owner().Find("Placeholder");
    auto* shown = field->Owner().Find("Text")->GetComponent<engine::ui::Text>();
    Step();
    EXPECT_TRUE(placeholder->ActiveSelf());
    Tap({200, 100});
    Composing("\xE3\x81\xAB\xE3\x81\xBB");  // にほ being composed
    Step();
    EXPECT_EQ(field->GetText(), "");
    // The label shows the composition although the value is still empty, and the placeholder has
    // to give way to it.
    EXPECT_EQ(shown->text, "\xE3\x81\xAB\xE3\x81\xBB");
    EXPECT_FALSE(placeholder->ActiveSelf());
    Key(SDLK_BACKSPACE);  // the IME's key, not ours
    EXPECT_EQ(field->Composition(), "\xE3\x81\xAB\xE3\x81\xBB");
    // Committed text takes the place of the composition; it is not added after it.
    TextInput("\xE6\x97\xA5\xE6\x9C\xAC");  // committed: 日本
    Step();
    EXPECT_EQ(field->GetText(), "\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(field->Composition(), "");
    EXPECT_EQ(shown->text, "\xE6\x97\xA5\xE6\x9C\xAC");
    field->SetText("");
    Step();
    EXPECT_TRUE(placeholder->ActiveSelf());
}

TEST_F(Widgets, InputFieldDrawsACaretWhileEditing) {
    InputField* field = MakeField();
    field->caretColor = kRed;
    field->Owner().GetComponent<engine::ui::Image>()->color = kBlack;
    Step();
    Draw();
    EXPECT_EQ(CountNear(kRed, {50, 80, 300, 40}), 0);
    Tap({200, 100});
    Draw();
    // Empty and left-aligned: the caret stands at the text's left edge.
    EXPECT_GT(CountNear(kRed, {56, 85, 8, 30}), 20);
    // Red only near the left edge shows that the count above comes from a narrow caret and not
    // from a wider fill.
    EXPECT_EQ(CountNear(kRed, {70, 80, 280, 40}), 0);
}

}  // namespace
}  // namespace uitest
