// Text widgets through the rich-text engine: scaling with the canvas, escaping, drawing.
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"

namespace uitest {
namespace {

using engine::ui::Text;
using engine::ui::TextRenderer;

class Texts : public UiFixture {};

TEST_F(Texts, SizesAreCanvasUnitsAndScaleWithTheCanvas) {
    Text t("Anvil");
    t.style.sizePx = 20;
    t.style.minSizePx = 10;
    t.style.maxSizePx = 30;
    auto px = t.PixelStyle(2);
    EXPECT_EQ(px.sizePx, 40);
    EXPECT_EQ(px.minSizePx, 20);
    EXPECT_EQ(px.maxSizePx, 60);

    TextRenderer& r = ui->Text(*renderer);
    Vec2 one = t.PreferredSize(r, 1, 0), two = t.PreferredSize(r, 2, 0);
    ASSERT_GT(one.x, 10);
    // In units the size barely changes (whole-pixel font sizes round a little).
    EXPECT_NEAR(two.x, one.x, one.x * 0.08f);
    EXPECT_NEAR(r.Measure("Anvil", px, 0).x, 2 * one.x, one.x * 0.16f);
}

TEST_F(Texts, TypedMarkupIsShownAsTyped) {
    TextRenderer& r = ui->Text(*renderer);
    engine::text::TextStyle style;
    style.sizePx = 24;
    // "<q>" is no tag, so the engine shows it as typed: the escaped "<b>" must take
    // the same room as such a lookalike, i.e. the zero-width space adds nothing.
    float escaped = r.Measure(engine::ui::EscapeMarkup("x<b>y"), style, 0).x;
    float shownBold = r.Measure("x<b>y", style, 0).x;
    float lookalike = r.Measure("x<q>y", style, 0).x;
    EXPECT_NEAR(escaped, lookalike, 3.0f);
    EXPECT_GT(escaped, shownBold + 10) << "unescaped, the tag would vanish";
    EXPECT_EQ(engine::ui::EscapeMarkup("a<b"), "a<\xE2\x80\x8B" "b");
}

TEST_F(Texts, DrawsInItsRectWithItsColour) {
    GameObject* o = Box("Title", {50, 50, 300, 100});
    auto* t = o->AddComponent<Text>("WWWW");
    t->style.sizePx = 48;
    t->style.color = kGreen;
    t->style.hAlign = engine::text::HAlign::Center;
    t->style.vAlign = engine::text::VAlign::Middle;
    Draw();
    int inside = CountNear(kGreen, {50, 50, 300, 100}, 60);
    EXPECT_GT(inside, 500);
    EXPECT_EQ(CountNear(kGreen, {0, 0, 400, 200}, 60), inside) << "nothing outside its rect";
    EXPECT_EQ(CountNear(kGreen, {50, 50, 60, 100}, 60), 0) << "centred: the left end is empty";

    o->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    Draw();
    EXPECT_EQ(CountNear(kGreen, {0, 0, 400, 200}, 60), 0);
}

TEST_F(Texts, BestFitShrinksALongLabelIntoItsRect) {
    GameObject* o = Box("Label", {100, 80, 200, 40});
    auto* t = o->AddComponent<Text>("A label far too long for its button");
    t->style.sizePx = 40;
    t->style.wrap = false;
    t->style.color = kGreen;
    t->style.clip = false;
    Draw();
    int spill = CountNear(kGreen, {0, 0, 100, 200}, 60) + CountNear(kGreen, {300, 0, 100, 200}, 60);
    EXPECT_GT(spill, 0) << "at 40 it does not fit";
    t->style.bestFit = true;
    t->style.minSizePx = 6;
    Draw();
    EXPECT_EQ(CountNear(kGreen, {0, 0, 100, 200}, 60) + CountNear(kGreen, {300, 0, 100, 200}, 60), 0);
    EXPECT_GT(CountNear(kGreen, {100, 80, 200, 40}, 60), 50);
}

}  // namespace
}  // namespace uitest
