// What the canvas puts on the screen: order, masks, fades, fills and nine-slices.
#include "UiFixture.h"

#include "engine/log/Log.h"
#include "engine/render/SliceCache.h"
#include "engine/render/SpriteCache.h"

#include <cmath>

namespace uitest {
namespace {

using engine::ui::CanvasGroup;
using engine::ui::FillMethod;
using engine::ui::FillOrigin;
using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::RectMask;

class CanvasDrawing : public UiFixture {};

TEST_F(CanvasDrawing, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
    Image* back = Panel("Back", {0, 0, 400, 200}, kRed);
    Panel("Child", {100, 50, 200, 100}, kGreen, &back->Owner());
    Panel("Sibling", {250, 0, 150, 200}, kBlue);
    Draw();
    EXPECT_TRUE(Near(Pixel(20, 20), kRed)) << Str(Pixel(20, 20));
    EXPECT_TRUE(Near(Pixel(150, 100), kGreen)) << Str(Pixel(150, 100));
    EXPECT_TRUE(Near(Pixel(275, 100), kBlue)) << "the later sibling covers the earlier one's child";
}

TEST_F(CanvasDrawing, InactiveObjectsAndFadedGroupsDrawNothing) {
    Image* a = Panel("A", {0, 0, 200, 200}, kRed);
    Image* b = Panel("B", {200, 0, 200, 200}, kGreen);
    a->Owner().SetActive(false);
    b->Owner().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 100), kBlack));
    EXPECT_TRUE(Near(Pixel(300, 100), {0, 128, 0, 255}, 3)) << Str(Pixel(300, 100));
    b->Owner().GetComponent<CanvasGroup>()->alpha = 0;
    Draw();
    EXPECT_TRUE(Near(Pixel(300, 100), kBlack));
}

TEST_F(CanvasDrawing, MasksClipTheirChildren) {
    GameObject* view = Box("View", {100, 50, 200, 100});
    view->AddComponent<RectMask>();
    Panel("Row", {-100, -50, 400, 200}, kGreen, view);  // far larger than the view
    GameObject* inner = Box("Inner", {0, 0, 100, 100}, view);
    inner->AddComponent<RectMask>();
    Panel("Deep", {50, 0, 200, 100}, kBlue, inner);  // past both masks on the right
    Draw();
    EXPECT_EQ(CountNear(kGreen, {0, 0, 400, 200}) + CountNear(kBlue, {0, 0, 400, 200}), 200 * 100);
    EXPECT_TRUE(Near(Pixel(170, 100), kBlue));
    EXPECT_TRUE(Near(Pixel(220, 100), kGreen)) << "the inner mask stops the blue at x 200";
    EXPECT_TRUE(Near(Pixel(50, 100), kBlack));
    EXPECT_TRUE(Near(Pixel(350, 100), kBlack));
}

// Plain images (no sprite): the share of the rect painted matches the fill amount.
TEST_F(CanvasDrawing, StraightFillsPaintTheirShareFromTheOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        Vec2 filledProbe, emptyProbe;  // inside {100, 0, 200, 200}
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, {110, 100}, {290, 100}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.3f, {290, 100}, {110, 100}},
        {FillMethod::Horizontal, FillOrigin::Left, 0.75f, {240, 100}, {290, 100}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.25f, {200, 10}, {200, 190}},
        {FillMethod::Vertical, FillOrigin::Top, 0.6f, {200, 190}, {200, 10}},
    };
    Image* img = Panel("Bar", {100, 0, 200, 200}, kRed);
    img->type = ImageType::Filled;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.method)) + " origin " + std::to_string(int(c.origin)) + " amount " +
                     std::to_string(c.amount));
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        Draw();
        EXPECT_NEAR(CountNear(kRed, {100, 0, 200, 200}) / 40000.0, c.amount, 0.01);
        EXPECT_TRUE(Near(Pixel(int(c.filledProbe.x), int(c.filledProbe.y)), kRed));
        EXPECT_TRUE(Near(Pixel(int(c.emptyProbe.x), int(c.emptyProbe.y)), kBlack));
    }
    for (float a : {0.0f, -1.0f}) {
        img->fillAmount = a;
        Draw();
        EXPECT_EQ(CountNear(kRed, {0, 0, 400, 200}), 0) << a;
    }
    img->fillAmount = 2;  // clamps to full
    Draw();
    EXPECT_EQ(CountNear(kRed, {100, 0, 200, 200}), 40000);
}

