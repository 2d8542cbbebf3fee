/*
 * Checks where rects end up by comparing ScreenRect with numbers worked out by hand. Tests hang
 * RectTransforms under the fixture's canvas, set anchors, pivot, offsets or size, and read the
 * result back. No test here runs a frame, so a change to a rect, its parent or the screen size
 * must show in the very next read. The results are in pixels, which equal units until a test
 * changes the screen size or scale. The scale formula is also tested alone, as a static function
 * that needs no canvas.
 */
#include "UiFixture.h"

#include "engine/ui/AspectRatioFitter.h"

#include <cmath>

namespace uitest {
namespace {

using engine::ui::AspectMode;
using engine::ui::AspectRatioFitter;
using engine::ui::Canvas;
using engine::ui::CanvasScaleMode;
using engine::ui::RectTransform;

class RectLayout : public UiFixture {
protected:
    // Without a parent the rect goes directly under the canvas. Anchors, pivot and size start at
    // their defaults, so a test sets those its numbers depend on.
    RectTransform* Make(const std::string& name, GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent ? parent : &canvas->Owner())->AddComponent<RectTransform>();
    }
};

// The canvas is 400 x 200 units at one pixel a unit; rects are {x, y, w, h} from the bottom-left.
TEST_F(RectLayout, AnchorsPivotPositionAndSizePlaceTheRect) {
    // Inputs in the order they are applied: the anchors choose a region of the parent, sizeDelta
    // is added to that region's size, and the pivot point is set at the anchor reference plus the
    // position.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // Top-right case: the anchor is at {400, 200}, the position moves it to {390, 195}, and a
    // pivot of {1, 1} puts the 50 x 20 rect's far corner there, so it starts at {340, 175}.
    // Stretch with margins: the anchors span 400 x 200, the delta leaves 380 x 160, and centring
    // puts it at {10, 20}. A width of -10 becomes 0, not a flipped rect.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {340, 175, 50, 20}},
        {"pivot bottom-left on the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {200, 100, 100, 50}},
        {"pivot right-middle on the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {100, 50}, {100, 75, 100, 50}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
        {"stretch moved", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {15, 20, 380, 160}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 170, 400, 30}},
        {"middle half", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 0, 200, 200}},
        {"stretch larger than the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}, {-10, 0, 420, 200}},
        {"negative size collapses", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-10, 50}, {200, 75, 0, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rects from earlier cases stay under the canvas. Siblings do not affect each other, so
        // nothing is cleaned up here.
        RectTransform* rt = Make(c.what);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        EXPECT_TRUE(RectNear(rt->ScreenRect(), c.expected));
    }
}

// OffsetMin runs from the lower anchor to the lower-left corner, OffsetMax from the upper anchor
// to the upper-right one. With full stretch, -30 and -40 put that corner at {370, 160}, which
// leaves 360 x 140 from {10, 20}.
TEST_F(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* rt = Make("Panel");
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_TRUE(RectNear(rt->ScreenRect(), {10, 20, 360, 140}));
    // The four offsets are packed into a Rect just to compare them in one call; they are not a
    // position and size.
    EXPECT_TRUE(RectNear({rt->OffsetMin().x, rt->OffsetMin().y, rt->OffsetMax().x, rt->OffsetMax().y}, {10, 20, -30, -40}));

    // On a point anchor the offsets are the corners' distances from it.
    RectTransform* p = Make("Point");
    // An off-centre pivot makes the setter change both position and size. Moving the left edge by
    // -20 widens the rect from 40 to 60, and with the pivot at a quarter of the width the position
    // has to shift by -15, not -20, to keep the right edge still.
    p->pivot = {0.25f, 0.75f};
    p->sizeDelta = {40, 40};
    Rect before = p->ScreenRect();
    p->SetOffsetMin({p->OffsetMin().x - 20, p->OffsetMin().y});
    Rect after = p->ScreenRect();
    EXPECT_TRUE(RectNear(after, {before.x - 20, before.y, before.w + 20, before.h}));

    RectTransform* s = Make("Stretched");
    // The margins go left, bottom, right, top: 400 - 5 - 7 = 388 wide and 200 - 6 - 8 = 186 high.
    s->Stretch(5, 6, 7, 8);
    EXPECT_TRUE(RectNear(s->ScreenRect(), {5, 6, 388, 186}));
}

TEST_F(RectLayout, ChildrenFollowTheParentRectAndScale) {
    RectTransform* parent = Make("Parent");
    parent->SetAnchors({0, 0}, {0, 0});
    parent->pivot = {0.5f, 0.5f};
    parent->anchoredPosition = {200, 100};
    parent->sizeDelta = {200, 100};
    RectTransform* child = Make("Child", &parent->Owner());
    // The parent covers {100, 50, 200, 100}, so an inset of 10 on each side gives {110, 60, 180,
    // 80}.
    child->Stretch(10, 10, 10, 10);
    EXPECT_TRUE(RectNear(child->ScreenRect(), {110, 60, 180, 80}));

    // Scale about the parent's pivot (the panel pop): children shrink with it.
    parent->Owner().GetTransform().localScale = {0.5f, 0.5f};
    EXPECT_TRUE(RectNear(parent->ScreenRect(), {150, 75, 100, 50}));
    // Each distance from the pivot at {200, 100} is halved: the child's left edge goes from 90
    // away to 45, which is x 155. Its margin shrinks as well, from 10 to 5 pixels.
    EXPECT_TRUE(RectNear(child->ScreenRect(), {155, 80, 90, 40}));

    // A plain object in between passes the rect through.
    GameObject* group = scene.CreateObject("Group", &parent->Owner());
    RectTransform* grandchild = Make("Grandchild", group);
    grandchild->Stretch();
    // The group has no RectTransform, so the grandchild measures against the nearest one above,
    // and gets that parent's scale too.
    EXPECT_TRUE(RectNear(grandchild->ScreenRect(), parent->ScreenRect()));
}

TEST_F(RectLayout, AnchorChangeAtRunTimeRelaysOutTheSubtreeAtOnce) {
    // What a safe-area fitter does: move the anchors of a full-screen rect inwards.
    RectTransform* safe = Make("SafeArea");
    safe->Stretch();
    RectTransform* bar = Make("TopBar", &safe->Owner());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {0, 20};
    EXPECT_TRUE(RectNear(bar->ScreenRect(), {0, 180, 400, 20}));

    // The bar has already been read once and is not touched again. Its new place, 20 below the
    // safe area's top at 180, shows that changing a parent also refreshes rects already worked out
    // below it.
    safe->SetAnchors({0.05f, 0}, {0.95f, 0.9f});
    EXPECT_TRUE(RectNear(safe->ScreenRect(), {20, 0, 360, 180}));
    EXPECT_TRUE(RectNear(bar->ScreenRect(), {20, 160, 360, 20}));
}

// One rect stretches and one keeps its size in a corner, so together they tell growth in units
// from growth in scale.
TEST_F(RectLayout, ResizeRelaysOutEveryCanvasChild) {
    RectTransform* panel = Make("Panel");
    panel->Stretch(10, 10, 10, 10);
    RectTransform* corner = Make("Corner");
    corner->SetAnchors({1, 0}, {1, 0});
    corner->pivot = {1, 0};
    corner->sizeDelta = {40, 20};
    int resized = 0;
    canvas->OnScreenResized.Add([&](int, int) { ++resized; });

    // Constant pixel size: the canvas grows in units, stretched rects grow with it.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    ui->SetScreenSize(600, 300);
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(RectNear(panel->ScreenRect(), {10, 10, 580, 280}));
    EXPECT_TRUE(RectNear(corner->ScreenRect(), {560, 0, 40, 20}));

    // Scaling with the screen: the same layout in units, twice the pixels.
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // Twice the 400 x 200 reference both ways, so the scale is 2 whatever the match weight. The
    // panel's 380 x 180 units become 760 x 360 pixels, and the corner's 40 x 20 become 80 x 40.
    ui->SetScreenSize(800, 400);
    EXPECT_EQ(resized, 2);
    EXPECT_TRUE(RectNear(panel->ScreenRect(), {20, 20, 760, 360}));
    EXPECT_TRUE(RectNear(corner->ScreenRect(), {720, 0, 80, 40}));

    ui->SetScreenSize(800, 400);
    EXPECT_EQ(resized, 2) << "the same size again is no resize";
}

// The width and height ratios are blended by their logarithms, so an even match gives the
// geometric mean. Ratios of 1 and 2 give the square root of 2, not 1.5, and twice as wide with
// half as tall cancels to exactly 1, where a plain average would give 1.25.
TEST(CanvasScale, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        CanvasScaleMode mode;
        float match, factor;
        int w, h;
        float expected;
    };
    const Vec2 ref{1560, 720};
    // The factor multiplies the blended scale. In constant pixel size it is the whole answer, and
    // the odd 3000 x 100 screen shows that the size is ignored there.
    const Case cases[] = {
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1, 1560, 720, 1.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1, 3120, 1440, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1, 3120, 1440, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1, 1560, 1440, 1.0f},        // match width
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1, 1560, 1440, 2.0f},        // match height
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1, 1560, 1440, std::sqrt(2.0f)},
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1, 3120, 360, 1.0f},         // twice as wide, half as tall
        {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1, 1024, 768, std::sqrt((1024.f / 1560) * (768.f / 720))},
        {CanvasScaleMode::ScaleWithScreenSize, 2.0f, 1, 1560, 1440, 2.0f},        // match clamps to 1
        {CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.5f, 1560, 720, 1.5f},
        {CanvasScaleMode::ConstantPixelSize, 0.5f, 1.5f, 3000, 100, 1.5f},
        {CanvasScaleMode::ConstantPixelSize, 0.5f, 0.0f, 3000, 100, 1.0f},        // a bad factor counts as 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor(c.mode, ref, c.match, c.factor, c.w, c.h), c.expected, 1e-4f)
            << c.w << "x" << c.h << " match " << c.match;
}

