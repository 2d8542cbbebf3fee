#pragma once
// Whether a text fits its box at the size it is drawn (TextRenderer::Fit, Text::Fit).
#include "engine/core/Math.h"

namespace engine::ui {

struct TextFit {
    bool fits = true;
    float sizePx = 0;  // the base size drawn: best fit's choice, else the style's
    Vec2 size{};       // what the text takes at that size
};

}  // namespace engine::ui
