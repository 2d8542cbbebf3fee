/*
 * Checks which font face ends up drawing a character: that the installed fonts cover the scripts
 * of the listed languages, that gaps are reported, and that missing or broken font files lead to a
 * fallback and a log line. The fixtures differ in the TextOptions they return: GlyphCoverage keeps
 * those of TextFixture, MissingFonts searches a folder with one Latin file, NoFontsAtAll one
 * without fonts. The FontSearch tests ask FontLibrary directly. A LogCapture has to exist before
 * the call whose messages it is to hold.
 */
#include "TextFixture.h"

#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

#include <fstream>

namespace texttest {
namespace {

using engine::LogCapture;

class GlyphCoverage : public TextFixture {};

TEST_F(GlyphCoverage, EachLanguageFontCoversItsScript) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"NotoSans", "Hello, World! Ünïcödé Привет Ωμέγα 0123456789"},
        {"NotoSansSC", "中文简体 金币"},
        {"NotoSansTC", "中文繁體"},
        {"NotoSansKR", "한국어"},
        {"NotoSansJP", "日本語 ひらがな カタカナ"},
        {"NotoSansDevanagari", "हिन्दी क्ष"},
        {"NotoSansThai", "ไทย ภาษาไทย"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        // Asked first, because a family without its file resolves to the Latin face and the glyph
        // checks then answer for that face.
        EXPECT_TRUE(texts->Fonts().IsInstalled(c.font));
        EXPECT_TRUE(texts->MissingGlyphs(c.font, c.text).empty());
        // One code point at a time, unshaped: "क्ष" is looked up as three characters, its joining
        // sign among them.
        for (char32_t cp : ToUtf32(c.text)) EXPECT_TRUE(texts->HasGlyph(c.font, cp)) << unsigned(cp);
    }
}

TEST_F(GlyphCoverage, MissingGlyphsAreReported) {
    struct Case {
        const char* font;
        char32_t cp;
    };
    // Each character lies outside its face's script or is one the face leaves out. The Thai face
    // has neither Latin letters nor digits, so Thai text with a number in it needs a second face.
    const Case cases[] = {{"NotoSans", U'中'}, {"NotoSans", U'ก'}, {"NotoSansThai", U'A'},
                          {"NotoSansThai", U'1'}, {"NotoSansDevanagari", U'Ж'}, {"NotoSansSC", U'\U0001F600'}};
    for (const auto& c : cases) EXPECT_FALSE(texts->HasGlyph(c.font, c.cp)) << c.font << " " << unsigned(c.cp);
    // Seven characters give two entries: the second 中 is not listed again, and the newline does
    // not count as missing.
    EXPECT_EQ(texts->MissingGlyphs("NotoSans", "a中b中c한\n"), (std::vector<char32_t>{U'中', U'한'}));
}

TEST_F(GlyphCoverage, CollectionFacesAreTheRightLanguage) {
    struct Case {
        const char* font;
        const char* family;
    };
    // The CJK families share many code points but draw some of them differently by region. A wrong
    // face would still show text, so the family name inside the opened font is compared.
    const Case cases[] = {{"NotoSansJP", "Noto Sans CJK JP"}, {"NotoSansKR", "Noto Sans CJK KR"},
                          {"NotoSansSC", "Noto Sans CJK SC"}, {"NotoSansTC", "Noto Sans CJK TC"},
                          {"NotoSansHK", "Noto Sans CJK HK"}};
    for (const auto& c : cases) {
        for (bool bold : {false, true}) {
            FaceId face = texts->Fonts().Resolve(c.font, bold);
            TTF_Font* font = texts->Fonts().Get(face, 20);
            ASSERT_NE(font, nullptr) << c.font;
            EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family) << texts->Fonts().Describe(face);
        }
    }
}

TEST_F(GlyphCoverage, BoldHasItsOwnFile) {
    FontLibrary& fonts = texts->Fonts();
    EXPECT_NE(fonts.Describe(fonts.Resolve("NotoSans", true)).find("NotoSans-Bold.ttf"), std::string::npos);
    TextStyle s;
    // The tag itself takes no room; the extra width comes from the bold glyphs of the same
    // letters.
    EXPECT_GT(texts->Measure("<b>Heavy words</b>", s).x, texts->Measure("Heavy words", s).x);
}

