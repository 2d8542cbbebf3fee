#pragma once
// Lists every text shown in a scene's UI that does not fit its rect at the size it
// is drawn (after best fit): the check behind "every text on every screen fits, in
// every language". Shown: active, enabled, with something to show, in a canvas.
#include "engine/core/Math.h"
#include "engine/ui/TextFit.h"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

class Text;
class TextRenderer;

struct UnfitText {
    Text* text = nullptr;
    TextFit fit;
    Vec2 box{};  // the rect it must fit, output pixels
};

std::vector<UnfitText> FindUnfitTexts(const Scene& scene, TextRenderer& renderer);

}  // namespace engine::ui
