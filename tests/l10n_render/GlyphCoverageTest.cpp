// Every character of every shipped translation has a glyph in the font family that
// its language's texts are set in (the family LM's prefix selects), so no player
// ever sees a missing-glyph box. Markup is stripped first: tags are not drawn.
#include "L10nFixture.h"

#include "engine/assets/AssetStore.h"
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"
#include "game/ui/settings/LanguageSelectPanel.h"

#include <nlohmann/json.hpp>

#include <map>
#include <cstdio>
#include <sstream>

namespace l10n {
namespace {

// The drawn characters of a text: every span's text, icons left out.
std::string DrawnText(const std::string& markup) {
    engine::text::TextStyle style;
    std::string out;
    for (const engine::text::Span& span : engine::text::ParseRichText(markup, style))
        if (!span.IsSprite() && span.sizeScale > 0) out += span.text;
    return out;
}

class GlyphCoverage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(world.renderer, nullptr); ASSERT_NE(world.scenes, nullptr); }
    L10nWorld world;
};

// The scripts a family is made for: their characters must come from the family itself
// (a Han character of a Japanese text drawn by the Chinese face would show the Chinese
// form). The Latin family is every European language's only face: it must have all.
bool IsOwnScript(const std::string& family, engine::text::Script script) {
    using engine::text::Script;
    if (family == "NotoSans") return true;
    if (family == "NotoSansJP") return script == Script::Han || script == Script::Hiragana || script == Script::Katakana;
    if (family == "NotoSansSC" || family == "NotoSansTC" || family == "NotoSansHK") return script == Script::Han;
    if (family == "NotoSansKR") return script == Script::Hangul || script == Script::Han;
    if (family == "NotoSansDevanagari") return script == Script::Devanagari;
    if (family == "NotoSansThai") return script == Script::Thai;
    return true;
}

// How the characters a family lacks are drawn: failures (own-script characters, or
// ones the Latin fallback lacks too) and the ones the Latin fallback draws.
struct Coverage {
    std::vector<char32_t> failures;
    std::vector<char32_t> fallbacks;
};

Coverage Classify(engine::text::TextSystem& texts, const std::string& family, const std::vector<char32_t>& missing) {
    engine::text::FontLibrary& fonts = texts.Fonts();
    const engine::text::FaceId latin = fonts.Resolve("NotoSans", false);
    const engine::text::FaceId face = fonts.Resolve(family, false);
    Coverage out;
    for (char32_t cp : missing) {
        const engine::text::FaceId drawnBy = fonts.FallbackFor(face, cp);
        const bool byLatin = drawnBy == latin && drawnBy != face && fonts.Provides(drawnBy, cp);
        if (IsOwnScript(family, engine::text::ScriptOf(cp)) || !byLatin) out.failures.push_back(cp);
        else out.fallbacks.push_back(cp);
    }
    return out;
}

// Every character of every translation is drawn with a glyph, never a missing-glyph
// box: the characters of the language's own script by its family, and the rest
// (digits, punctuation, "PvP" in a Thai text: the Thai and Devanagari faces have no
// Latin) by that family or by the Latin face that the text engine falls back to for
// them, character by character. What comes from the fallback is listed in the output.
TEST_F(GlyphCoverage, EveryCharacterOfEveryTranslationHasAGlyph) {
    engine::text::FontLibrary& fonts = world.texts->Fonts();
    int checkedTexts = 0;
    for (Language language : EnumValues<Language>()) {
        const std::string code(EnumName(language));
        SCOPED_TRACE(code);
        const std::string family = LanguageFontFamily(*world.lm, language);
        // A family that is not installed would be drawn with NotoSans and pass for Latin.
        ASSERT_TRUE(fonts.IsInstalled(family)) << code << ": font family " << family << " is not installed";
        std::optional<nlohmann::json> file = engine::AssetStore::LoadJson("Translations/" + code);
        ASSERT_TRUE(file && file->contains("items")) << "Translations/" << code << ".json";
        // Characters the family lacks, with the ids of the texts they are in.
        std::map<char32_t, std::vector<std::string>> where;
        for (const nlohmann::json& item : (*file)["items"]) {
            const std::string id = item.value("key", std::string());
            const std::string value = item.value("value", std::string());
            for (char32_t cp : world.texts->MissingGlyphs(family, DrawnText(value))) where[cp].push_back(id);
            ++checkedTexts;
        }
        std::vector<char32_t> missing;
        for (const auto& entry : where) missing.push_back(entry.first);
        const Coverage coverage = Classify(*world.texts, family, missing);
        std::ostringstream failures, fallbacks;
        for (char32_t cp : coverage.failures) {
            const std::vector<std::string>& ids = where[cp];
            failures << "\n  " << Describe(cp) << " in text";
            for (size_t i = 0; i < ids.size() && i < 8; ++i) failures << " " << ids[i];
            if (ids.size() > 8) failures << " (+" << ids.size() - 8 << " more)";
        }
        for (char32_t cp : coverage.fallbacks) fallbacks << " " << Describe(cp);
        EXPECT_TRUE(coverage.failures.empty()) << code << " (" << family << ") has " << coverage.failures.size()
                                               << " characters without a proper glyph:" << failures.str();
        if (!coverage.fallbacks.empty())
            std::printf("[ INFO     ] %s (%s): drawn with NotoSans:%s\n", code.c_str(), family.c_str(),
                        fallbacks.str().c_str());
    }
    // 15 files of about 300 texts each: the loop did read them.
    EXPECT_GT(checkedTexts, 15 * 250);
}