TEST_F(CanvasDrawing, RadialFillPaintsItsShareOfATurn) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 filledDir, emptyDir;  // probes from the centre, in units of the half size
    };
    // From the bottom clockwise (y up): down, then left, then up.
    const Case cases[] = {
        {FillOrigin::Bottom, true, 0.25f, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {FillOrigin::Bottom, false, 0.25f, {0.5f, -0.5f}, {-0.5f, -0.5f}},
        {FillOrigin::Top, true, 0.5f, {0.6f, 0.0f}, {-0.6f, 0.0f}},
        {FillOrigin::Right, false, 0.75f, {-0.3f, -0.6f}, {0.5f, -0.5f}},
        {FillOrigin::Left, true, 0.125f, {-0.8f, 0.3f}, {-0.8f, -0.3f}},
        {FillOrigin::Top, true, 0.875f, {-0.8f, 0.5f}, {-0.3f, 0.8f}},
    };
    Image* img = Panel("Cooldown", {100, 0, 200, 200}, kRed);
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    for (const auto& c : cases) {
        SCOPED_TRACE("origin " + std::to_string(int(c.origin)) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount));
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        Draw();
        EXPECT_NEAR(CountNear(kRed, {100, 0, 200, 200}) / 40000.0, c.amount, 0.015);
        Vec2 f{200 + c.filledDir.x * 100, 100 + c.filledDir.y * 100}, e{200 + c.emptyDir.x * 100, 100 + c.emptyDir.y * 100};
        EXPECT_TRUE(Near(Pixel(int(f.x), int(f.y)), kRed)) << "filled probe " << Str(Pixel(int(f.x), int(f.y)));
        EXPECT_TRUE(Near(Pixel(int(e.x), int(e.y)), kBlack)) << "empty probe " << Str(Pixel(int(e.x), int(e.y)));
    }
}

TEST_F(CanvasDrawing, FillsCutTheSpriteRatherThanSquashIt) {
    // Left half red, right half blue: a horizontal fill of 0.5 shows only the red.
    WriteSprite("halves", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">"
                          "<rect x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#ff0000\"/>"
                          "<rect x=\"10\" y=\"0\" width=\"10\" height=\"20\" fill=\"#0000ff\"/></svg>");
    Image* img = Panel("Bar", {100, 0, 200, 200}, kWhite);
    img->sprite = "halves";
    img->type = ImageType::Filled;
    img->fillAmount = 0.5f;
    Draw();
    EXPECT_NEAR(CountNear(kRed, {100, 0, 200, 200}, 40) / 20000.0, 1.0, 0.03);
    EXPECT_EQ(CountNear(kBlue, {100, 0, 200, 200}, 40), 0);

    // A radial fill of a sprite cuts the same picture: from the top clockwise, a
    // half turn is the right half (blue).
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = FillOrigin::Top;
    Draw();
    EXPECT_NEAR(CountNear(kBlue, {100, 0, 200, 200}, 40) / 20000.0, 1.0, 0.03);
    EXPECT_LT(CountNear(kRed, {100, 0, 200, 200}, 40), 400);
}

TEST_F(CanvasDrawing, TintAndAlphaMultiplyTheSprite) {
    WriteSprite("white", SolidSvg("#ffffff"));
    Image* img = Panel("Icon", {100, 50, 200, 100}, {255, 0, 0, 255});
    img->sprite = "white";
    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), kRed)) << Str(Pixel(200, 100));
    img->color = {0, 255, 0, 128};
    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), {0, 128, 0, 255}, 4)) << Str(Pixel(200, 100));
}