// A private font folder with only the Latin face in it.
class MissingFonts : public TextFixture {
protected:
    // copy_file throws when its target exists, so this can run only once for a given root folder.
    TextOptions Options() override {
        std::filesystem::create_directories(root / "fonts_only_latin");
        std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                   root / "fonts_only_latin" / "NotoSans-Regular.ttf");
        TextOptions o = TextFixture::Options();
        o.fonts.directories = {(root / "fonts_only_latin").string()};
        // With the standard directories on, the system's own Noto files could be found and nothing
        // would be missing.
        o.fonts.standardDirectories = false;
        return o;
    }
};

TEST_F(MissingFonts, AMissingFamilyIsLoggedAndDrawnWithTheLatinFace) {
    LogCapture log;
    FontLibrary& fonts = texts->Fonts();
    FaceId thai = fonts.Resolve("NotoSansThai", false);
    // The fallback is the Latin face's own FaceId. That is why HasGlyph below finds 'A' under the
    // Thai name and does not find 'ก'.
    EXPECT_EQ(thai, fonts.Resolve("NotoSans", false));
    EXPECT_TRUE(log.Contains("font NotoSansThai: none of NotoSansThai-Regular.ttf"));
    EXPECT_TRUE(log.Contains("using NotoSans"));
    fonts.Resolve("NotoSansThai", false);
    EXPECT_EQ(log.Count("font NotoSansThai:"), 1);  // once, not per use
    EXPECT_FALSE(fonts.IsInstalled("NotoSansThai"));
    EXPECT_TRUE(texts->HasGlyph("NotoSansThai", U'A'));
    EXPECT_FALSE(texts->HasGlyph("NotoSansThai", U'ก'));

    TextStyle s;
    s.font = "NotoSansThai";
    DrawOnly("Gold", s, {10, 10, 0, 0});
    EXPECT_TRUE(InkWhere(NotBlack).Any());
}

TEST_F(MissingFonts, BoldWithoutABoldFileEmboldensTheRegularFace) {
    LogCapture log;
    FontLibrary& fonts = texts->Fonts();
    FaceId bold = fonts.Resolve("NotoSans", true);
    // Both ids draw from the same file, but the emboldened face carries a font style of its own
    // and so needs its own id.
    EXPECT_NE(bold, fonts.Resolve("NotoSans", false));
    EXPECT_NE(fonts.Describe(bold).find("(emboldened)"), std::string::npos);
    EXPECT_TRUE(log.Contains("font NotoSans: none of NotoSans-Bold.ttf, NotoSans-Bold.otf found in " +
                             (root / "fonts_only_latin").string() + "; emboldening the regular face " +
                             (root / "fonts_only_latin" / "NotoSans-Regular.ttf").string()));
    TTF_Font* font = fonts.Get(bold, 20);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(TTF_GetFontStyle(font) & TTF_STYLE_BOLD, TTF_STYLE_BOLD);
}

TEST_F(MissingFonts, APreloadedBoldFaceWithoutItsFileIsTheRegularEmboldened) {
    LogCapture log;
    texts->PreloadAsync("NotoSans", {24}, true);
    texts->WaitForPreloads();
    EXPECT_TRUE(log.Contains("NotoSans-Bold.ttf")) << "the file looked for";
    // Read once the worker is done, so that an open during the draw shows as a difference. The
    // style below must keep the preloaded size and weight (24, bold), or the draw asks for a face
    // nobody preloaded.
    const long opens = texts->Stats().fontOpens;
    TextStyle style;
    style.sizePx = 24;
    style.bold = true;
    DrawOnly("Bold Gold", style, {10, 10, 300, 100});
    EXPECT_TRUE(InkWhere(NotBlack).Any());
    EXPECT_EQ(texts->Stats().fontOpens, opens) << "the worker opened the emboldened face";
}

