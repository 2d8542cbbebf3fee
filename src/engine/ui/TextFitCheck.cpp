/*
 * Collects the widgets of a scene's canvases, asks each Text among them for its fit and lists the
 * failures with their boxes.
 */
#include "engine/ui/TextFitCheck.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

std::vector<UnfitText> FindUnfitTexts(const Scene& scene, TextRenderer& renderer) {
    std::vector<UiBehaviour*> widgets;
    CollectWidgets(CollectCanvases(scene), widgets);
    std::vector<UnfitText> out;
    for (UiBehaviour* w : widgets) {
        auto* text = dynamic_cast<Text*>(w);
        if (!text) continue;
        // Fit refills a stale text first, so this check can change its markup.
        const std::optional<TextFit> fit = text->Fit(renderer);
        if (!fit || fit->fits) continue;
        const Rect r = text->GetRect().Frame().Screen();
        out.push_back({text, *fit, {r.w, r.h}});
    }
    return out;
}

}  // namespace engine::ui
