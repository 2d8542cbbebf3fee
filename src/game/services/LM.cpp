/*
 * Keeps the texts of one language in memory and hands them out by id with a font prefix in front.
 * A load replaces the language and its words together, then marks the text feed as changed and
 * raises the event, so whoever refills a text in response reads the new language. One further
 * language can be held ready beside the current one. It serves both a coming load, which takes its
 * words over, and layout ahead of a switch, which swaps it in briefly. Initialize has to run
 * first, because font prefixes come from the config it receives.
 */
#include "game/services/LM.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFeed.h"
#include "engine/ui/UiSystem.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/services/TranslationFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cctype>

namespace {

// ASCII codes are all this has to handle. The cast to unsigned char is needed because std::tolower
// is undefined for negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

LM::LM(GlobalContext& globalContext)
    : _globalContext(globalContext), _textFeed(std::make_shared<engine::ui::TextFeed>()) {}

void LM::Initialize(ScenesConfig& scenesConfig) {
    // Set before the load, since the load raises OnChangeLanguage and a listener that asks for a
    // text needs the config for its font prefix. Only the pointer is kept, so the config must
    // outlive this object.
    _scenesConfig = &scenesConfig;
    LoadStartLanguage();
    // Only a window has a UI to watch the texts.
    if (engine::ui::UiSystem* ui = _globalContext.Platform->Ui) {
        ui->Watch(_textFeed);
        // A switch shows on screen once its texts are laid out (mostly on the text
        // worker), a frame or a few later, rather than all laid out in one frame.
        _textFeed->HoldChanges(SWITCH_HOLD_FRAMES);
    }
}

void LM::LoadStartLanguage() {
    if (std::optional<Language> forced = ForcedLanguage()) {
        // A run with a forced language leaves the player's own choice as it was.
        Load(*forced, false);
        return;
    }
    if (std::optional<Language> saved = SavedLanguage()) {
        Load(*saved, true);
        return;
    }
    // The system language is stored like a choice, so later starts find it as the saved language
    // and no longer ask the device.
    Load(SystemLanguage(), true);
}

void LM::LoadLanguage(Language language) { Load(language, true); }

// An unknown code is logged and gives nullopt, so the start goes on to the saved language as if
// none had been forced.
std::optional<Language> LM::ForcedLanguage() const {
    const std::string& forced = _globalContext.Platform->ForcedLanguage;
    if (forced.empty()) return std::nullopt;
    std::optional<Language> language = LanguageFromCode(forced);
    if (!language)
        engine::Log::Error("LM: --lang '" + forced +
                           "' is not one of the game's languages (ru en es de zh ja ko fr it pt hi id tr th nl); ignored");
    return language;
}

std::optional<Language> LM::SavedLanguage() const {
    const engine::PreferenceStore& prefs = *_globalContext.Platform->Prefs;
    if (!prefs.HasKey(SAVED_LANGUAGE_KEY, engine::PrefVariant::Protected)) return std::nullopt;
    const int64_t value = prefs.GetInt64(SAVED_LANGUAGE_KEY, -1, engine::PrefVariant::Protected);
    // The number is compared with each member rather than cast, so a stored 15, one past nl = 14,
    // matches nothing and never becomes a Language. The start then stores the system language over
    // it.
    for (Language language : EnumValues<Language>())
        if (static_cast<int64_t>(language) == value) return language;
    engine::Log::Error("LM: the saved language " + std::to_string(value) +
                       " (\"saved_language_key\") is none of the game's languages; the system language is used");
    return std::nullopt;
}

void LM::Load(Language language, bool storeChoice) {
    CurrentLanguage = language;
    // Cleared first because ReadTranslation leaves the map as it is when the file is missing; the
    // previous language's texts would otherwise stay under the new language.
    Words.clear();
    if (_prefetched && _prefetched->language == language) Words = std::move(_prefetched->words);
    else ReadTranslation(language, Words);
    // Dropped even when it was for another language: after a load nothing is held ready.
    _prefetched.reset();
    _textFeed->Changed();
    OnChangeLanguage.Raise();
    if (!storeChoice) return;
    _globalContext.Platform->Prefs->SetInt(SAVED_LANGUAGE_KEY, static_cast<int>(language), engine::PrefVariant::Protected);
}

// There is a single slot, so asking for a second language discards the first. Asking again for the
// one held costs no read.
void LM::Prefetch(Language language) {
    if (_prefetched && _prefetched->language == language) return;
    Prefetched next;
    next.language = language;
    ReadTranslation(language, next.words);
    _prefetched = std::move(next);
}

// `source` must only read texts. A Load inside it would empty _prefetched, which the closing swap
// still needs, and a Prefetch of a third language would overwrite the current words set aside
// there.
std::string LM::InLanguage(Language language, const std::function<std::string()>& source) {
    if (language == CurrentLanguage) return source();
    Prefetch(language);
    // The prefetched words stand in for a moment (swapping maps moves no text), and
    // are put back however the source returns.
    struct StandIn {
        LM& lm;
        explicit StandIn(LM& m) : lm(m) { Swap(); }
        ~StandIn() { Swap(); }
        // Swapping is its own inverse, so the same step serves entry and exit. In between,
        // _prefetched holds the real current language and its words.
        void Swap() {
            std::swap(lm.Words, lm._prefetched->words);
            std::swap(lm.CurrentLanguage, lm._prefetched->language);
        }
    } standIn(*this);
    return source();
}

void LM::Anticipate(Language language) {
    if (language == CurrentLanguage) return;
    Prefetch(language);
    // The callback keeps a plain `this`, so the manager must be alive whenever the feed runs it.
    // InLanguage prefetches again if another language has taken the slot by then.
    _textFeed->Anticipate([this, language](const std::function<std::string()>& source) {
        return InLanguage(language, source);
    });
}

void LM::ReadTranslation(Language language, std::map<int, std::string>& into) const {
    const std::string name = ResourceName(language);
    const std::string file = name + ".json";
    if (!engine::AssetStore::Exists(name, ".json")) {
        engine::Log::Error("LM: " + file + " is missing; " + std::string(EnumName(language)) + " has no texts");
        return;
    }
    std::optional<std::string> text = engine::AssetStore::ReadText(name, ".json");
    if (!text) return;  // logged by the asset store
    if (!ParseTranslation(*text, file, into))
        engine::Log::Error("LM: " + std::string(EnumName(language)) + " has no texts");
}

// A missing id is not logged here; it decorates an empty text.
std::string LM::Word(int id) const {
    auto it = Words.find(id);
    return Decorate(it == Words.end() ? std::string_view() : std::string_view(it->second));
}

std::string LM::Decorate(std::string_view text) const { return Decorate(text, CurrentLanguage); }

std::string LM::Decorate(std::string_view text, Language language) const {
    return FontPrefix(language) + std::string(text);
}

// Goes in two steps, from language to font type and from font type to prefix, and either step may
// find no entry.
std::string LM::FontPrefix(Language language) const {
    if (!_scenesConfig) return {};
    auto item = _scenesConfig->LocalizationItemsDataByName.find(language);
    if (item == _scenesConfig->LocalizationItemsDataByName.end()) {
        const std::string gap = "language " + std::string(EnumName(language));
        // This runs for every decorated text, so a gap is logged just when its key is first
        // inserted. The "language " and "font " beginnings keep the two kinds of gap apart in the
        // one set.
        if (_loggedGaps.insert(gap).second)
            engine::Log::Error("LM: the scenes config has no LocalizationItemsData entry for " +
                               std::string(EnumName(language)) + "; its texts go without a font prefix");
        return {};
    }
    auto font = _scenesConfig->FontInfo.find(item->second.LanguageFontType);
    if (font == _scenesConfig->FontInfo.end()) {
        const std::string type(EnumName(item->second.LanguageFontType));
        if (_loggedGaps.insert("font " + type).second)
            engine::Log::Error("LM: the scenes config has no FontInfos entry for the font type " + type +
                               "; its texts go without a font prefix");
        return {};
    }
    return font->second;
}

void LM::Follow(engine::ui::Text* text, std::function<std::string()> source) const {
    if (text) text->Follow(_textFeed, std::move(source));
}

void LM::FollowWord(engine::ui::Text* text, int id) const {
    Follow(text, [this, id] { return Word(id); });
}

// "de_DE.UTF-8" is cut at the first separator, index 2, and gives "de". A code without a separator
// is taken whole, and an empty one is not in the table and gives en.
Language LM::LanguageFromLocale(std::string_view localeLanguage) {
    // "pt-BR", "zh_Hant": only the language part counts.
    const std::string code = Lower(localeLanguage.substr(0, localeLanguage.find_first_of("-_.@")));
    static const std::map<std::string, Language, std::less<>> table = {
        {"be", Language::ru}, {"ru", Language::ru}, {"uk", Language::ru},
        {"zh", Language::zh}, {"nl", Language::nl}, {"fr", Language::fr},
        {"de", Language::de}, {"id", Language::id}, {"in", Language::id},  // "in": Java's old code for Indonesian
        {"it", Language::it}, {"ja", Language::ja}, {"ko", Language::ko},
        {"pt", Language::pt}, {"es", Language::es}, {"th", Language::th},
        {"tr", Language::tr},
    };
    auto it = table.find(code);
    return it == table.end() ? Language::en : it->second;
}

Language LM::SystemLanguage() {
    return LanguageFromLocale(engine::platform::PreferredLanguage());
}

// Unlike LanguageFromLocale this cuts nothing off: "DE" gives de, but "pt-BR" matches no member
// and gives nullopt.
std::optional<Language> LM::LanguageFromCode(std::string_view code) {
    const std::string lower = Lower(code);
    for (Language language : EnumValues<Language>())
        if (EnumName(language) == lower) return language;
    return std::nullopt;
}

std::string LM::ResourceName(Language language) {
    std::string_view name = EnumName(language);
    // A value without a member name falls back to its number, so 20 would give "Translations/20".
    return "Translations/" + (name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name));
}
