// Thai has no spaces between words: wrapped lines must end where a word ends (ICU's
// own line boundaries are the reference) and never inside a cluster (a mark stays
// with its letter). The texts are the game's own Thai translations.
#include "TextFixture.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "engine/text/WordBreaks.h"

#include <nlohmann/json.hpp>

#if GAME_TEXT_ICU
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#endif

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace texttest {
namespace {

// Texts of the Thai translation file by id.
std::map<int, std::string> ThaiTexts() {
    std::map<int, std::string> out;
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/Translations/th.json");
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) return out;
    for (const auto& item : root["items"]) out[std::stoi(item["key"].get<std::string>())] = item["value"];
    return out;
}

// Where each wrapped line starts in the text (bytes); the spaces a line ended at
// are skipped, as the layout leaves them out.
std::vector<size_t> LineStarts(const TextLayout& layout, const std::string& text) {
    std::vector<size_t> starts;
    size_t at = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string line = LineText(layout, i);
        while (at < text.size() && text[at] == ' ' && text.compare(at, line.size(), line) != 0) ++at;
        EXPECT_EQ(text.compare(at, line.size(), line), 0) << "line " << i << " '" << line << "' is not next in the text";
        starts.push_back(at);
        at += line.size();
    }
    EXPECT_EQ(at, text.size()) << "the lines leave text out";
    return starts;
}

#if GAME_TEXT_ICU
// ICU's boundaries of a kind over utf8, as byte offsets (0 and the end excluded).
std::set<size_t> IcuBoundaries(UBreakIteratorType type, const std::string& utf8) {
    std::u16string units;
    std::vector<size_t> byteAt;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        units.push_back(char16_t(cp));  // Thai and Latin: all in the BMP
        byteAt.push_back(start);
    }
    byteAt.push_back(utf8.size());
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(type, "th", reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    std::set<size_t> out;
    if (U_FAILURE(status)) return out;
    for (int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it))
        if (b > 0 && size_t(b) < units.size()) out.insert(byteAt[size_t(b)]);
    ubrk_close(it);
    return out;
}

bool IsMark(char32_t cp) {
    const int8_t type = u_charType(UChar32(cp));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}
#else
bool IsMark(char32_t cp) { return (cp == 0x0E31) || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E); }
#endif

class ThaiBreaking : public TextFixture {
protected:
    TextStyle Style() {
        TextStyle s;
        s.sizePx = 20;
        s.font = "NotoSansThai";
        return s;
    }
    float Width(const std::string& text) { return texts->Measure(text, Style()).x; }
};

// Long sentences of the game, with a space or two between phrases and none between words.
const int kSentences[] = {62, 64, 506, 703, 704, 910, 911, 1000};

TEST_F(ThaiBreaking, LinesOfGameTextsEndAtWordBoundaries) {
#if !GAME_TEXT_ICU
    GTEST_SKIP() << "this build has no word dictionary; Thai breaks between clusters";
#else
    ASSERT_TRUE(HasWordDictionary());
    const auto thai = ThaiTexts();
    for (int id : kSentences) {
        ASSERT_TRUE(thai.count(id)) << id;
        const std::string& text = thai.at(id);
        const std::set<size_t> words = IcuBoundaries(UBRK_LINE, text);
        // The widest word sets the narrowest box: no word then needs cutting.
        float widest = 0;
        size_t from = 0;
        for (size_t b : words) {
            widest = std::max(widest, Width(text.substr(from, b - from)));
            from = b;
        }
        widest = std::max(widest, Width(text.substr(from)));
        for (float box : {widest + 1, widest * 1.6f, 260.0f, 420.0f}) {
            SCOPED_TRACE("text " + std::to_string(id) + " in " + std::to_string(int(box)) + " px");
            const TextLayout layout = texts->Layout(text, Style(), {box, 0});
            const std::vector<size_t> starts = LineStarts(layout, text);
            for (size_t i = 1; i < starts.size(); ++i) {
                // A line may also start right after a space it broke at.
                const bool afterSpace = text[starts[i] - 1] == ' ';
                EXPECT_TRUE(words.count(starts[i]) || afterSpace)
                    << "line " << i << " starts inside a word: '" << LineText(layout, i) << "'";
            }
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                EXPECT_LE(layout.lines[i].width, box + 0.5f) << LineText(layout, i);
                if (i + 1 == layout.lines.size()) continue;
                // Greedy: the next word would not have fitted on this line.
                auto next = words.upper_bound(starts[i + 1]);
                const size_t nextEnd = next == words.end() ? text.size() : *next;
                std::string longer = text.substr(starts[i], nextEnd - starts[i]);
                while (!longer.empty() && longer.back() == ' ') longer.pop_back();
                EXPECT_GT(Width(longer), box) << "line " << i << " broke early: '" << LineText(layout, i) << "'";
            }
        }
    }
