/*
 * Pins down how marked-up text is split into lines and runs and where these are placed. The tests
 * pass text, a style and a box to Layout or Measure and inspect the result: lines with position
 * and size, runs with face and script, and for the whole the chosen size (basePx) and whether it
 * fits. A box side of 0 sets no limit in that direction, so {0, 0} breaks only where the text says
 * so. Many expected values are taken from other measurements instead of fixed pixel counts, which
 * ties them less to one font file.
 */
#include "TextFixture.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace texttest {
namespace {

class TextLayoutTest : public TextFixture {
protected:
    TextStyle Style(float px = 20, std::string font = "NotoSans") {
        TextStyle s;
        s.sizePx = px;
        s.font = std::move(font);
        return s;
    }
    std::vector<std::string> Lines(const TextLayout& l) {
        std::vector<std::string> out;
        for (size_t i = 0; i < l.lines.size(); ++i) out.push_back(LineText(l, i));
        return out;
    }
    // Puts the lines together again, to show that wrapping neither lost nor doubled text. The
    // separator is what a break swallows: " " where lines break at spaces, "" where they break
    // inside a word or between characters.
    static std::string Join(const std::vector<std::string>& lines, const std::string& sep) {
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i) out += (i ? sep : "") + lines[i];
        return out;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesGreedilyWithinTheWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog again and again";
    const float width = 120;
    TextLayout l = texts->Layout(text, Style(), {width, 0});
    auto lines = Lines(l);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Join(lines, " "), text);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_LE(l.lines[i].width, width);
        EXPECT_NE(lines[i].front(), ' ');
        EXPECT_NE(lines[i].back(), ' ');
        // The last line has no successor to test. When the next line is a single word, find
        // returns npos and substr takes the whole line.
        if (i + 1 < lines.size()) {
            // Greedy: the next line's first word would not have fitted here.
            std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(texts->Measure(lines[i] + " " + next, Style()).x, width);
        }
    }
    EXPECT_TRUE(l.fits);
}

TEST_F(TextLayoutTest, WithoutWrappingOnlyNewlinesBreak) {
    TextStyle s = Style();
    // With wrapping off the 120 px no longer break the line, but they still count for fits: two
    // lines at 20 px are well within the height of 200, so it is the width that makes it false.
    s.wrap = false;
    TextLayout l = texts->Layout("The quick brown fox jumps over\nthe lazy dog", s, {120, 200});
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(LineText(l, 0), "The quick brown fox jumps over");
    EXPECT_GT(l.lines[0].width, 120);
    EXPECT_FALSE(l.fits);
}

