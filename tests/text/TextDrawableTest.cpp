/*
 * Draws text components in a scene through a camera and judges them by the pixels read back. Each
 * test on the WorldText fixture adds one text with AddText, renders with Frame, then looks at the
 * ink box, the bounds or the renderer's counters. The bounds exist only once a frame has measured
 * the text, so the order of these calls matters. The last test needs no renderer: it compares the
 * default icon names with the files in the source tree.
 */
#include "TextFixture.h"

#include "engine/scene/Scene.h"
#include "engine/text/Icons.h"
#include "engine/text/TextDrawable.h"

namespace texttest {
namespace {

class WorldText : public TextFixture {
protected:
    // The base SetUp has to run first, because it creates the renderer that FitCamera works with.
    void SetUp() override {
        TextFixture::SetUp();
        camera.orthographicSize = 8;  // 10 px a unit on the 160 px high target
        renderer->FitCamera(camera);
    }
    TextDrawable* AddText(const std::string& text, Vec2 pos) {
        engine::GameObject* obj = scene.CreateObject("label");
        obj->GetTransform().localPosition = pos;
        return obj->AddComponent<TextDrawable>(text);
    }
    void Frame() {
        Clear();
        renderer->DrawScene(scene, camera);
        ReadBack();
    }
    engine::Scene scene;
    engine::Camera camera;
};

TEST_F(WorldText, DrawsCentredOnTheObject) {
    TextDrawable* t = AddText("<color=red>-25", {0, 0});
    t->style.sizePx = 30;
    Frame();
    Ink ink = InkWhere(Like({255, 0, 0, 255}));
    ASSERT_TRUE(ink.Any());
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0f, kW / 2.0f, 4);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0f, kH / 2.0f, 8);

    t->Owner().GetTransform().localPosition = {10, 0};  // 100 px to the right
    Frame();
    Ink moved = InkWhere(Like({255, 0, 0, 255}));
    EXPECT_NEAR(moved.x0 - ink.x0, 100, 2);
}

TEST_F(WorldText, WorldSizeZoomsWithTheCamera) {
    TextDrawable* t = AddText("123", {0, 0});
    t->worldSize = 2;  // 20 px at 10 px a unit
    Frame();
    Ink near = InkWhere(NotBlack);
    camera.orthographicSize = 4;  // twice the zoom
    Frame();
    Ink zoomed = InkWhere(NotBlack);
    ASSERT_TRUE(near.Any());
    // Half the orthographic size gives 20 px a unit, so the text goes from 20 px to 40 px and its
    // ink height doubles.
    EXPECT_NEAR(zoomed.y1 - zoomed.y0, 2 * (near.y1 - near.y0), 3);
}

TEST_F(WorldText, PivotAndBoundsFollowTheDrawnText) {
    TextDrawable* t = AddText("Boss", {0, 0});
    t->pivot = {0, 0};  // bottom-left on the object
    t->style.sizePx = 20;
    EXPECT_FALSE(t->WorldBounds().has_value());  // not measured yet: always drawn
    Frame();
    Ink ink = InkWhere(NotBlack);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.x0, kW / 2);
    // Pixel rows count downwards, so text above the object has its last ink row near or above the
    // middle row.
    EXPECT_LE(ink.y1, kH / 2 + 1);
    auto bounds = t->WorldBounds();
    ASSERT_TRUE(bounds.has_value());
    EXPECT_FLOAT_EQ(bounds->x, 0);
    EXPECT_FLOAT_EQ(bounds->y, 0);
    // Bounds are in world units and Measure gives pixels, hence the factor 10.
    EXPECT_NEAR(bounds->w * 10, texts->Measure("Boss", t->style).x, 0.5f);

    // Far outside the view it is culled, not drawn.
    t->Owner().GetTransform().localPosition = {500, 0};
    Frame();
    // The bounds measured by the earlier Frame are what make culling possible here.
    EXPECT_EQ(renderer->LastFrame().culled, 1);
}

TEST_F(WorldText, WithoutATextSystemNothingIsDrawn) {
    TextDrawable* t = AddText("lost", {0, 0});
    // The drawable and renderer outlive the text system here; TearDown's second reset does
    // nothing.
    texts.reset();
    Frame();
    EXPECT_FALSE(InkWhere(NotBlack).Any());
    EXPECT_EQ(TextSystem::For(*renderer), nullptr);
    (void)t;
}

TEST(IconNames, TheArtistsListNamesExistingFiles) {
    auto names = DefaultIconNames();
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names.front(), "gold");
    EXPECT_EQ(names.back(), "color_box");
    for (const auto& n : names)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "sprites" /
                                                     "icons" / (n + ".svg")))
            << n;
}

}  // namespace
}  // namespace texttest
