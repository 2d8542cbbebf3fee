// The shipped translation files: each loads without a logged problem, holds exactly
// English's ids, and keeps in every text the placeholders ({0}, {1}, ...) and the
// rich-text tags (<color=...>, </color>, ...) of the English text.
#include "engine/log/Log.h"
#include "game/services/LM.h"
#include "support/LanguageReader.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

namespace {

// The placeholders and tags of a text, counted.
std::map<std::string, int> Markup(const std::string& text) {
    // Static, so the pattern is compiled once and not for every text. Excluding "<" and ">" inside
    // a tag stops a match from running across two tags, and braces count only around digits.
    static const std::regex markup(R"(\{\d+\}|<[^<>]*>)");
    std::map<std::string, int> found;
    // A default-constructed iterator marks the end of the matches.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), markup); it != std::sregex_iterator(); ++it)
        ++found[it->str()];
    return found;
}

std::string Describe(const std::map<std::string, int>& markup) {
    std::string out;
    for (const auto& [token, count] : markup) out += token + " x" + std::to_string(count) + " ";
    return out.empty() ? "(none)" : out;
}

class TranslationFile : public ::testing::TestWithParam<Language> {
protected:
    static void SetUpTestSuite() {
        test_support::LanguageReader reader;
        _english = new std::map<int, std::string>(reader.In(Language::en).Words);
    }
    static void TearDownTestSuite() { delete _english; }

    static inline std::map<int, std::string>* _english = nullptr;
};

TEST_P(TranslationFile, HasEnglishsIdsAndKeepsItsPlaceholdersAndTags) {
    ASSERT_NE(_english, nullptr);
    ASSERT_FALSE(_english->empty()) << "Translations/en.json has texts";
    const Language language = GetParam();
    test_support::LanguageReader reader;
    engine::LogCapture log;
    const std::map<int, std::string> words = reader.In(language).Words;
    EXPECT_TRUE(log.Lines().empty()) << "first problem: " << (log.Lines().empty() ? "" : log.Lines().front());

    for (const auto& [id, english] : *_english) {
        auto it = words.find(id);
        if (it == words.end()) {
            ADD_FAILURE() << "id " << id << " is missing";
            continue;
        }
        EXPECT_EQ(Markup(it->second), Markup(english))
            << "id " << id << ": has " << Describe(Markup(it->second)) << "where English has " << Describe(Markup(english));
    }
    for (const auto& [id, text] : words)
        EXPECT_TRUE(_english->count(id)) << "id " << id << " is not in English";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslationFile, ::testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST(TranslationMarkup, CountsPlaceholdersAndTags) {
    // The comparison above is only as good as this reading of a text.
    const auto found = Markup("<color=#B562FF>{0}</color> of {1}, {0} again, {x} and <b");
    // "{0}" occurs twice and is counted twice. "{x}" has no digits and "<b" is not closed, so
    // neither appears.
    EXPECT_EQ(found, (std::map<std::string, int>{{"<color=#B562FF>", 1}, {"</color>", 1}, {"{0}", 2}, {"{1}", 1}}));
}

}  // namespace