TEST_F(CanvasDrawing, PreserveAspectFitsTheSpriteInTheRect) {
    WriteSprite("wide", SolidSvg("#00ff00", 40, 20));
    Image* img = Panel("Logo", {100, 0, 200, 200}, kWhite);
    img->sprite = "wide";
    img->preserveAspect = true;
    Draw();
    // 2 : 1 inside 200 x 200: 200 x 100, centred.
    EXPECT_NEAR(CountNear(kGreen, {100, 0, 200, 200}) / 20000.0, 1.0, 0.03);
    EXPECT_TRUE(Near(Pixel(200, 100), kGreen));
    EXPECT_TRUE(Near(Pixel(200, 30), kBlack));
    EXPECT_TRUE(Near(Pixel(200, 170), kBlack));
}

TEST_F(CanvasDrawing, SlicedSpriteKeepsItsCornersAtAnySize) {
    // 30 x 30: an 8-unit red frame round a blue middle, sliced 10 units in, so the
    // stretched pieces are plain blue (as slice lines in real art sit in flat colour).
    WriteSprite("frame", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"30\" viewBox=\"0 0 30 30\">"
                         "<rect x=\"0\" y=\"0\" width=\"30\" height=\"30\" fill=\"#ff0000\"/>"
                         "<rect x=\"8\" y=\"8\" width=\"14\" height=\"14\" fill=\"#0000ff\"/></svg>");
    Image* img = Panel("Panel", {50, 20, 300, 160}, kWhite);
    img->sprite = "frame";
    img->type = ImageType::Sliced;
    img->border = {10, 10, 10, 10};
    Draw();
    // The frame stays 8 px wide on every side; the middle stretches.
    struct Probe {
        int x, y;
        Color c;
    };
    const Probe probes[] = {{54, 100, kRed},  {62, 100, kBlue}, {345, 100, kRed}, {338, 100, kBlue},
                            {200, 175, kRed}, {200, 168, kBlue}, {200, 24, kRed}, {200, 32, kBlue}};
    for (const auto& p : probes)
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.c, 40)) << p.x << "," << p.y << " is " << Str(Pixel(p.x, p.y));
    EXPECT_NEAR(CountNear(kBlue, {50, 20, 300, 160}, 60) / (284.0 * 144.0), 1.0, 0.04);

    // Twice the pixels per unit: a 16 px frame.
    img->pixelsPerUnitMultiplier = 2;
    Draw();
    EXPECT_TRUE(Near(Pixel(62, 100), kRed, 40)) << Str(Pixel(62, 100));
    EXPECT_TRUE(Near(Pixel(70, 100), kBlue, 40)) << Str(Pixel(70, 100));

    // Smaller than its corners: the borders shrink to fit and the middle is gone.
    img->pixelsPerUnitMultiplier = 1;
    img->GetRect().sizeDelta = {12, 12};
    Draw();
    EXPECT_GT(CountNear(kRed, {50, 20, 12, 12}, 60), 100);
    EXPECT_EQ(CountNear(kRed, {0, 0, 400, 200}, 60) + CountNear(kBlue, {0, 0, 400, 200}, 60),
              CountNear(kRed, {50, 20, 12, 12}, 60) + CountNear(kBlue, {50, 20, 12, 12}, 60));
}

