#pragma once
// The language panel: one slot per configured language, each language's name written
// in its own script, a tick on the current one. Choosing a slot switches the game's
// language at once and keeps the panel open; the exit and OK buttons close it, and so
// does the back action (Escape, a gamepad's B). The
// settings menu installs it and opens it from its change-language button.
//
// Built from templates/ui/LanguageSelectPanel.json. The panel binds, below its object:
// "Header/Title" and "Header/TitleShadow" (Text), "Ok/Label" (Text), "Exit" (Button), "Ok" (Button), and every
// child of "Items" as one slot. A slot binds "Title" (Text), "CheckBox" (the box) and
// "CheckBox/CheckMark" (the tick), and the Button on the slot itself. The number of
// slots is authored: languages beyond the slots are not offered, slots beyond the
// languages are hidden.
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiBehaviour.h"
#include "game/core/UIView.h"
#include "game/services/Language.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
namespace text {
class TextSystem;
}
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class LM;

// Opens a language's fonts before its texts are shown. Opening a CJK face costs a few
// milliseconds per size, and the first frame in a new language would pay for every
// size of every label at once. So when a finger lands on a language (and when the
// language is applied), the sizes that the scene's texts use are opened on the text
// system's worker, regular and bold faces, those on screen first. Whatever is not
// open by the time a text needs it opens then, as it would have anyway.
class LanguageFontWarmer : public engine::ui::UiBehaviour {
public:
    static constexpr const char* kTypeName = "LanguageFontWarmer";

    engine::text::TextSystem* texts = nullptr;  // not owned; nullptr: nothing is warmed

    // Queues the fonts the scene's texts would need in `language` (once per family).
    void Warm(const LM& lm, Language language);
    // Once the worker has opened the fonts of the texts on screen, has those texts
    // laid out in `language` ahead of its load (LM::Anticipate): laying out before
    // the fonts are there would open them a second time on the main thread.
    void AnticipateWhenWarm(LM& lm, Language language);
    void Tick(float dt) override;

    // What was asked of the worker, in order: one entry per weight and group of texts
    // (on screen, then hidden), with the pixel sizes.
    struct Request {
        bool bold = false;
        std::vector<float> sizes;
    };
    const std::vector<Request>& Requested() const { return _requested; }

private:
    std::set<std::string> _warmed;  // families already asked for
    std::vector<Request> _requested;
    LM* _anticipating = nullptr;
    Language _anticipated = Language::en;
    // The fonts of the texts on screen from the last Warm: what anticipation waits for.
    std::vector<std::pair<engine::text::FaceId, int>> _shownFonts;
};

// One slot of the panel.
class LanguageItem : public engine::Component {
public:
    engine::ui::Text* Title = nullptr;
    engine::GameObject* CheckMark = nullptr;     // the tick: shown on the current language
    engine::GameObject* CheckMarkBox = nullptr;  // the second check-mark object: the box behind the tick
    engine::ui::Button* ItemButton = nullptr;
    // Raised with the slot's language when the slot is tapped.
    std::function<void(Language)> OnClick;
    bool IsOn = false;
    Language CurrentLanguage = Language::en;

    // Shows `title` and makes a tap raise OnClick(language). Binding again replaces
    // the earlier binding rather than adding a second one.
    void SetItem(const std::string& title, Language language);
    // Shows or hides the slot: its title and both check-mark objects, and the slot
    // itself, so a hidden slot cannot be tapped.
    void SetActive(bool flag);
    // Shows or hides the tick.
    void SetState(bool flag);

    void OnAttach() override;

private:
    engine::EventHandle _clickHandle = 0;
};

class LanguageSelectPanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/LanguageSelectPanel";
    static constexpr int TitleTextId = 359;  // "Choose Language"
    static constexpr int OkTextId = 65;      // "OK"

    // Builds the panel's template under `parent` and puts the panel on it (nullptr,
    // logged, when the template is missing). Install it before use.
    static LanguageSelectPanel* Create(engine::GameObject& parent);

    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* TitleShadow = nullptr;
    engine::ui::Text* OkButtonText = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Button* OkButton = nullptr;
    std::vector<LanguageItem*> Items;

    // Raised after a tap on a slot has switched the language and refreshed the
    // panel: the screen that opened the panel refreshes its own texts here.
    engine::Event<Language> OnLanguageSelected;

    void OnAttach() override;
    // Fills the slots from the scenes config and binds the buttons.
    void OnInstall() override;
    // Opening refreshes the panel's texts and ticks first.
    void SetActive(bool isActive) override;
    // Ticks the chosen language, loads it, refreshes the texts.
    void OnItemClicked(Language language);
    // The panel's own texts in the current language.
    void LocalizationFill();
    bool IsOpen() const;
    // The language the game shows.
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // Warms the fonts of a slot's language when a finger lands on it (null without a
    // text system).
    LanguageFontWarmer* FontWarmer = nullptr;
    // Whether a finger on a slot also has the texts on screen laid out in its
    // language ahead of the tap (LM::Anticipate).
    bool PrepareOnPress = true;
    // What a finger landing on a language's slot starts: its fonts, and its texts.
    void Anticipate(Language language);

private:
    void Close();
    void RefreshStates(Language current);
    void FollowLanguage(const LM& lm);

    engine::EventHandle _exitHandle = 0;
    engine::EventHandle _okHandle = 0;
    bool _followingLanguage = false;
    engine::Subscription _languageChanged;  // the language manager may outlive the panel
};

// The font family that the language's texts are set in (what LM's prefix selects):
// "NotoSansJP" for ja. NotoSans when the prefix names none.
std::string LanguageFontFamily(const LM& lm, Language language);