TEST_F(TextLayoutTest, NewlinesAndBreakTagsMakeLines) {
    struct Case {
        const char* markup;
        std::vector<std::string> lines;
    };
    // A break ends one line and starts another, so n breaks give n + 1 lines: "a\n\nb" has two and
    // gives three lines, a lone newline gives two empty ones. Only the empty text has no line at
    // all.
    const Case cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"a\nb", {"a", "b"}},
        {"a<br>b", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        {"\n", {"", ""}},
        {"a   \nb", {"a", "b"}},  // spaces before a break take no room
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        TextLayout l = texts->Layout(c.markup, Style(), {0, 0});
        EXPECT_EQ(Lines(l), c.lines);
        for (const auto& line : l.lines) EXPECT_GT(line.height, 10);  // empty lines keep the font's height
    }
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheStepBetweenLines) {
    TextStyle single = Style(), twice = Style();
    twice.lineSpacing = 2;
    TextLayout a = texts->Layout("a\nb", single, {0, 0}), b = texts->Layout("a\nb", twice, {0, 0});
    ASSERT_EQ(a.lines.size(), 2u);
    ASSERT_EQ(b.lines.size(), 2u);
    float step = a.lines[1].top - a.lines[0].top;
    // At single spacing the step is the line's height. Doubling it moves the second line by one
    // step and the block grows by that one step, not by two: with 27 px lines the second top goes
    // from 27 to 54 and the block from 54 to 81.
    EXPECT_NEAR(step, a.lines[0].height, 0.5f);
    EXPECT_NEAR(b.lines[1].top - b.lines[0].top, 2 * step, 1.0f);
    EXPECT_NEAR(b.size.y - a.size.y, step, 1.0f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
    const Vec2 box{200, 100};
    // The expected places follow from the measured size: a text 20 px wide in the 200 px box
    // starts at 90 when centred and at 180 when right-aligned.
    Vec2 size = texts->Measure("Hi", Style());
    struct Case {
        HAlign h;
        VAlign v;
        float x, y;
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Top, (box.x - size.x) / 2, 0},
        {HAlign::Right, VAlign::Top, box.x - size.x, 0},
        {HAlign::Left, VAlign::Middle, 0, (box.y - size.y) / 2},
        {HAlign::Center, VAlign::Middle, (box.x - size.x) / 2, (box.y - size.y) / 2},
        {HAlign::Right, VAlign::Bottom, box.x - size.x, box.y - size.y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.h)) + "," + std::to_string(int(c.v)));
        TextStyle s = Style();
        s.hAlign = c.h;
        s.vAlign = c.v;
        TextLayout l = texts->Layout("Hi", s, box);
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NEAR(l.lines[0].x, c.x, 0.5f);
        EXPECT_NEAR(l.lines[0].top, c.y, 0.5f);
        // A run's x is measured from the box like the line's, not from the start of its line.
        EXPECT_NEAR(l.runs.at(0).x, c.x, 0.5f);
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
    TextStyle s = Style();
    s.hAlign = HAlign::Right;
    TextLayout l = texts->Layout("Hi\nHello there", s, {200, 0});
    ASSERT_EQ(l.lines.size(), 2u);
    // The right edges meet at 200 while the starts differ: the shorter "Hi" begins further right
    // than the line below it.
    EXPECT_NEAR(l.lines[0].x + l.lines[0].width, 200, 0.5f);
    EXPECT_NEAR(l.lines[1].x + l.lines[1].width, 200, 0.5f);
    EXPECT_GT(l.lines[0].x, l.lines[1].x);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const std::string text = "Collect three chests to open the golden gate";
    const Vec2 box{150, 60};
    TextStyle s = Style(40);
    s.bestFit = true;
    s.minSizePx = 8;
    TextLayout l = texts->Layout(text, s, box);
    // Both bounds are strict, so the size has to come from the search and not from the style's 40
    // or the minimum of 8.
    EXPECT_LT(l.basePx, 40);
    EXPECT_GT(l.basePx, 8);
    EXPECT_TRUE(l.fits);
    EXPECT_LE(l.size.x, box.x);
    EXPECT_LE(l.size.y, box.y);
    // One pixel more would not fit.
    TextStyle bigger = Style(float(l.basePx + 1));
    // The plain style has no best fit, so the text is laid out at exactly basePx + 1 and cannot
    // shrink back into the box.
    TextLayout over = texts->Layout(text, bigger, box);
    EXPECT_FALSE(over.fits) << "fits at " << l.basePx + 1;
}

TEST_F(TextLayoutTest, BestFitKeepsTheMaximumWhenItFits) {
    TextStyle s = Style(24);
    s.bestFit = true;
    // A maximum above the style's size lets the text grow: 24 becomes 48 because "Hi" still fits
    // at that size.
    s.maxSizePx = 48;
    EXPECT_EQ(texts->Layout("Hi", s, {200, 100}).basePx, 48);
    s.maxSizePx = 0;  // the style's own size is the maximum
    EXPECT_EQ(texts->Layout("Hi", s, {200, 100}).basePx, 24);
}

TEST_F(TextLayoutTest, BestFitStopsAtTheMinimum) {
    TextStyle s = Style(40);
    s.bestFit = true;
    s.minSizePx = 12;
    // The box is lower than a single line of 12 px text, so no permitted size fits. The minimum
    // wins over the box, and fits reports the overflow.
    TextLayout l = texts->Layout("Much too long a text for such a tiny box", s, {30, 10});
    EXPECT_EQ(l.basePx, 12);
    EXPECT_FALSE(l.fits);
}

TEST_F(TextLayoutTest, ThaiWithoutSpacesBreaksBetweenClusters) {
    const std::string text = "ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรคระหว่างคำ";
    TextLayout l = texts->Layout(text, Style(20, "NotoSansThai"), {100, 0});
    auto lines = Lines(l);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Join(lines, ""), text);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_LE(l.lines[i].width, 100);
        std::u32string cps = ToUtf32(lines[i]);
        ASSERT_FALSE(cps.empty());
        // Asks whether the line's first character would attach to a consonant before it, as vowel
        // signs and tone marks do. If so, the break has cut a cluster in two.
        EXPECT_FALSE(ContinuesCluster(U'ก', cps.front())) << "line starts with a mark";
        // U+0E40 to U+0E44 are written before the consonant they belong to, so a break right after
        // one would part the two.
        EXPECT_FALSE(cps.back() >= 0x0E40 && cps.back() <= 0x0E44) << "line ends with a leading vowel";
    }
}