// With match at 1 the scale is the height over 720, so the canvas stays 720 units high and only
// its width varies. For 2048 x 1536 the scale is 2.133, which leaves 960 units across.
TEST_F(RectLayout, MatchingHeightKeepsTheUnitHeightOnAnyPhoneShape) {
    canvas->referenceResolution = {1560, 720};
    canvas->matchWidthOrHeight = 1;
    struct Case {
        int w, h;
        Vec2 units;
    };
    const Case cases[] = {{2340, 1080, {1560, 720}}, {2048, 1536, {960, 720}}, {1280, 720, {1280, 720}}};
    for (const auto& c : cases) {
        ui->SetScreenSize(c.w, c.h);
        EXPECT_NEAR(canvas->SizeInUnits().x, c.units.x, 0.05f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->SizeInUnits().y, c.units.y, 0.05f) << c.w << "x" << c.h;
        // A full-screen rect always covers the whole output.
        RectTransform* full = Make("Full");
        full->Stretch();
        // The tolerance is wider because the rect is worked out in units and multiplied back by a
        // scale such as 2.133, at sizes of up to 2340 pixels.
        EXPECT_TRUE(RectNear(full->ScreenRect(), {0, 0, float(c.w), float(c.h)}, 0.1f));
        full->Owner().Destroy();
        scene.FlushDestroyed();
    }
}

