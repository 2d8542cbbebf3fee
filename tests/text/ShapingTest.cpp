#include "TextFixture.h"

namespace texttest {
namespace {

class Shaping : public TextFixture {
protected:
    // Sum of the code points' own advances, as text would take without shaping.
    int UnshapedAdvance(FaceId face, int px, const std::u32string& cps) {
        TTF_Font* font = texts->Fonts().Get(face, px);
        EXPECT_NE(font, nullptr);
        int sum = 0;
        for (char32_t cp : cps) {
            int minx, maxx, miny, maxy, advance = 0;
            EXPECT_EQ(TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance), 0) << unsigned(cp);
            sum += advance;
        }
        return sum;
    }
};

TEST_F(Shaping, DevanagariConjunctIsNarrowerThanItsLetters) {
    FontLibrary& fonts = texts->Fonts();
    FaceId deva = fonts.Resolve("NotoSansDevanagari", false);
    const int px = 48;
    int shaped = fonts.TextWidth(deva, px, Script::Devanagari, "क्ष");
    int unshaped = UnshapedAdvance(deva, px, U"क्ष");
    EXPECT_GT(shaped, 0);
    EXPECT_LT(shaped, unshaped * 3 / 4) << "shaped " << shaped << " vs letters " << unshaped;
    // The run's script is what lets HarfBuzz form the conjunct.
    EXPECT_GT(fonts.TextWidth(deva, px, Script::Latin, "क्ष"), shaped);
}

TEST_F(Shaping, LayoutShapesDevanagariRunsWithTheirScript) {
    TextStyle s;
    s.font = "NotoSansDevanagari";
    s.sizePx = 48;
    TextLayout l = texts->Layout("क्ष", s, {0, 0});
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_EQ(l.runs[0].script, Script::Devanagari);
    EXPECT_EQ(l.runs[0].width, texts->Fonts().TextWidth(l.runs[0].face, 48, Script::Devanagari, "क्ष"));
    EXPECT_LT(l.runs[0].width, UnshapedAdvance(l.runs[0].face, 48, U"क्ष") * 3 / 4);
}

TEST_F(Shaping, ThaiVowelsAndToneMarksDoNotAdvance) {
    FontLibrary& fonts = texts->Fonts();
    FaceId thai = fonts.Resolve("NotoSansThai", false);
    const int px = 48;
    // Measured with a consonant after it, so a mark that overhangs on the right
    // does not count as width: the next letter starts where it would anyway.
    int two = fonts.TextWidth(thai, px, Script::Thai, "กก");
    ASSERT_GT(two, 0);
    for (std::string cluster : {"กี", "ก่", "กี่", "กุ", "กั้"})
        EXPECT_EQ(fonts.TextWidth(thai, px, Script::Thai, cluster + "ก"), two) << cluster;
    // A spacing vowel does advance.
    EXPECT_GT(fonts.TextWidth(thai, px, Script::Thai, "กาก"), two);
}

TEST_F(Shaping, ThaiMarksLandAboveTheirConsonant) {
    TextStyle s;
    s.font = "NotoSansThai";
    s.sizePx = 48;
    DrawOnly("ก", s, {10, 10, 0, 0});
    Ink plain = InkWhere(NotBlack);
    DrawOnly("กี่", s, {10, 10, 0, 0});
    Ink marked = InkWhere(NotBlack);
    ASSERT_TRUE(plain.Any());
    ASSERT_TRUE(marked.Any());
    EXPECT_LT(marked.y0, plain.y0 - 5);        // vowel and tone stacked above
    EXPECT_NEAR(marked.x0, plain.x0, 3);       // within the consonant's width
    EXPECT_NEAR(marked.x1, plain.x1, 6);
}

}  // namespace
}  // namespace texttest
