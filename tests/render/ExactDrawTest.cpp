// World sprites that have settled at their exact size are copied onto whole pixels
// as they are.
#include "SpriteLoadFixture.h"

#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

using engine::SpriteCache;

class ExactDrawing : public RenderFixture {};

// Before and after its size has settled a sprite covers the same pixels with the
// same colours: opaque ones (copied unblended), tinted, see-through and faded ones,
// and ones reaching past the screen's edge.
TEST_F(ExactDrawing, ASettledSpriteLooksAsItsBucketDid) {
    WriteSprite("solid", SolidSvg("#ff0000", 20, 10));
    WriteSprite("clear", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
                         "<rect width=\"20\" height=\"10\" fill=\"#0000ff\" fill-opacity=\"0.5\"/></svg>");
    struct Case {
        const char* what;
        const char* sprite;
        Vec2 at;
        Color tint;
        float alpha;
        Color inside;
    };
    const Case cases[] = {{"opaque", "solid", {0, 0}, Color::White(), 1.0f, {255, 0, 0, 255}},
                          {"tinted", "solid", {0, 0}, {128, 255, 255, 255}, 1.0f, {128, 0, 0, 255}},
                          {"see-through", "clear", {0, 0}, Color::White(), 1.0f, {0, 0, 128, 255}},
                          {"faded", "solid", {0, 0}, Color::White(), 0.5f, {128, 0, 0, 255}},
                          {"past the left edge", "solid", {-9.5f, 0}, Color::White(), 1.0f, {255, 0, 0, 255}}};
    renderer->Sprites().SetWorkerCount(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        renderer->Sprites().Clear();
        engine::GameObject* obj = scene.CreateObject("sprite");
        obj->GetTransform().localPosition = c.at;
        auto* s = obj->AddComponent<engine::SpriteRenderer>(c.sprite, Vec2{4.03f, 2.02f});  // 40.3 x 20.2 px
        s->tint = c.tint;
        s->alpha = c.alpha;
        Frame();
        const std::vector<uint32_t> bucket = pixels;
        for (int i = 0; i < SpriteCache::kSettleFrames; ++i) {
            Frame();
            renderer->Present();
        }
        Frame();
        ASSERT_EQ(renderer->Sprites().Stats().textures, 2) << "the bucket and the exact size";
        const int cx = 100 + int(c.at.x * 10), cy = 50;
        if (cx >= 0) ExpectPixel(cx, cy, c.inside, 3);
        ExpectPixel(std::max(1, cx - 18), cy, c.inside, 3);
        int differ = 0;
        for (size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != bucket[i];
        EXPECT_LE(differ, 2 * (40 + 20)) << "at most the rim moves by a pixel";
        ExpectPixel(cx + 25, cy, kBlack);  // nothing past its right side
    }
}

}  // namespace
}  // namespace rendertest