// The ratio is width over height. Each mode replaces the size it controls, which is why the cases
// pass a stray 10 there: if it survived, the expected rect would not match.
TEST_F(RectLayout, AspectRatioFitterModes) {
    struct Case {
        const char* what;
        AspectMode mode;
        float ratio;
        Vec2 anchorMin, anchorMax, size;
        Rect expected;
    };
    // In the 400 x 200 parent a ratio of 1 fits as 200 x 200, limited by the height, and envelops
    // as 400 x 400, which sticks out 100 above and below. A width of 400 at ratio 4 gives a height
    // of 100.
    const Case cases[] = {
        {"width controls height", AspectMode::WidthControlsHeight, 4, {0, 0.5f}, {1, 0.5f}, {0, 10}, {0, 50, 400, 100}},
        {"height controls width", AspectMode::HeightControlsWidth, 0.5f, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 100}, {175, 50, 50, 100}},
        {"fit in a wide parent", AspectMode::FitInParent, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {100, 0, 200, 200}},
        {"fit a wide rect", AspectMode::FitInParent, 4, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 50, 400, 100}},
        {"envelope", AspectMode::EnvelopeParent, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, -100, 400, 400}},
        {"none leaves the rect", AspectMode::None, 3, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {195, 95, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = Make(c.what);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->sizeDelta = c.size;
        rt->Owner().AddComponent<AspectRatioFitter>(c.mode, c.ratio);
        EXPECT_TRUE(RectNear(rt->ScreenRect(), c.expected));
    }
    // It follows the parent when the screen changes.
    RectTransform* fit = Make("Fit");
    fit->Owner().AddComponent<AspectRatioFitter>(AspectMode::FitInParent, 1.0f);
    // One pixel per unit keeps the numbers plain: on 400 x 300 the largest square is 300, centred
    // with 50 on either side.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    ui->SetScreenSize(400, 300);
    EXPECT_TRUE(RectNear(fit->ScreenRect(), {50, 0, 300, 300}));
}

// A canvas under another object takes its area from its own RectTransform instead of filling the
// screen. The holder is {100, 50, 200, 100}, and the inset of 10 gives the expected rect; a canvas
// sized as a root would give the child 400 x 200.
TEST_F(RectLayout, NestedCanvasLaysOutLikeAChild) {
    RectTransform* holder = Make("Holder");
    holder->Stretch(100, 50, 100, 50);
    GameObject* inner = scene.CreateObject("Inner", &holder->Owner());
    inner->AddComponent<RectTransform>()->Stretch(10, 10, 10, 10);
    inner->AddComponent<Canvas>();
    RectTransform* child = Make("Child", inner);
    child->Stretch();
    EXPECT_TRUE(RectNear(child->ScreenRect(), {110, 60, 180, 80}));
}

}  // namespace
}  // namespace uitest
