/*
 * Builds the menus' shared button texts from localised words and sets the panels' fitting mode
 * from the shape of the camera's view.
 */
#include "game/ui/ModeMenus.h"

#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Text.h"
#include "game/core/StringExtentions.h"
#include "game/services/LM.h"

namespace ModeMenus {

// Escaped so that the bracket is shown rather than read as the start of markup.
std::string BackText(const LM& lm) { return engine::ui::EscapeMarkup("<") + lm.Word(BackId); }

std::string GoBattleText(const LM& lm, int energyCost, int wordId) {
    return lm.Word(wordId) + " " + StringExtentions::GetCurrencyTextSprite(Icons::Energy) + std::to_string(energyCost);
}

void FixAspect(const engine::Camera* camera, std::initializer_list<engine::ui::AspectRatioFitter*> panels) {
    if (!camera || camera->ViewportHeight() <= 0) return;
    const float aspect = static_cast<float>(camera->ViewportWidth()) / static_cast<float>(camera->ViewportHeight());
    // A 1920 by 1080 view gives about 1.778 and counts as wide; 1280 by 800 gives 1.6 and does
    // not.
    const auto mode = aspect > WIDE_SCREEN_ASPECT ? engine::ui::AspectMode::HeightControlsWidth
                                                  : engine::ui::AspectMode::WidthControlsHeight;
    for (engine::ui::AspectRatioFitter* fitter : panels)
        if (fitter) fitter->mode = mode;
}

}  // namespace ModeMenus