// Opaque art is copied without blending (far cheaper on the software renderer) and
// art reaching past the screen is cut to it first: neither may change a pixel
// beyond the stretch of less than a texel. The reference is SDL blending the whole
// texture into the same rect (on the software renderer, through a scratch surface).
TEST_F(CanvasDrawing, OpaqueAndOverhangingSpritesLookAsWhenBlendedWhole) {
    const std::string gradient =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"16\" viewBox=\"0 0 32 16\">"
        "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"100%\">"
        "<stop offset=\"0%\" stop-color=\"#ff2040\"/><stop offset=\"100%\" stop-color=\"#20a0ff\"/></linearGradient></defs>"
        "<rect x=\"0\" y=\"0\" width=\"32\" height=\"16\" fill=\"url(#g)\"/>"
        "<circle cx=\"16\" cy=\"8\" r=\"5\" fill=\"#ffffff\"/></svg>";
    WriteSprite("opaque", gradient);
    WriteSprite("disc", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">"
                        "<circle cx=\"10\" cy=\"10\" r=\"10\" fill=\"#ffd040\"/></svg>");
    const Color background{30, 90, 40, 255};
    struct Case {
        const char* what;
        const char* sprite;
        Rect rect;
        int tolerance;
    };
    const Case cases[] = {
        {"stretched, on screen", "opaque", {40, 30, 250, 130}, 0},
        {"clear corners still blend", "disc", {40, 10, 180, 180}, 0},
        {"a pixel wider than the screen on each side", "opaque", {-1.4f, 0, 402.8f, 200}, 6},
        {"hanging off the top right", "opaque", {200, 120, 300, 150}, 6},
    };
    for (const auto& c : cases) {
        scene.Clear();
        canvas = engine::ui::CreateCanvas(scene, "Canvas", W, H, {float(W), float(H)});
        Panel("Art", c.rect, kWhite)->sprite = c.sprite;
        Draw(background);
        const std::vector<uint32_t> painted = pixels;

        SDL_Texture* tex = renderer->Sprites().Get(c.sprite, c.rect.w, c.rect.h);
        ASSERT_NE(tex, nullptr);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        renderer->Clear(background);
        SDL_FRect dst{c.rect.x, float(H) - c.rect.y - c.rect.h, c.rect.w, c.rect.h};
        SDL_RenderCopyF(renderer->Native(), tex, nullptr, &dst);
        ASSERT_EQ(SDL_RenderReadPixels(renderer->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), W * 4), 0);
        // Each painted pixel against the reference there or, where the cut moved
        // the mapping, a pixel away.
        auto distance = [](uint32_t a, uint32_t b) {
            int d = 0;
            for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
            return d;
        };
        const int reach = c.tolerance > 0 ? 1 : 0;
        int differing = 0, worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int best = 255;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        int rx = std::clamp(x + dx, 0, W - 1), ry = std::clamp(y + dy, 0, H - 1);
                        best = std::min(best, distance(painted[size_t(y) * W + x], pixels[size_t(ry) * W + rx]));
                    }
                worst = std::max(worst, best);
                if (best > c.tolerance) ++differing;
            }
        if (c.tolerance == 0) {
            EXPECT_EQ(differing, 0) << c.what << ": worst channel difference " << worst;
        } else {
            // The circle's anti-aliased rim shifts by a fraction of a pixel; a wrong
            // cut would move the whole circle (white against the gradient: 150+).
            EXPECT_LT(differing, W * H / 100) << c.what;
            EXPECT_LE(worst, 48) << c.what;
        }
        pixels = painted;
        if (c.rect.x + c.rect.w > W) {
            EXPECT_FALSE(Near(Pixel(W - 1, H - 1), background)) << c.what << ": the top right corner is covered";
        }
    }
}

// A cover-fitted backdrop a fraction wider than the screen, drawn until its size
// has settled and it is copied pixel for pixel: still no bare column or row.
TEST_F(CanvasDrawing, ASettledBackdropCoversTheWholeScreen) {
    WriteSprite("sky", SolidSvg("#3080ff", 2006, 1000));
    renderer->Sprites().SetWorkerCount(0);
    Panel("Backdrop", {-1.2f, -0.3f, 402.4f, 200.6f}, kWhite)->sprite = "sky";
    const Color background{200, 30, 30, 255};
    for (int frame = 0; frame < engine::SpriteCache::kSettleFrames + 2; ++frame) {
        Draw(background);
        ASSERT_EQ(CountNear(background, {0, 0, float(W), float(H)}, 40), 0) << "frame " << frame;
    }
    SDL_Texture* settled = renderer->Sprites().GetSettled("sky", 402.4f, 200.6f);
    int tw = 0;
    SDL_QueryTexture(settled, nullptr, nullptr, &tw, nullptr);
    EXPECT_EQ(tw, 403) << "the last frames drew the settled texture";
}