#endif
}

// However narrow the box, and whether a word had to be cut or not, a line never
// starts inside a cluster: not with a mark, and not after a leading vowel.
TEST_F(ThaiBreaking, NoLineStartsInsideACluster) {
    const auto thai = ThaiTexts();
    std::vector<std::string> samples;
    for (int id : kSentences) samples.push_back(thai.at(id));
    samples.push_back("ประชาธิปไตยที่ยั่งยืน");  // one long word, then another
    for (const std::string& text : samples) {
#if GAME_TEXT_ICU
        const std::set<size_t> graphemes = IcuBoundaries(UBRK_CHARACTER, text);
#endif
        for (float box : {28.0f, 45.0f, 90.0f, 160.0f}) {
            SCOPED_TRACE(text + " in " + std::to_string(int(box)) + " px");
            const TextLayout layout = texts->Layout(text, Style(), {box, 0});
            const std::vector<size_t> starts = LineStarts(layout, text);
            for (size_t i = 1; i < starts.size(); ++i) {
                size_t pos = starts[i];
                const char32_t first = DecodeUtf8(text, pos);
                EXPECT_FALSE(IsMark(first)) << "line " << i << " starts with a mark";
                size_t before = starts[i] - 1;
                while (before > 0 && (uint8_t(text[before]) & 0xC0) == 0x80) --before;
                size_t p = before;
                const char32_t last = DecodeUtf8(text, p);
                EXPECT_FALSE(last >= 0x0E40 && last <= 0x0E44) << "line " << i - 1 << " ends with a leading vowel";
#if GAME_TEXT_ICU
                EXPECT_TRUE(graphemes.count(starts[i])) << "line " << i << " starts inside a grapheme cluster";
#endif
            }
        }
    }
}

// A colour tag inside a word leaves the word whole: breaks are found across spans.
// Every line of the tagged text starts where the plain text may break (after a
// space, or at one of its word breaks), never at the tags' cuts. (Which of those
// places a line ends at may differ by a pixel's rounding: a piece on each side of a
// tag is measured apart.)
TEST_F(ThaiBreaking, MarkupInsideAWordDoesNotOpenABreak) {
    const std::string plain = ThaiTexts().at(910);
    std::set<size_t> mayBreak;
    for (size_t at : SpacelessBreaks(plain)) mayBreak.insert(at);
    for (size_t i = 0; i + 1 < plain.size(); ++i)
        if (plain[i] == ' ') mayBreak.insert(i + 1);
    // Colour the middle third, cutting through words at both ends.
    size_t a = plain.size() / 3, b = 2 * plain.size() / 3;
    while ((uint8_t(plain[a]) & 0xC0) == 0x80) ++a;
    while ((uint8_t(plain[b]) & 0xC0) == 0x80) ++b;
    if (HasWordDictionary()) {
        ASSERT_FALSE(mayBreak.count(a)) << "the tag must cut a word for this to show anything";
        ASSERT_FALSE(mayBreak.count(b));
    }
    const std::string markup = plain.substr(0, a) + "<color=yellow>" + plain.substr(a, b - a) + "</color>" + plain.substr(b);
    for (float box : {120.0f, 200.0f}) {
        SCOPED_TRACE(box);
        const TextLayout tagged = texts->Layout(markup, Style(), {box, 0});
        const std::vector<size_t> starts = LineStarts(tagged, plain);
        EXPECT_GE(starts.size(), 2u) << "the box is narrow enough to wrap";
        for (size_t i = 1; i < starts.size(); ++i) EXPECT_TRUE(mayBreak.count(starts[i])) << "line " << i << " at byte " << starts[i];
        EXPECT_EQ(starts.size(), LineStarts(texts->Layout(plain, Style(), {box, 0}), plain).size());
    }
}

TEST(SpacelessBreaks, OffsetsAreInsideTheTextAndAscending) {
    for (const std::string text : {std::string("ภาษาไทย"), std::string("ก"), std::string(), std::string("ทอง 100 ชิ้น")}) {
        const std::vector<size_t> breaks = SpacelessBreaks(text);
        EXPECT_TRUE(std::is_sorted(breaks.begin(), breaks.end())) << text;
        for (size_t b : breaks) {
            EXPECT_GT(b, 0u) << text;
            EXPECT_LT(b, text.size()) << text;
            EXPECT_NE(uint8_t(text[b]) & 0xC0, 0x80u) << "inside a UTF-8 sequence: " << text;
        }
    }
    EXPECT_TRUE(SpacelessBreaks("ก").empty());
    EXPECT_FALSE(SpacelessBreaks("ภาษาไทย").empty()) << "two words";
}

}  // namespace
}  // namespace texttest