TEST_F(TextLayoutTest, DevanagariConjunctsAreNeverSplit) {
    const std::string ksha = "क्ष";
    std::string text;
    for (int i = 0; i < 12; ++i) text += ksha;
    TextLayout l = texts->Layout(text, Style(24, "NotoSansDevanagari"), {80, 0});
    auto lines = Lines(l);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& line : lines) {
        // One ksha is three code points of three bytes each in UTF-8, so a line of four has 36
        // bytes, and a remainder after dividing by 9 means a cut inside one. The start is compared
        // too, since a line shifted by whole code points could still have a length divisible by 9.
        EXPECT_EQ(line.size() % ksha.size(), 0u) << line;
        EXPECT_EQ(line.substr(0, ksha.size()), ksha) << line;
    }
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersButNotBeforeAFullStop) {
    TextStyle s = Style(20, "NotoSansSC");
    // The width for four characters, used below with 1 px to spare: enough for rounding, far too
    // little for a fifth character of about 20 px.
    float four = texts->Measure("中文中文", s).x;
    TextLayout plain = texts->Layout("中文中文中文", s, {four + 1, 0});
    EXPECT_EQ(Lines(plain), (std::vector<std::string>{"中文中文", "中文"}));
    // "。" may not start a line: the character before it moves down with it.
    TextLayout stop = texts->Layout("中文中文。中", s, {four + 1, 0});
    EXPECT_EQ(Lines(stop), (std::vector<std::string>{"中文中", "文。中"}));
}

TEST_F(TextLayoutTest, KoreanBreaksAtSpaces) {
    TextStyle s = Style(20, "NotoSansKR");
    // Room for two words and 2 px more, so the third word moves down, and the space before it is
    // in neither line.
    float first = texts->Measure("한국어 텍스트", s).x;
    TextLayout l = texts->Layout("한국어 텍스트 줄바꿈", s, {first + 2, 0});
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"한국어 텍스트", "줄바꿈"}));
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsSplit) {
    TextLayout l = texts->Layout("Supercalifragilisticexpialidocious", Style(), {60, 0});
    auto lines = Lines(l);
    ASSERT_GE(lines.size(), 3u);
    // The word offers no place to break, so the width limit wins over keeping it whole. Joining
    // without a separator also shows that no hyphen was put in.
    EXPECT_EQ(Join(lines, ""), "Supercalifragilisticexpialidocious");
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_LE(l.lines[i].width, 60) << lines[i];
}

TEST_F(TextLayoutTest, SpacesAtTheEndTakeNoRoomAtTheStartTheyDo) {
    TextStyle s = Style();
    float plain = texts->Measure("Hi", s).x;
    // Exactly equal, not just near: spaces at the end are left out of the width, while those at
    // the start count like an indent.
    EXPECT_EQ(texts->Measure("Hi   ", s).x, plain);
    EXPECT_GT(texts->Measure("   Hi", s).x, plain + 10);
}

TEST_F(TextLayoutTest, SizeTagsScaleTheText) {
    TextStyle s = Style();
    Vec2 normal = texts->Measure("Hello", s), twice = texts->Measure("<size=200%>Hello</size>", s);
    // Advances are rounded and hinted for each size, so those at 40 px are not exactly twice those
    // at 20 px; hence the 3 px of tolerance.
    EXPECT_NEAR(twice.x, 2 * normal.x, 3);
    EXPECT_NEAR(twice.y, 2 * normal.y, 3);
    // The tag is left open and then holds to the end of the text.
    EXPECT_EQ(texts->Measure("<size=40>Hello", s).x, twice.x);  // 40 px at a 20 px base
}

TEST_F(TextLayoutTest, IconsAreASquareOfTheCurrentSize) {
    TextStyle s = Style(24);
    TextLayout l = texts->Layout("<sprite index=0>", s, {0, 0});
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_TRUE(l.runs[0].icon);
    EXPECT_EQ(l.runs[0].iconIndex, 0);
    EXPECT_EQ(l.runs[0].width, 24);
    EXPECT_EQ(texts->Layout("<size=50%><sprite index=0>", s, {0, 0}).runs.at(0).width, 12);
    // The icon adds its 24 px between the letters. The tolerance is there because "ab" is measured
    // as one piece, whereas the icon splits it into two.
    EXPECT_NEAR(texts->Measure("a<sprite index=1>b", s).x, texts->Measure("ab", s).x + 24, 1.0f);
    // A zero size hides the icon and takes no room.
    EXPECT_EQ(texts->Measure("<size=0%><sprite index=0></size>", s).x, 0);
}