// A sliced panel that keeps its size is drawn from one texture composed at that size
// once it has settled: the same pixels as its nine stretched pieces, blended over
// what lies under it, tinted, faded or reaching past the screen; moving it keeps
// the texture, and one whose size keeps changing is never composed.
TEST_F(CanvasDrawing, ASettledSlicedPanelLooksAsItsPiecesDid) {
    // Round translucent corners over a gradient middle: blending and stretching both show.
    WriteSprite("card", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
                        "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                        "<stop offset=\"0\" stop-color=\"#20c040\"/><stop offset=\"1\" stop-color=\"#f0e020\"/>"
                        "</linearGradient></defs>"
                        "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" rx=\"12\" fill=\"url(#g)\" "
                        "stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"3\"/></svg>");
    WriteSprite("stripes", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">"
                           "<rect width=\"20\" height=\"20\" fill=\"#3040a0\"/>"
                           "<rect width=\"10\" height=\"20\" fill=\"#a03040\"/></svg>");
    renderer->Sprites().SetWorkerCount(0);
    Panel("Under", {0, 0, 400, 200}, kWhite)->sprite = "stripes";
    Image* card = Panel("Card", {37.3f, 21.6f, 281.4f, 143.2f}, kWhite);
    card->sprite = "card";
    card->type = ImageType::Sliced;
    card->border = {14, 14, 14, 14};
    auto frame = [&] {
        Draw();
        renderer->Present();
    };
    struct Case {
        const char* what;
        Color tint;
        Vec2 at;
    };
    const Case cases[] = {
        {"plain", kWhite, {37.3f, 21.6f}},
        {"tinted and faded", {255, 160, 120, 170}, {37.3f, 21.6f}},
        {"reaching past the right edge", kWhite, {211.0f, 30.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->Slices().Clear();
        card->color = c.tint;
        card->GetRect().anchoredPosition = c.at;
        frame();
        const std::vector<uint32_t> pieces = pixels;
        for (int i = 0; i < engine::SliceCache::kSettleFrames; ++i) frame();
        ASSERT_EQ(renderer->Slices().Composed(), 1);
        EXPECT_EQ(pixels, pieces);
    }

    // Moved by whole pixels: the same texture; resized every frame: none.
    card->GetRect().anchoredPosition = {80.3f, 40.6f};
    frame();
    EXPECT_EQ(renderer->Slices().Composed(), 1);
    renderer->Slices().Clear();
    for (int i = 0; i < 2 * engine::SliceCache::kSettleFrames; ++i) {
        card->GetRect().sizeDelta = {200.0f + float(i % 2) * 3.0f, 120.0f};
        frame();
    }
    EXPECT_EQ(renderer->Slices().Composed(), 0);
}

TEST_F(CanvasDrawing, MissingSpriteDrawsThePlaceholderAndLogsOnce) {
    engine::LogCapture log;
    Image* img = Panel("Broken", {100, 50, 200, 100}, kWhite);
    img->sprite = "no_such_sprite";
    Draw();
    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), engine::Renderer::kPlaceholder));
    EXPECT_EQ(log.Count("no_such_sprite"), 1);
}

TEST_F(CanvasDrawing, CanvasScaleAppliesToDrawing) {
    canvas->referenceResolution = {200, 100};  // half the output: everything twice as large
    Panel("Square", {10, 10, 20, 20}, kGreen);
    Draw();
    EXPECT_EQ(CountNear(kGreen, {0, 0, 400, 200}), 40 * 40);
    EXPECT_TRUE(Near(Pixel(21, 21), kGreen));
    EXPECT_TRUE(Near(Pixel(58, 58), kGreen));
    EXPECT_TRUE(Near(Pixel(61, 61), kBlack));
}

}  // namespace
}  // namespace uitest
