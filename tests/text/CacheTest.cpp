/*
 * Checks what the text system keeps between draws: layouts, rasterized runs, and fonts opened on
 * the calling thread or ahead of time by a worker. The tests take a copy of Stats(), draw or
 * measure again, and compare the counters to tell reuse from new work. Where reuse could change
 * the picture, the frame is read back into the fixture's shared pixels and compared with another
 * frame. The derived fixtures shrink one limit through Options(), so that a handful of labels is
 * enough to go past it.
 */
#include "TextFixture.h"

namespace texttest {
namespace {

class Caching : public TextFixture {
protected:
    // Only the size is set, so two calls with the same px describe the same style and can share a
    // cached layout.
    TextStyle Style(float px = 24) {
        TextStyle s;
        s.sizePx = px;
        return s;
    }
};

TEST_F(Caching, ASecondDrawOfTheSameLabelRasterizesNothing) {
    // The label mixes a coloured word, an icon, plain text and a second line, so the repeat has to
    // find several kinds of pieces in the caches.
    const std::string label = "<color=yellow>Gold</color> <sprite index=0> 1500\nNext line";
    Clear();
    texts->Draw(label, Style(), {10, 10, 300, 100});
    // Stats() is copied here, so the second draw cannot change the numbers it is compared with.
    CacheStats first = texts->Stats();
    EXPECT_GT(first.rasterized, 0);
    EXPECT_EQ(first.layoutMisses, 1);
    ReadBack();
    // Kept as a copy because the next ReadBack fills pixels again.
    std::vector<uint32_t> frame1 = pixels;

    Clear();
    texts->Draw(label, Style(), {10, 10, 300, 100});
    CacheStats second = texts->Stats();
    EXPECT_EQ(second.rasterized, first.rasterized);
    EXPECT_EQ(second.runTextures, first.runTextures);
    // The counters are running totals: the one miss is still the first draw's, and the repeat
    // shows up as one more hit.
    EXPECT_EQ(second.layoutMisses, 1);
    EXPECT_EQ(second.layoutHits, first.layoutHits + 1);
    ReadBack();
    EXPECT_EQ(pixels, frame1);  // and it looks the same

    // Moving the label keeps its layout; only the rectangle's size is part of the key.
    texts->Draw(label, Style(), {50, 40, 300, 100});
    EXPECT_EQ(texts->Stats().layoutMisses, 1);
    EXPECT_EQ(texts->Stats().rasterized, first.rasterized);
}

// Preparing step by step: a short label in one step; a paragraph laid out first,
// then its lines a few at a time; once it says ready, drawing it makes nothing new
// and looks as drawing it unprepared does.
TEST_F(Caching, PreparingStepByStepEndsWithEverythingADrawNeeds) {
    EXPECT_EQ(texts->PrepareStep("Gold <sprite index=0> 1500", Style(), {300, 100}), Prepared::Ready);
    const std::string paragraph =
        "Found a bug or stuck somewhere? Write to us with what happened, and the more you tell the sooner "
        "we can fix it. We read every message and answer within a few days.";
    int steps = 0;
    // Taken after the short label is ready, so the runs made for that label are not charged to the
    // paragraph's first step.
    long rasterizedBefore = texts->Stats().rasterized;
    // Only Partly answers are counted: Partly, Partly, Ready leaves steps at 2. The bound stops a
    // label that never gets ready from looping forever; steps then ends at 50 and the check below
    // the loop fails.
    while (texts->PrepareStep(paragraph, Style(), {300, 160}) == Prepared::Partly && steps < 50) {
        ++steps;
        if (steps == 1) {
            EXPECT_EQ(texts->Stats().rasterized, rasterizedBefore) << "the first step only lays out";
        }
    }
    EXPECT_GE(steps, 2) << "a paragraph takes more than one step";
    EXPECT_LT(steps, 50);
    const CacheStats prepared = texts->Stats();
    EXPECT_EQ(texts->PrepareStep(paragraph, Style(), {300, 160}), Prepared::Ready) << "ready stays ready";

    // The rectangle has the prepared size, 300 by 160. Its position may differ, but another size
    // would be another layout key and count as a miss.
    DrawOnly(paragraph, Style(), {10, 0, 300, 160});
    EXPECT_EQ(texts->Stats().rasterized, prepared.rasterized);
    EXPECT_EQ(texts->Stats().layoutMisses, prepared.layoutMisses);
    const std::vector<uint32_t> preparedFrame = pixels;
    // With the caches emptied, the second draw has to build everything itself, which gives the
    // unprepared frame to compare with.
    texts->ClearCaches();
    DrawOnly(paragraph, Style(), {10, 0, 300, 160});
    EXPECT_EQ(pixels, preparedFrame);
}

TEST_F(Caching, TexturesAreSharedAcrossColours) {
    Clear();
    texts->Draw("<color=red>Victory", Style(), {10, 10, 300, 100});
    long rasterized = texts->Stats().rasterized;
    texts->Draw("<color=blue>Victory", Style(), {10, 50, 300, 100});
    texts->Draw("Victory", Style(), {10, 90, 300, 100}, 0.5f);
    EXPECT_EQ(texts->Stats().rasterized, rasterized);
    // Three draws in red, blue and half-transparent white share one texture, so colour and alpha
    // must be applied when the texture is drawn and must stay out of the run's key.
    EXPECT_EQ(texts->Stats().runTextures, 1);
    ReadBack();
    // The labels start at y 10, 50 and 90. The bands cover rows 0 to 44 and 45 to 84, so each
    // holds one coloured label and the white one lies below both.
    EXPECT_TRUE(InkWhere(Like({255, 0, 0, 255}), {0, 0, kW, 45}).Any());
    EXPECT_TRUE(InkWhere(Like({0, 0, 255, 255}), {0, 45, kW, 40}).Any());
}

TEST_F(Caching, LeastRecentlyUsedRunsAreEvictedBeyondTheBudget) {
    Clear();
    // An empty rectangle is enough here, as only the counters are read and no pixels.
    texts->Draw("Alpha", Style(), {0, 0, 0, 0});
    size_t oneRun = texts->Stats().runBytes;
    // The budget is derived from this size, so the test stops if nothing was stored.
    ASSERT_GT(oneRun, 0u);
    // Room for about two runs of this size.
    texts->SetRunCacheBudget(oneRun * 5 / 2);
    texts->Draw("Bravo", Style(), {0, 0, 0, 0});
    texts->Draw("Charlie", Style(), {0, 0, 0, 0});
    texts->Draw("Delta", Style(), {0, 0, 0, 0});
    CacheStats s = texts->Stats();
    EXPECT_GT(s.evictions, 0);
    // The same two and a half runs as the budget: with a run of 1000 bytes the limit is 2500, so
    // two such runs fit and a third pushes one out. The words differ in width, which is why the
    // number of textures left is only bounded.
    EXPECT_LE(s.runBytes, oneRun * 5 / 2);
    EXPECT_LT(s.runTextures, 4);

    long before = texts->Stats().rasterized;
    // Delta is asked for before Alpha because drawing Alpha adds a run again and could itself push
    // another one out.
    texts->Draw("Delta", Style(), {0, 0, 0, 0});  // the most recent: still there
    EXPECT_EQ(texts->Stats().rasterized, before);
    texts->Draw("Alpha", Style(), {0, 0, 0, 0});  // the oldest: gone, drawn again
    EXPECT_EQ(texts->Stats().rasterized, before + 1);
}

TEST_F(Caching, ALabelLargerThanTheBudgetStillDrawsWhole) {
    // One byte is less than any run needs, so each line of the label goes over the budget. All
    // three colours must still show: a run may not be dropped while the draw that needs it is
    // under way.
    texts->SetRunCacheBudget(1);
    TextStyle s = Style(20);
    DrawOnly("<color=red>first</color>\n<color=#00FF00>second</color>\n<color=blue>third", s, {10, 10, 300, 140});
    EXPECT_TRUE(InkWhere(Like({255, 0, 0, 255})).Any());
    EXPECT_TRUE(InkWhere(Like({0, 255, 0, 255})).Any());
    EXPECT_TRUE(InkWhere(Like({0, 0, 255, 255})).Any());
    // Between draws the budget holds again.
    texts->Draw("x", s, {0, 0, 0, 0});
    // The run just drawn stays although it alone exceeds the budget; the three earlier ones are
    // gone.
    EXPECT_EQ(texts->Stats().runTextures, 1);
}

// Room for two layouts, so a third label is enough to push one out.
class SmallLayoutCache : public Caching {
protected:
    TextOptions Options() override {
        TextOptions o = TextFixture::Options();
        o.layoutCacheEntries = 2;
        return o;
    }
};

// Measuring fills the layout cache just as drawing does. One, two and three give three misses, and
// storing three drops one. Three and two are then found, so the count stays at 3 until one is laid
// out again as the fourth miss.
TEST_F(SmallLayoutCache, KeepsTheMostRecentLayouts) {
    texts->Measure("one", Style());
    texts->Measure("two", Style());
    texts->Measure("three", Style());
    EXPECT_EQ(texts->Stats().layouts, 2);
    texts->Measure("three", Style());
    texts->Measure("two", Style());
    EXPECT_EQ(texts->Stats().layoutMisses, 3);
    texts->Measure("one", Style());  // was dropped
    EXPECT_EQ(texts->Stats().layoutMisses, 4);
}

TEST_F(Caching, ClearCachesStartsOver) {
    texts->Draw("Gold", Style(), {0, 0, 0, 0});
    texts->ClearCaches();
    EXPECT_EQ(texts->Stats().runTextures, 0);
    EXPECT_EQ(texts->Stats().layouts, 0);
    // Read after the clearing, so the difference is the redraw's work alone.
    long before = texts->Stats().rasterized;
    texts->Draw("Gold", Style(), {0, 0, 0, 0});
    EXPECT_EQ(texts->Stats().rasterized, before + 1);
}

TEST_F(Caching, ALabelOpensEachFaceOnlyAtItsSize) {
    TextStyle s = Style(24);
    texts->Draw("Gold 金币", s, {0, 0, 0, 0});  // NotoSans, and SC for what NotoSans lacks
    EXPECT_EQ(texts->Stats().fontOpens, 2);
    EXPECT_EQ(texts->Stats().openFonts, 2);
    s.sizePx = 30;
    texts->Draw("Gold 金币", s, {0, 0, 0, 0});
    // The new size costs one more open for each of the two faces, taking the total from 2 to 4.
    EXPECT_EQ(texts->Stats().fontOpens, 4);
}

TEST_F(Caching, PreloadOpensTheFontsAheadOfUse) {
    texts->Preload("NotoSansSC", {24, 32});
    CacheStats s = texts->Stats();
    // At least one font for each of the two sizes must be open before anything is drawn.
    EXPECT_GE(s.openFonts, 2);
    TextStyle style = Style(24);
    style.font = "NotoSansSC";
    texts->Draw("金币 中文", style, {0, 0, 0, 0});
    style.sizePx = 32;
    texts->Draw("金币 中文", style, {0, 0, 0, 0});
    EXPECT_EQ(texts->Stats().fontOpens, s.fontOpens);
}

TEST_F(Caching, PreloadOnAWorkerHandsTheFontsOver) {
    texts->PreloadAsync("NotoSansJP", {20, 28, 36});
    // The main thread keeps drawing with other fonts meanwhile.
    for (int i = 0; i < 20; ++i) texts->Draw("Loading " + std::to_string(i), Style(), {0, 0, 0, 0});
    // The count is read only after the worker has finished; an open still under way would
    // otherwise be mistaken for one caused by the draws below.
    texts->WaitForPreloads();
    long opens = texts->Stats().fontOpens;
    TextStyle style = Style();
    style.font = "NotoSansJP";
    for (float px : {20.0f, 28.0f, 36.0f}) {
        style.sizePx = px;
        DrawOnly("日本語のテキスト", style, {10, 10, 300, 140});
        // Ink shows that the handed-over fonts really draw, which the open count alone would not
        // tell.
        EXPECT_TRUE(InkWhere(NotBlack).Any());
    }
    EXPECT_EQ(texts->Stats().fontOpens, opens);
}

// Bold labels are as common as regular ones, so the worker opens either weight.
TEST_F(Caching, PreloadOnAWorkerOpensTheBoldFaces) {
    struct Case {
        const char* family;
        const char* sample;
        const char* file;  // the bold face's file
    };
    const Case cases[] = {
        {"NotoSans", "Gold Золото", "NotoSans-Bold"},
        {"NotoSansJP", "日本語のテキスト", "NotoSansCJK-Bold"},
        {"NotoSansKR", "한국어 텍스트", "NotoSansCJK-Bold"},
        {"NotoSansThai", "ภาษาไทย", "NotoSansThai-Bold"},
        {"NotoSansDevanagari", "हिन्दी", "NotoSansDevanagari-Bold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        FaceId bold = texts->Fonts().Resolve(c.family, true);
        // The checks below describe this face, so the test stops if the family has no bold one.
        ASSERT_NE(bold, kNoFace);
        EXPECT_NE(bold, texts->Fonts().Resolve(c.family, false));
        // The description must name the bold file and must not say emboldened, so a regular face
        // made thicker does not pass for a real bold one.
        EXPECT_NE(texts->Fonts().Describe(bold).find(c.file), std::string::npos) << texts->Fonts().Describe(bold);
        EXPECT_EQ(texts->Fonts().Describe(bold).find("emboldened"), std::string::npos);

        texts->PreloadAsync(c.family, {22, 34}, true);
        // Waiting inside the loop settles the count for this family before its draws are compared
        // with it.
        texts->WaitForPreloads();
        const long opens = texts->Stats().fontOpens;
        TextStyle style = Style();
        style.font = c.family;
        style.bold = true;
        for (float px : {22.0f, 34.0f}) {
            style.sizePx = px;
            DrawOnly(c.sample, style, {10, 10, 300, 140});
            EXPECT_TRUE(InkWhere(NotBlack).Any()) << px;
        }
        EXPECT_EQ(texts->Stats().fontOpens, opens) << "the worker opened both bold sizes";
    }
}

// A face with a font of its own serves other sizes (best fit's trials) from one spare
// font that changes size; what it measures and draws is what a font opened at that
// size gives.
TEST_F(Caching, OtherSizesOfAnOpenFaceComeFromItsSpareAlike) {
    TextStyle style = Style(24);
    style.font = "NotoSansJP";
    const std::string label = "日本語のテキスト 123";
    // This first draw gives the face its own font at 24, so the sizes in the loop are all other
    // sizes.
    texts->Draw(label, style, {0, 0, 0, 0});
    const long opens = texts->Stats().fontOpens;
    // A second system with the same renderer and options supplies the reference; its opens do not
    // enter the count of texts.
    auto fresh = std::make_unique<TextSystem>(*renderer, Options());
    for (float px : {25.0f, 31.0f, 18.0f}) {
        SCOPED_TRACE(px);
        style.sizePx = px;
        EXPECT_EQ(texts->Measure(label, style), fresh->Measure(label, style));
        DrawOnly(label, style, {10, 10, 300, 140});
        // Copied before the reference is drawn, because both frames are read back into pixels.
        const std::vector<uint32_t> spare = pixels;
        Clear();
        fresh->Draw(label, style, {10, 10, 300, 140});
        ReadBack();
        EXPECT_EQ(spare, pixels) << "drawn alike";
    }
    EXPECT_EQ(texts->Stats().fontOpens, opens + 1) << "one spare for the three sizes";
}

TEST_F(Caching, ASizeTheSpareKeepsComingBackToGetsAFontOfItsOwn) {
    FontLibrary& fonts = texts->Fonts();
    const FaceId face = fonts.Resolve("NotoSansKR", false);
    ASSERT_NE(fonts.Get(face, 20), nullptr);  // its own
    ASSERT_NE(fonts.Get(face, 30), nullptr);  // the spare
    const int open = fonts.OpenFonts();
    // Alternating the sizes makes the spare change back and forth, so 31 and 30 are each asked for
    // three times.
    for (int visit = 0; visit < 3; ++visit) {
        fonts.Get(face, 31);
        fonts.Get(face, 30);
    }
    // Fonts still being opened in the background must arrive before they are counted.
    fonts.WaitForPreloads();
    EXPECT_EQ(fonts.OpenFonts(), open + 2) << "30 and 31 each came back three times";
    const long opens = fonts.FontOpens();
    TTF_Font* own30 = fonts.Get(face, 30);
    TTF_Font* own31 = fonts.Get(face, 31);
    // One font that changes size would return the same pointer for both requests, so different
    // pointers prove two fonts.
    EXPECT_NE(own30, own31) << "two fonts, not the spare twice";
    EXPECT_EQ(fonts.Get(face, 30), own30);
    EXPECT_EQ(fonts.FontOpens(), opens);
}

class FewOpenFonts : public Caching {
protected:
    TextOptions Options() override {
        TextOptions o = TextFixture::Options();
        o.fonts.maxOpenFonts = 2;
        return o;
    }
};

TEST_F(FewOpenFonts, LeastRecentlyUsedFontsAreClosed) {
    // Each label contains its size, so no earlier layout can answer and every size needs a font,
    // five sizes against a limit of two.
    for (float px : {12.0f, 16.0f, 20.0f, 24.0f, 28.0f}) texts->Measure("Size " + std::to_string(px), Style(px));
    texts->Measure("again", Style(28));
    EXPECT_LE(texts->Stats().openFonts, 2);
    // Closed fonts open again when needed.
    DrawOnly("Twelve", Style(12), {10, 10, 300, 100});
    EXPECT_TRUE(InkWhere(NotBlack).Any());
}

}  // namespace
}  // namespace texttest