TEST_F(TextLayoutTest, MissingGlyphsComeFromTheFaceForTheirScript) {
    FontLibrary& fonts = texts->Fonts();
    TextLayout thai = texts->Layout("ทอง 100", Style(20, "NotoSansThai"), {0, 0});
    // The space has a glyph in the Thai face and stays with the word before it; only the digits
    // move to another face.
    ASSERT_EQ(thai.runs.size(), 2u);
    EXPECT_EQ(thai.runs[0].text, "ทอง ");
    EXPECT_EQ(thai.runs[0].face, fonts.Resolve("NotoSansThai", false));
    EXPECT_EQ(thai.runs[0].script, Script::Thai);
    EXPECT_EQ(thai.runs[1].text, "100");  // the Thai face has no digits
    EXPECT_EQ(thai.runs[1].face, fonts.Resolve("NotoSans", false));
    EXPECT_EQ(thai.runs[1].script, Script::Latin);

    TextLayout mixed = texts->Layout("Gold 金币", Style(), {0, 0});
    // The style names no Chinese font, so Han characters under NotoSans go to the Simplified
    // Chinese face.
    ASSERT_EQ(mixed.runs.size(), 2u);
    EXPECT_EQ(mixed.runs[1].text, "金币");
    EXPECT_EQ(mixed.runs[1].face, fonts.Resolve("NotoSansSC", false));
    EXPECT_EQ(mixed.runs[1].script, Script::Han);
}

TEST_F(TextLayoutTest, InvisibleFormatCharactersStayInTheRun) {
    // The UI escapes typed text with a zero-width space after '<'; the SC face has no
    // glyph for it, which must not split the run or show a box.
    FontLibrary& fonts = texts->Fonts();
    // The premise of the test: if the face had this glyph, there would be nothing to leave out or
    // replace.
    ASSERT_FALSE(texts->HasGlyph("NotoSansSC", U'\u200B'));
    FaceId sc = fonts.Resolve("NotoSansSC", false);
    TextLayout l = texts->Layout("玩家<\u200B名", Style(20, "NotoSansSC"), {0, 0});
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_EQ(l.runs[0].text, "玩家<\u200B名");
    EXPECT_EQ(l.runs[0].face, sc);
    // Compared with the same text without the zero-width space, which therefore adds nothing to
    // the width.
    EXPECT_EQ(l.runs[0].width, fonts.TextWidth(sc, 20, Script::Han, "玩家<名"));
    // A Latin letter is its own run (its script), still in the same face.
    TextLayout tag = texts->Layout("玩家<\u200Bb>名", Style(20, "NotoSansSC"), {0, 0});
    // The scripts run Han, Latin, Han. The face stays the same because the SC font has the letter
    // b itself, so a change of script alone does not change the font.
    ASSERT_EQ(tag.runs.size(), 3u);
    for (const auto& run : tag.runs) EXPECT_EQ(run.face, sc) << run.text;
    EXPECT_EQ(LineText(tag, 0), "玩家<\u200Bb>名");
    EXPECT_TRUE(texts->MissingGlyphs("NotoSansSC", "玩家<\u200Bb>名\uFEFF").empty());
}

TEST_F(TextLayoutTest, JapaneseKanjiAndKanaShapeAsOneRun) {
    TextLayout l = texts->Layout("日本語のテキスト", Style(20, "NotoSansJP"), {0, 0});
    ASSERT_EQ(l.runs.size(), 1u);
    // Kanji, hiragana and katakana are separate scripts in Unicode, which would give 日本語, の and
    // テキスト a run each. They are treated as Han together, so the text stays whole.
    EXPECT_EQ(l.runs[0].script, Script::Han);
    EXPECT_EQ(l.runs[0].face, texts->Fonts().Resolve("NotoSansJP", false));
}

TEST_F(TextLayoutTest, FontTagOverridesTheStyle) {
    TextLayout l = texts->Layout("<font=\"NotoSansKR\">한국어", Style(), {0, 0});
    ASSERT_EQ(l.runs.size(), 1u);
    // The style asks for NotoSans; the tag wins and, left open, holds to the end.
    EXPECT_EQ(l.runs[0].face, texts->Fonts().Resolve("NotoSansKR", false));
    EXPECT_EQ(l.runs[0].script, Script::Hangul);
}

TEST_F(TextLayoutTest, MeasureMatchesTheLayout) {
    TextStyle s = Style();
    const std::string text = "Upgrade your armor to survive the next wave";
    Vec2 oneLine = texts->Measure(text, s);
    // The third argument is the wrapping width, with the height left free, so it corresponds to
    // the box {100, 0} below. The sizes must be exactly equal, or a box sized by Measure might not
    // hold its text.
    Vec2 wrapped = texts->Measure(text, s, 100);
    TextLayout l = texts->Layout(text, s, {100, 0});
    EXPECT_EQ(wrapped.x, l.size.x);
    EXPECT_EQ(wrapped.y, l.size.y);
    EXPECT_LE(wrapped.x, 100);
    // More than twice the height of one line means at least three lines at this spacing.
    EXPECT_GT(wrapped.y, 2 * oneLine.y);
    EXPECT_GT(oneLine.x, 100);
}

}  // namespace
}  // namespace texttest
