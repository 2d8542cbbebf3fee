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
#include "game/core/GuardedEvent.h"
#include "game/services/Language.h"
#include "game/services/LanguageFontType.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class GlobalContext;
class ScenesConfig;

class LM {
public:
    static constexpr const char* SAVED_LANGUAGE_KEY = "saved_language_key";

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
    void Load(Language language, bool storeChoice);
    void ReadTranslation(Language language);
    std::optional<Language> ForcedLanguage() const;
    std::optional<Language> SavedLanguage() const;

    GlobalContext& _globalContext;
    ScenesConfig* _scenesConfig = nullptr;
    mutable std::set<std::string> _loggedGaps;
};