// The rule above on made-up texts: what it lets through and what it reports.
TEST_F(GlyphCoverage, OwnScriptGapsAndUndrawableCharactersFail) {
    struct Case {
        const char* family;
        const char* text;
        std::vector<char32_t> failures, fallbacks;
    };
    const Case cases[] = {
        {"NotoSans", "Gold 金", {U'金'}, {}},                        // a European text has only its face
        {"NotoSansThai", "ทอง 12!", {}, {U'1', U'2', U'!'}},         // digits and marks from the Latin face
        {"NotoSansThai", "ทอง Ж", {}, {U'Ж'}},
        {"NotoSansJP", "ゴールド ก", {U'ก'}, {}},                    // Thai is not drawn by the Latin face
        {"NotoSansDevanagari", "सोना \U0001F600", {U'\U0001F600'}, {}},  // nobody has it
        {"NotoSansKR", "골드 Gold", {}, {}},
    };
    for (const Case& c : cases) {
        Coverage got = Classify(*world.texts, c.family, world.texts->MissingGlyphs(c.family, c.text));
        EXPECT_EQ(got.failures, c.failures) << c.family << ": " << c.text;
        EXPECT_EQ(got.fallbacks, c.fallbacks) << c.family << ": " << c.text;
    }
}

// Each language's own name in the language panel is set in that language's family.
TEST_F(GlyphCoverage, EveryLanguageNameHasAGlyphInItsOwnFont) {
    for (const LocalizationItemInfo& entry : world.scenes->LocalizationItemsData) {
        const std::string family = LanguageFontFamily(*world.lm, entry.Language);
        std::vector<char32_t> missing = world.texts->MissingGlyphs(family, entry.LocalizationName);
        std::string names;
        for (char32_t cp : missing) names += " " + Describe(cp);
        EXPECT_TRUE(missing.empty()) << entry.LocalizationName << " in " << family << ":" << names;
    }
}

// The check itself: a character outside a family is reported, so the test above can fail.
TEST_F(GlyphCoverage, AGlyphOutsideTheFamilyIsReported) {
    struct Case {
        Language language;
        const char* text;
        std::vector<char32_t> missing;
    };
    const Case cases[] = {
        {Language::en, "Gold <color=#F7CF10>金</color>", {U'金'}},
        {Language::th, "ทอง Ж", {U'Ж'}},
        {Language::hi, "सोना ก", {U'ก'}},
        {Language::ja, "ゴールド", {}},
        {Language::th, "ทอง 12", {U'1', U'2'}},  // the Thai face has no digits: the fallback draws them
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.texts->MissingGlyphs(LanguageFontFamily(*world.lm, c.language), DrawnText(c.text)), c.missing)
            << c.text;
}

TEST_F(GlyphCoverage, TheFamilyIsTheOneTheLanguagesPrefixSelects) {
    struct Case {
        Language language;
        const char* family;
    };
    const Case cases[] = {{Language::en, "NotoSans"},          {Language::ru, "NotoSans"},
                          {Language::zh, "NotoSansSC"},        {Language::ja, "NotoSansJP"},
                          {Language::ko, "NotoSansKR"},        {Language::hi, "NotoSansDevanagari"},
                          {Language::th, "NotoSansThai"},      {Language::tr, "NotoSans"}};
    for (const Case& c : cases) EXPECT_EQ(LanguageFontFamily(*world.lm, c.language), c.family) << EnumName(c.language);
}

}  // namespace
}  // namespace l10n