TEST_F(MissingFonts, ABoldFileThatDoesNotOpenIsNamedAndTheRegularFaceDrawsInstead) {
    const std::filesystem::path broken = root / "fonts_only_latin" / "NotoSans-Bold.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the worker tries it. The file exists, so the search finds it and the failure comes
    // only on opening.
    std::ofstream(broken, std::ios::binary) << "not a font";
    LogCapture log;
    texts->PreloadAsync("NotoSans", {24}, true);
    texts->WaitForPreloads();
    EXPECT_TRUE(log.Contains("font NotoSans bold: cannot open " + broken.string()));
    TextStyle style;
    style.sizePx = 24;
    style.bold = true;
    DrawOnly("Bold Gold", style, {10, 10, 300, 100});
    EXPECT_TRUE(InkWhere(NotBlack).Any());
    EXPECT_TRUE(log.Contains("emboldening the regular face"));
    // The worker and the draw both needed this face; a count of 1 means the draw did not report
    // the file a second time.
    EXPECT_EQ(log.Count("cannot open"), 1) << "logged once";
}

TEST_F(MissingFonts, UnknownFamilyFallsBackToTheLatinFace) {
    LogCapture log;
    TextStyle s;
    s.font = "ComicSans";
    // Real glyphs were measured: without any face the width would be 0, as in NoFontsAtAll.
    EXPECT_GT(texts->Measure("Gold", s).x, 20);
    EXPECT_TRUE(log.Contains("font family 'ComicSans' is unknown; using NotoSans"));
    EXPECT_EQ(texts->Fonts().Resolve("ComicSans", false), texts->Fonts().Resolve("NotoSans", false));
}

class NoFontsAtAll : public TextFixture {
protected:
    TextOptions Options() override {
        TextOptions o = TextFixture::Options();
        // Nothing here creates this folder, so the search also has to cope with a path that does
        // not exist.
        o.fonts.directories = {(root / "no_fonts_here").string()};
        o.fonts.standardDirectories = false;
        return o;
    }
};

TEST_F(NoFontsAtAll, TextIsLoggedNotDrawnAndNothingBreaks) {
    LogCapture log;
    TextStyle s;
    EXPECT_EQ(texts->Measure("Gold", s).x, 0);
    EXPECT_TRUE(log.Contains("text cannot be drawn"));
    DrawOnly("Gold <sprite index=0>", s, {10, 10, 200, 100});
    // The icon still shows; the text has no face to draw with.
    EXPECT_TRUE(InkWhere(Like({255, 0, 0, 255})).Any());
    EXPECT_FALSE(texts->HasGlyph("NotoSans", U'A'));
}

TEST(FontSearch, TheFirstConfiguredFolderWins) {
    auto dir = std::filesystem::temp_directory_path() / ("text_font_override_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A Latin face standing in for Thai: the override must be what is used.
    std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", dir / "NotoSansThai-Regular.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    {
        // The enclosing block ends the library's life before the folder with its font file is
        // removed.
        FontOptions o;
        o.directories = {dir.string()};
        FontLibrary fonts(o);
        FaceId thai = fonts.Resolve("NotoSansThai", false);
        EXPECT_EQ(fonts.Describe(thai), (dir / "NotoSansThai-Regular.ttf").string() + "#0");
        EXPECT_TRUE(fonts.IsInstalled("NotoSansThai"));
        // These two answers identify the file: a real Thai face would give the opposite for both
        // characters.
        EXPECT_TRUE(fonts.Provides(thai, U'A'));
        EXPECT_FALSE(fonts.Provides(thai, U'ก'));
    }
    // With an error code remove_all does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(FontSearch, KnowsTheGamesFamilies) {
    // Vectors are compared, so the order of the families counts as well as their names.
    EXPECT_EQ(FontLibrary::FamilyNames(),
              (std::vector<std::string>{"NotoSans", "NotoSansJP", "NotoSansKR", "NotoSansSC", "NotoSansTC", "NotoSansHK",
                                        "NotoSansDevanagari", "NotoSansThai"}));
}

}  // namespace
}  // namespace texttest
