/*
 * Checks how Camera converts between world units, where y grows upwards, and screen pixels, where
 * y grows downwards. The tests build cameras through Make and compare the conversions with edges
 * worked out by hand, with each other after a round trip, and before and after a change of size or
 * viewport. Degenerate cameras need only give finite results. The last test covers the rectangle
 * overlap function from the same header.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Camera;
using engine::Rect;
using engine::Vec2;

namespace {

// The size is half the visible height in world units; the width follows from the viewport's shape.
Camera Make(int w, int h, float size, Vec2 pos) {
    Camera c;
    c.SetViewport(w, h);
    c.orthographicSize = size;
    c.position = pos;
    return c;
}

TEST(Camera, ScreenCornersAndCentreMapToTheVisibleEdges) {
    struct Case {
        int w, h;
        float size;
        Vec2 pos;
        float halfWidth;
    };
    // The last column is size times width over height: 12 * 1560 / 720 = 26 for the wide screen,
    // about 5.54 for portrait.
    const Case cases[] = {
        {200, 100, 5, {0, 0}, 10},
        {1560, 720, 12, {-30, 4}, 26},  // wide phone screen
        {720, 1560, 12, {3, -2}, 12 * 720.0f / 1560.0f},  // portrait
        {100, 100, 20, {65, 0}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Camera cam = Make(c.w, c.h, c.size, c.pos);
        EXPECT_NEAR(cam.HalfWidth(), c.halfWidth, 1e-4);
        Vec2 centre = cam.WorldToScreen(c.pos);
        EXPECT_NEAR(centre.x, c.w / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, c.h / 2.0f, 1e-3);
        // Top-left pixel corner is the visible top-left: minimum x, maximum y.
        Vec2 tl = cam.ScreenToWorld({0, 0});
        EXPECT_NEAR(tl.x, c.pos.x - c.halfWidth, 1e-3);
        EXPECT_NEAR(tl.y, c.pos.y + c.size, 1e-3);
        Vec2 br = cam.ScreenToWorld({float(c.w), float(c.h)});
        EXPECT_NEAR(br.x, c.pos.x + c.halfWidth, 1e-3);
        EXPECT_NEAR(br.y, c.pos.y - c.size, 1e-3);
        // The rectangle starts at its smallest x and y, which is the bottom-left of the picture,
        // not the top-left as on screen.
        Rect view = cam.VisibleWorldRect();
        EXPECT_NEAR(view.x, c.pos.x - c.halfWidth, 1e-3);
        EXPECT_NEAR(view.y, c.pos.y - c.size, 1e-3);
        EXPECT_NEAR(view.w, 2 * c.halfWidth, 1e-3);
        EXPECT_NEAR(view.h, 2 * c.size, 1e-3);
    }
}

TEST(Camera, WorldUpIsScreenUp) {
    Camera cam = Make(200, 100, 5, {0, 0});
    // 100 pixels show 10 units of height, so one unit is 10 pixels.
    Vec2 a = cam.WorldToScreen({0, 0}), b = cam.WorldToScreen({1, 2});
    EXPECT_FLOAT_EQ(b.x - a.x, 10);   // right is right
    EXPECT_FLOAT_EQ(b.y - a.y, -20);  // up is a smaller screen y
}

TEST(Camera, ConversionsRoundTrip) {
    const Camera cams[] = {Make(200, 100, 5, {0, 0}), Make(1560, 720, 15, {12.5f, -3}), Make(720, 1560, 0.5f, {-65, 40}),
                           Make(1, 1, 100, {0, 0})};
    const Vec2 points[] = {{0, 0}, {-65, -10}, {65, 20}, {0.001f, -0.001f}, {1000, -1000}};
    for (const auto& cam : cams)
        for (Vec2 p : points) {
            Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(p));
            // Float error grows with the size of the coordinates, so the tolerance does too:
            // 0.0001 at the origin, about 0.2 at (1000, -1000).
            float tol = 1e-4f * (1 + std::abs(p.x) + std::abs(p.y));
            EXPECT_NEAR(back.x, p.x, tol);
            EXPECT_NEAR(back.y, p.y, tol);
            // For the 1x1 viewport this point lies below the picture, so the conversions must not
            // clamp to the visible area.
            Vec2 s{float(cam.ViewportWidth()) * 0.3f, 17.25f};
            Vec2 sBack = cam.WorldToScreen(cam.ScreenToWorld(s));
            EXPECT_NEAR(sBack.x, s.x, 1e-2);
            EXPECT_NEAR(sBack.y, s.y, 1e-2);
        }
}

TEST(Camera, ViewportAndSizeChangesRescaleAboutThePosition) {
    Camera cam = Make(1560, 720, 10, {5, 5});
    Vec2 p{8, 7};
    Vec2 before = cam.WorldToScreen(p);
    cam.orthographicSize = 20;  // zoom out: half the pixels per unit
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 18);
    Vec2 after = cam.WorldToScreen(p);
    // 780 and 360 are the screen centre. The point lies 3 right and 2 up of the camera, which is
    // 108 and -72 pixels at 36 pixels per unit, then 54 and -36 at 18.
    EXPECT_NEAR(after.x - 780, (before.x - 780) / 2, 1e-3);
    EXPECT_NEAR(after.y - 360, (before.y - 360) / 2, 1e-3);

    // A wider output shows more width, the same height.
    cam.SetViewport(3120, 720);
    // Height is twice the size, 2 * 20; the width becomes about 173.3 units.
    EXPECT_FLOAT_EQ(cam.VisibleWorldRect().h, 40);
    EXPECT_FLOAT_EQ(cam.VisibleWorldRect().w, 40 * 3120.0f / 720.0f);
}

TEST(Camera, DegenerateViewportOrSizeStaysFinite) {
    Camera a = Make(0, 0, 10, {0, 0});  // minimised window
    Camera b = Make(200, 100, 0, {0, 0});
    Camera c = Make(200, 100, -3, {0, 0});
    // Zero viewport, zero size and negative size are each tried alone; the scale must also stay
    // above 0.
    for (const Camera* cam : {&a, &b, &c}) {
        Vec2 s = cam->WorldToScreen({3, 4});
        Vec2 w = cam->ScreenToWorld({10, 10});
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
        EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
        EXPECT_GT(cam->PixelsPerUnit(), 0);
        EXPECT_TRUE(std::isfinite(cam->PixelsPerUnit()));
    }
}

TEST(Camera, OverlapsCountsTouchingAndRejectsSeparate) {
    Rect a{0, 0, 2, 2};
    EXPECT_TRUE(engine::Overlaps(a, {1, 1, 2, 2}));
    EXPECT_TRUE(engine::Overlaps(a, {2, 0, 1, 1}));   // shares an edge
    EXPECT_TRUE(engine::Overlaps(a, {0.5f, 0.5f, 0.1f, 0.1f}));  // inside
    EXPECT_FALSE(engine::Overlaps(a, {2.1f, 0, 1, 1}));
    // Spans y from -1.5 to -0.5, so it ends half a unit below the first rectangle.
    EXPECT_FALSE(engine::Overlaps(a, {0, -1.5f, 1, 1}));
}

}  // namespace
