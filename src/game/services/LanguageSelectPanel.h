#pragma once
// The language panel: one slot per configured language, each language's name written
// in its own script, a tick on the current one. Choosing a slot switches the game's
// language at once and keeps the panel open; the exit and OK buttons close it. The
// settings menu installs it and opens it from its change-language button.
//
// Built from templates/ui/LanguageSelectPanel.json. The panel binds, below its object:
// "Header/Title" (Text), "Ok/Label" (Text), "Exit" (Button), "Ok" (Button), and every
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

#include <deque>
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
// size of every label at once. So when a finger lands on a language, the sizes that
// the texts on screen use are opened ahead: the regular face on the text system's
// worker, the bold face here, one size per frame. Whatever is not open by the time the
// language is applied opens then, as it would have anyway.
class LanguageFontWarmer : public engine::ui::UiBehaviour {
public:
    static constexpr const char* kTypeName = "LanguageFontWarmer";

    engine::text::TextSystem* texts = nullptr;  // not owned; nullptr: nothing is warmed

    // Queues the fonts the scene's texts would need in `language` (once per language).
    void Warm(const LM& lm, Language language);
    // Bold sizes still to open here.
    size_t Pending() const { return _jobs.size(); }

    void Tick(float dt) override;

private:
    struct Job {
        engine::text::FaceId face;
        int px;
    };
    std::deque<Job> _jobs;
    std::set<std::string> _warmed;  // families already asked for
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

    // Warms the fonts of a slot's language when a finger lands on it (null without a
    // text system).
    LanguageFontWarmer* FontWarmer = nullptr;

private:
    void Close();
    void RefreshStates(Language current);

    engine::EventHandle _exitHandle = 0;
    engine::EventHandle _okHandle = 0;
};

// The font family that the language's texts are set in (what LM's prefix selects):
// "NotoSansJP" for ja. NotoSans when the prefix names none.
std::string LanguageFontFamily(const LM& lm, Language language);

