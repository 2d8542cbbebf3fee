// Whether a text fits its rect at the size it is drawn: a line too long for its
// rect, best fit shrinking it until it fits or giving up at its smallest size, the
// canvas scale, and the list of every shown text that does not fit.
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextFitCheck.h"
#include "engine/ui/TextRenderer.h"

namespace uitest {
namespace {

using engine::ui::Text;
using engine::ui::TextRenderer;

class TextFits : public UiFixture {
protected:
    Text* Label(const std::string& name, Rect r, const std::string& text, float size, bool bestFit = false,
                float minSize = 10) {
        auto* t = Box(name, r)->AddComponent<Text>(text);
        t->style.sizePx = size;
        t->style.bestFit = bestFit;
        t->style.minSizePx = minSize;
        t->style.wrap = false;
        return t;
    }
    std::vector<std::string> Unfit() {
        std::vector<std::string> out;
        for (const auto& u : engine::ui::FindUnfitTexts(scene, ui->Text(*renderer))) out.push_back(u.text->Owner().Name());
        return out;
    }
};

TEST_F(TextFits, EachCaseFitsOrNotAtTheSizeDrawn) {
    struct Case {
        const char* what;
        const char* text;
        float size;
        bool bestFit;
        float minSize;
        bool fits;
        float drawnAtMost;  // the size drawn is at most this
    } cases[] = {
        {"short at its size", "OK", 24, false, 10, true, 24},
        {"too long at its size", "Benachrichtigungen", 24, false, 10, false, 24},
        {"best fit shrinks it into the rect", "Benachrichtigungen", 24, true, 8, true, 23},
        {"best fit stops at its smallest size", "Benachrichtigungen Benachrichtigungen", 24, true, 16, false, 16},
        {"too tall for the rect", "Og", 60, false, 10, false, 60},
    };
    TextRenderer& texts = ui->Text(*renderer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* t = Label(c.what, {10, 10, 150, 40}, c.text, c.size, c.bestFit, c.minSize);
        const std::optional<engine::ui::TextFit> fit = t->Fit(texts);
        ASSERT_TRUE(fit.has_value());
        EXPECT_EQ(fit->fits, c.fits);
        EXPECT_LE(fit->sizePx, c.drawnAtMost);
        if (c.bestFit && !c.fits) {
            EXPECT_EQ(fit->sizePx, c.minSize);
        }
        if (!c.fits) {
            EXPECT_TRUE(fit->size.x > 150 || fit->size.y > 40) << "what it needs is more than the rect";
        }
        t->Owner().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(TextFits, TheCanvasScaleCountsAsDrawn) {
    Text* t = Label("Title", {10, 10, 150, 40}, "Anvil Arc", 24);
    EXPECT_TRUE(t->Fit(ui->Text(*renderer))->fits);
    // The same canvas on a screen twice as large: twice the pixels for rect and font alike.
    canvas->SetScreenSize(2 * W, 2 * H);
    const auto doubled = t->Fit(ui->Text(*renderer));
    ASSERT_TRUE(doubled);
    EXPECT_TRUE(doubled->fits);
    EXPECT_EQ(doubled->sizePx, 48);
}

TEST_F(TextFits, TheListHoldsEveryShownTextThatDoesNotFitAndNoOther) {
    Label("Fits", {10, 150, 300, 40}, "Play", 24);
    Label("TooLong", {10, 100, 80, 40}, "Fortschritt speichern", 24);
    Text* hidden = Label("Hidden", {10, 50, 80, 40}, "Fortschritt speichern", 24);
    hidden->Owner().SetActive(false);
    Label("Empty", {10, 10, 10, 10}, "", 24);
    Label("NoRoom", {200, 10, 0, 40}, "Play", 24);
    EXPECT_EQ(Unfit(), (std::vector<std::string>{"TooLong"}));
    const auto listed = engine::ui::FindUnfitTexts(scene, ui->Text(*renderer));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NEAR(listed[0].box.x, 80, 0.01f);
    EXPECT_GT(listed[0].fit.size.x, 80);
    hidden->Owner().SetActive(true);
    EXPECT_EQ(Unfit(), (std::vector<std::string>{"TooLong", "Hidden"})) << "shown again, it counts again";
}

}  // namespace
}  // namespace uitest
