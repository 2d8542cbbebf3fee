// The localized sample screen drawn headless in three scripts (Latin, Japanese,
// Devanagari): every label draws ink inside its own rect, nothing is drawn outside
// the text rects, the inline jewel icon of the buy button is drawn where the layout
// puts it, and no label asks its font for a character it lacks.
#include "L10nFixture.h"

#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/Icons.h"
#include "game/ui/samples/LocalizedSampleScreen.h"
#include "game/ui/samples/UiSampleScene.h"
#include "game/ui/settings/LanguageSelectPanel.h"

#include <algorithm>

namespace l10n {
namespace {

using engine::Rect;
using engine::ui::Text;

struct Pixels {
    std::vector<uint32_t> data;
    int w = 0, h = 0;
    engine::Color At(int x, int y) const {
        uint32_t p = data[size_t(y) * size_t(w) + size_t(x)];
        return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255};
    }
    bool Differs(const Pixels& o, int x, int y) const {
        engine::Color a = At(x, y), b = o.At(x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }
};

// A widget's rect in screenshot pixels (top-left origin), grown by `margin`.
Rect TopLeftRect(const Text& text, int screenH, float margin) {
    Rect r = text.GetRect().ScreenRect();
    return {r.x - margin, float(screenH) - (r.y + r.h) - margin, r.w + 2 * margin, r.h + 2 * margin};
}

bool Inside(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

class SampleRender : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        ASSERT_NE(world.renderer, nullptr);
        ASSERT_NE(world.scenes, nullptr);
        world.lm->LoadLanguage(GetParam());
        sample = UiSampleScene::Build(*world.canvas, world.context);
        ASSERT_NE(sample.Screen, nullptr);
        ASSERT_NE(sample.Panel, nullptr);
        for (int i = 0; i < 30; ++i) world.Frame();  // the panel's opening pop has ended
        sample.Screen->Owner().GetComponentsInChildren(texts);
    }
    Pixels Draw() { return {world.Draw(), L10nWorld::W, L10nWorld::H}; }
    // The same frame with every text emptied: what the texts add is the difference.
    Pixels DrawWithoutTexts() {
        std::vector<std::string> kept;
        for (Text* t : texts) kept.push_back(std::exchange(t->text, std::string()));
        Pixels p = Draw();
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->text = kept[i];
        return p;
    }

    L10nWorld world;
    UiSampleScene sample;
    std::vector<Text*> texts;
};

TEST_P(SampleRender, EveryLabelDrawsInsideItsRectAndNothingOverflows) {
    const Pixels with = Draw();
    const Pixels without = DrawWithoutTexts();
    const int H = L10nWorld::H, W = L10nWorld::W;
    // Ink of each labelled text inside its rect.
    for (const auto& [name, label] : sample.Screen->Labels()) {
        ASSERT_NE(label, nullptr) << name;
        ASSERT_FALSE(label->text.empty()) << name;
        const Rect r = TopLeftRect(*label, H, 0);
        int ink = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(H, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(W, int(r.x + r.w)); ++x) ink += with.Differs(without, x, y);
        EXPECT_GT(ink, 60) << name << " draws almost nothing in its rect: " << label->text;
    }
    // Every changed pixel belongs to some text's rect (its shadow copy included): a
    // text that does not fit its box would show up outside.
    std::vector<Rect> boxes;
    for (Text* t : texts)
        if (!t->text.empty() && t->Owner().ActiveInHierarchy()) boxes.push_back(TopLeftRect(*t, H, 3));
    int outside = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!with.Differs(without, x, y)) continue;
            if (std::any_of(boxes.begin(), boxes.end(), [&](const Rect& b) { return Inside(b, x, y); })) continue;
            if (outside++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(outside, 0) << "text pixels outside every text rect, the first at (" << firstX << ", " << firstY << ")";
}

TEST_P(SampleRender, TheBuyButtonDrawsItsJewelIcon) {
    Text* buy = sample.Screen->BuyLabel;
    ASSERT_NE(buy, nullptr);
    const float scale = world.canvas->Scale();
    const Rect box = TopLeftRect(*buy, L10nWorld::H, 0);
    engine::text::TextLayout layout = world.texts->Layout(buy->Shown(), buy->PixelStyle(scale), {box.w, box.h});
    auto icon = std::find_if(layout.runs.begin(), layout.runs.end(), [](const auto& run) { return run.icon; });
    ASSERT_NE(icon, layout.runs.end()) << "no icon in " << buy->text;
    EXPECT_EQ(icon->iconIndex, int(Icons::Jewels));
    // Larger than the label's text: the tag carries <size=140%>.
    EXPECT_GT(float(icon->px), 1.3f * float(layout.basePx));
    const Rect at{std::round(box.x) + icon->x, std::round(box.y) + icon->baseline - std::round(icon->ascent), icon->width,
                  float(icon->px)};
    const Pixels with = Draw();
    int pink = 0, magenta = 0;
    for (int y = int(at.y); y < int(at.y + at.h); ++y)
        for (int x = int(at.x); x < int(at.x + at.w); ++x) {
            engine::Color c = with.At(x, y);
            pink += c.r > 180 && c.g < 120 && c.b > 60 && c.b < 200;  // the gem's red-pink
            magenta += c.r == 255 && c.g == 0 && c.b == 255;           // the missing-image placeholder
        }
    EXPECT_GT(pink, int(at.w * at.h / 8)) << "the jewel is not drawn at (" << at.x << ", " << at.y << ")";
    EXPECT_EQ(magenta, 0);
}

TEST_P(SampleRender, NoLabelAsksItsFontForACharacterItLacks) {
    for (Text* t : texts) {
        if (t->text.empty()) continue;
        for (const engine::text::Span& span : engine::text::ParseRichText(t->text, t->style)) {
            if (span.IsSprite()) continue;
            std::vector<char32_t> missing = world.texts->MissingGlyphs(span.font, span.text);
            std::string names;
            for (char32_t cp : missing) names += " " + Describe(cp);
            EXPECT_TRUE(missing.empty()) << t->Owner().Name() << " (" << span.font << "): " << names;
        }
    }
}

TEST_P(SampleRender, TextsAreTheLanguagesOwn) {
    const LM& lm = *world.lm;
    EXPECT_EQ(sample.Screen->Title->text, lm.Word(LocalizedSampleScreen::TitleId));
    EXPECT_EQ(sample.Screen->Description->text, lm.Word(LocalizedSampleScreen::DescriptionId));
    // The number is filled into the sentence, coloured; no placeholder is left.
    EXPECT_EQ(sample.Screen->Unlock->text.find("{0}"), std::string::npos);
    EXPECT_NE(sample.Screen->Unlock->text.find("<color=green>12</color>"), std::string::npos);
    EXPECT_NE(sample.Screen->Mythic->text.find("<color=#B562FF>"), std::string::npos);
    EXPECT_NE(sample.Screen->BuyLabel->text.find("<size=140%><sprite index=1></size>"), std::string::npos);
    EXPECT_EQ(sample.Panel->TitleText->text, lm.Word(LanguageSelectPanel::TitleTextId));
}

INSTANTIATE_TEST_SUITE_P(ThreeScripts, SampleRender, ::testing::Values(Language::en, Language::ja, Language::hi),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace l10n
