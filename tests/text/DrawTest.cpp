/*
 * Draws labels, reads the frame back and judges them by their ink: how many pixels match a colour
 * and the box they fill. Comparing the ink of the whole frame with the ink inside a rectangle
 * shows whether anything spilled out. Expected positions come from the rectangle, the text size,
 * or the system's own Layout and Measure, with a few pixels of tolerance for the space around
 * letters and their soft edges.
 */
#include "TextFixture.h"

namespace texttest {
namespace {

class Drawing : public TextFixture {
protected:
    TextStyle Style(float px = 24) {
        TextStyle s;
        s.sizePx = px;
        return s;
    }
    // The longest horizontal stretch of lit pixels on row y.
    int LongestLitRun(int y, int x0, int x1) const {
        // A black pixel sets the current stretch back to zero while the best one is kept: lit,
        // lit, black, lit gives 2. Both x0 and x1 are included.
        int best = 0, run = 0;
        for (int x = x0; x <= x1; ++x) {
            run = NotBlack(Pixel(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
};

TEST_F(Drawing, ColouredTextDrawsItsColourInsideTheRectangle) {
    struct Case {
        const char* markup;
        Color color;
    };
    // The blue case leaves its tag open: the colour must then hold to the end of the text. The
    // last case has no tag and takes the style's own white.
    const Case cases[] = {{"<color=red>HHHH</color>", {255, 0, 0, 255}},
                          {"<color=#00FF00>HHHH</color>", {0, 255, 0, 255}},
                          {"<color=blue>HHHH", {0, 0, 255, 255}},
                          {"HHHH", {255, 255, 255, 255}}};
    const Rect rect{40, 30, 200, 60};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        DrawOnly(c.markup, Style(32), rect);
        Ink inside = InkWhere(Like(c.color), rect);
        EXPECT_GT(inside.count, 100);
        // The rectangle is part of the frame, so equal counts mean that no lit pixel lies outside
        // it.
        EXPECT_EQ(InkWhere(NotBlack).count, InkWhere(NotBlack, rect).count) << "ink outside the rectangle";
        EXPECT_LT(inside.x0, rect.x + 8);  // left-aligned at the rectangle
        EXPECT_LT(inside.y0, rect.y + 16);
    }
}

TEST_F(Drawing, ClippingCutsWhatOverflows) {
    TextStyle s = Style(32);
    // Without wrapping the sixteen letters stay on one line, far wider than the 100 px rectangle.
    s.wrap = false;
    const std::string text = "<color=red>WWWWWWWWWWWWWWWW</color>";
    const Rect rect{20, 20, 100, 40};
    DrawOnly(text, s, rect);
    EXPECT_GT(InkWhere(NotBlack).count, InkWhere(NotBlack, rect).count) << "overflow is drawn when allowed";
    s.clip = true;
    DrawOnly(text, s, rect);
    // Guards against clipping that removes the whole label, which would pass the comparison below
    // with no ink at all.
    EXPECT_GT(InkWhere(Like({255, 0, 0, 255}), rect).count, 200);
    EXPECT_EQ(InkWhere(NotBlack).count, InkWhere(NotBlack, rect).count);
}

TEST_F(Drawing, ClippingRestoresTheCallersClip) {
    SDL_Rect outer{0, 0, 160, 160};
    SDL_RenderSetClipRect(renderer->Native(), &outer);
    TextStyle s = Style(32);
    s.clip = true;
    s.wrap = false;
    Clear();
    // The rectangle spans x 100 to 300 and the caller's clip ends at 160, so only the 60 px from
    // 100 to 160 may show ink.
    texts->Draw("WWWWWWWWWWWWWWWWWWWW", s, {100, 20, 200, 60});
    SDL_Rect after{};
    SDL_RenderGetClipRect(renderer->Native(), &after);
    EXPECT_EQ(after.x, 0);
    EXPECT_EQ(after.w, 160);
    ReadBack();
    // Both clips apply: nothing right of the caller's 160 px.
    EXPECT_TRUE(InkWhere(NotBlack, {100, 20, 60, 60}).Any());
    EXPECT_FALSE(InkWhere(NotBlack, {160, 0, 160, 160}).Any());
    // A null rectangle switches clipping off again on the renderer.
    SDL_RenderSetClipRect(renderer->Native(), nullptr);
}

TEST_F(Drawing, AlphaFadesTheText) {
    DrawOnly("<color=red>HHHH", Style(40), {10, 10, 300, 100}, 0.5f);
    // The brightest pixel is used because letter edges are dimmer than the solid strokes. On
    // black, full red at alpha 0.5 gives 255 * 0.5, about 128; the tag's alpha of hex 80 is 128 of
    // 255 and gives the same.
    int maxRed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) maxRed = std::max<int>(maxRed, Pixel(x, y).r);
    EXPECT_NEAR(maxRed, 128, 6);
    DrawOnly("<color=#FF000080>HHHH", Style(40), {10, 10, 300, 100});
    maxRed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) maxRed = std::max<int>(maxRed, Pixel(x, y).r);
    EXPECT_NEAR(maxRed, 128, 6);
}

TEST_F(Drawing, StrikeThroughDrawsALineAcrossTheRun) {
    TextStyle s = Style(40);
    const Rect rect{10, 10, 300, 100};
    TextLayout l = texts->Layout("<s>u u u</s>", s, {rect.w, rect.h});
    // The positions below are taken from runs[0], so letters and spaces must form exactly one run.
    ASSERT_EQ(l.runs.size(), 1u);
    const LaidRun& run = l.runs[0];
    // Run positions are relative to the rectangle. A run at 0 that is 90 wide in a rectangle at 10
    // covers columns 10 to 99, hence the minus one.
    int x0 = int(rect.x + run.x), x1 = int(rect.x + run.x + run.width) - 1;
    int width = x1 - x0 + 1;
    // Looks at the 24 rows above the baseline, where the line through the letters must lie, and
    // takes the longest stretch found on any of them.
    auto longestInBand = [&] {
        int best = 0;
        for (int y = int(rect.y + run.baseline) - 24; y < int(rect.y + run.baseline); ++y)
            best = std::max(best, LongestLitRun(y, x0, x1));
        return best;
    };
    // The same letters without the tag are the control: if they already formed a long stretch, the
    // check for the line would prove nothing.
    DrawOnly("u u u", s, rect);
    EXPECT_LT(longestInBand(), width / 3) << "gaps between the letters";
    DrawOnly("<s>u u u</s>", s, rect);
    EXPECT_GE(longestInBand(), width - 2) << "one line over letters and spaces";
}

TEST_F(Drawing, InlineIconsDrawTheirImageAtTheTextSize) {
    const Rect rect{20, 20, 280, 100};
    DrawOnly("<sprite index=0>", Style(40), rect);
    Ink red = InkWhere(Like({255, 0, 0, 255}));
    ASSERT_TRUE(red.Any());
    EXPECT_NEAR(red.x0, rect.x, 1);
    // The icon is a square with the text's size as its side, 40 by 40 here.
    EXPECT_NEAR(red.x1 - red.x0 + 1, 40, 2);
    EXPECT_NEAR(red.y1 - red.y0 + 1, 40, 2);

    // Tinted: a white icon takes the tag's colour.
    DrawOnly("<sprite index=1 color=#00FF00>", Style(40), rect);
    // A 40 px square has 1600 pixels, so more than 1000 green ones means that most of the icon
    // took the tint.
    EXPECT_GT(InkWhere(Like({0, 255, 0, 255})).count, 1000);
    EXPECT_FALSE(InkWhere(Like({255, 255, 255, 255})).Any());

    // After text, the icon follows it on the same baseline band.
    DrawOnly("AB<size=50%><sprite index=0>", Style(40), rect);
    Ink small = InkWhere(Like({255, 0, 0, 255}));
    // The width of the text alone tells where the icon must begin; its own size is half of 40, so
    // 20.
    float ab = texts->Measure("AB", Style(40)).x;
    EXPECT_NEAR(small.x0, rect.x + ab, 2);
    EXPECT_NEAR(small.x1 - small.x0 + 1, 20, 2);
}

TEST_F(Drawing, AMissingIconImageDrawsThePlaceholder) {
    DrawOnly("<sprite index=2>", Style(30), {20, 20, 100, 100});  // names a file that does not exist
    // A 30 px icon covers 900 pixels, so the placeholder fills its place instead of leaving a gap.
    EXPECT_GT(InkWhere(Like(engine::Renderer::kPlaceholder)).count, 500);
}

TEST_F(Drawing, RightAndCentreAlignmentMoveTheInk) {
    const Rect rect{10, 10, 300, 140};
    TextStyle s = Style(30);
    s.hAlign = HAlign::Right;
    s.vAlign = VAlign::Bottom;
    DrawOnly("Hi", s, rect);
    Ink ink = InkWhere(NotBlack);
    ASSERT_TRUE(ink.Any());
    EXPECT_NEAR(ink.x1, rect.x + rect.w, 5);
    // Bottom alignment must put even the top of the letters below the rectangle's middle, y 80.
    EXPECT_GT(ink.y0, rect.y + rect.h / 2);
    s.hAlign = HAlign::Center;
    s.vAlign = VAlign::Middle;
    DrawOnly("Hi", s, rect);
    ink = InkWhere(NotBlack);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0f, rect.x + rect.w / 2, 4);
    // The vertical tolerance is wider because the line's height is what gets centred, and the ink
    // of the letters need not sit in the middle of it.
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0f, rect.y + rect.h / 2, 8);
}

TEST_F(Drawing, RunsOfDifferentSizesAndFontsShareTheBaseline) {
    // Letters that sit on the baseline end on the same row, whatever their size or face.
    for (const char* big : {"<size=250%>x", "<size=200%><font=NotoSansThai>\u0E01"}) {
        SCOPED_TRACE(big);
        TextStyle s = Style(24);
        DrawOnly(std::string("x<color=red>") + big, s, {10, 10, 300, 140});
        // White is high in both red and green while the red text has little green, so this picks
        // out the small x alone.
        Ink small = InkWhere([](Color c) { return c.r > 150 && c.g > 150; });  // the white x
        Ink large = InkWhere(Like({255, 0, 0, 255}));
        ASSERT_TRUE(small.Any());
        ASSERT_TRUE(large.Any());
        // At 24 px the big letters are 60 and 48 px, so a size tag that had no effect would fail
        // here before the baselines are compared.
        EXPECT_GT(large.y1 - large.y0, 2 * (small.y1 - small.y0));
        EXPECT_NEAR(large.y1, small.y1, 2);
        EXPECT_GT(large.x0, small.x1);
    }
}

}  // namespace
}  // namespace texttest
