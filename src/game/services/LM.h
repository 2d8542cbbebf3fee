#pragma once
// The localization manager: every visible text by numeric id in the current
// language, prefixed with the markup tag of the font family that has the language's
// glyphs. One translation resource per language ("Translations/<member name>"),
// read whole when the language is chosen.
//
// The language at start: a language forced for the run (the driver's --lang), else
// the one the player chose last (protected preference "saved_language_key", the
// language's number), else the device's system language. Every load but a forced
// one stores the choice.
//
// A translation file that is missing or broken never stops the game: each problem is
// logged with the file and the field, the items that are sound are kept, and a text
// that is missing comes out as the font prefix alone.
//
// Texts on screen follow the language through the manager's text feed (Follow): a
// load makes every follower stale; those drawn next refill in that frame, hidden ones
// when they are shown or, ahead of that, a few per frame (engine::ui::TextFeed).
// Under the game's UI a load is held until the texts on screen are laid out in the
// new language (at most SWITCH_HOLD_FRAMES frames); they keep the old texts meanwhile.
#include "game/core/GuardedEvent.h"
#include "game/services/Language.h"
#include "game/services/LanguageFontType.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class GlobalContext;
class ScenesConfig;
namespace engine::ui {
class Text;
class TextFeed;
}  // namespace engine::ui

class LM {
public:
    static constexpr const char* SAVED_LANGUAGE_KEY = "saved_language_key";
    // A quarter of a second at 60 Hz: what the texts of a slow switch may lag behind.
    static constexpr int SWITCH_HOLD_FRAMES = 15;

    explicit LM(GlobalContext& globalContext);
    LM(const LM&) = delete;
    LM& operator=(const LM&) = delete;

    // Raised after every language load.
    GuardedEvent<> OnChangeLanguage{"LM.OnChangeLanguage"};
    Language CurrentLanguage = Language::en;
    std::map<int, std::string> Words;

    // Keeps the config and loads the start language (see above).
    void Initialize(ScenesConfig& scenesConfig);
    // Makes the language current, reads its texts, raises OnChangeLanguage and
    // stores the choice.
    void LoadLanguage(Language language);

    // Reads a language's texts ahead of its LoadLanguage (a finger is on its slot), so
    // the load takes them from memory; nothing changes for the current language.
    void Prefetch(Language language);
    // What `source` writes with `language` current (prefetched for it), without
    // switching: Word and Decorate answer in that language meanwhile. The texts on
    // screen are laid out ahead this way (engine::ui::TextFeed::Anticipate).
    std::string InLanguage(Language language, const std::function<std::string()>& source);
    // Has the texts on screen laid out ahead in `language` within the UI's budget, until
    // the next load.
    void Anticipate(Language language);

    // The text of `id` in the current language, decorated; a missing id gives the
    // font prefix alone.
    std::string Word(int id) const;
    // The current language's font prefix followed by text.
    std::string Decorate(std::string_view text) const;
    // The same with the font of the given language (each language's name in the
    // language panel is written in its own script).
    std::string Decorate(std::string_view text, Language language) const;

    // The markup prefix of the language's font family; empty (logged once) when the
    // scenes config has no entry for the language or its font type.
    std::string FontPrefix(Language language) const;

    // Makes `text` follow the language: its markup is source() now and again after
    // every load. A null text is ignored.
    void Follow(engine::ui::Text* text, std::function<std::string()> source) const;
    // The same for Word(id).
    void FollowWord(engine::ui::Text* text, int id) const;
    // The feed the followers hang on; the UI system refreshes its hidden texts
    // (Initialize has it watched when the platform has a UI).
    const std::shared_ptr<engine::ui::TextFeed>& TextFeed() const { return _textFeed; }

    // Device locale language code (ISO 639, "uk", "pt", "zh") to the game's language;
    // any language the game has no texts for gives en. hi is never picked this way.
    static Language LanguageFromLocale(std::string_view localeLanguage);
    // The device's first preferred locale, mapped as above; en when it names none.
    static Language SystemLanguage();
    // A language by its member name ("de", case-insensitive), for the command line.
    static std::optional<Language> LanguageFromCode(std::string_view code);
    // The resource name of a language's texts ("Translations/de").
    static std::string ResourceName(Language language);

private:
    struct Prefetched {
        Language language = Language::en;
        std::map<int, std::string> words;
    };

    void Load(Language language, bool storeChoice);
    void LoadStartLanguage();
    void ReadTranslation(Language language, std::map<int, std::string>& into) const;
    std::optional<Language> ForcedLanguage() const;
    std::optional<Language> SavedLanguage() const;

    GlobalContext& _globalContext;
    ScenesConfig* _scenesConfig = nullptr;
    std::shared_ptr<engine::ui::TextFeed> _textFeed;
    std::optional<Prefetched> _prefetched;
    mutable std::set<std::string> _loggedGaps;
};
