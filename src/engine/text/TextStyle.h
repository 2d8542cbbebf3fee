#pragma once
// How a block of text is set: font family, size in output pixels, colour, alignment
// in its rectangle, wrapping, best fit and line spacing. Markup inside the text
// (RichText.h) changes colour, size and so on from here.
#include "engine/core/Math.h"

#include <string>

namespace engine::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    // A family name known to FontLibrary ("NotoSans", "NotoSansSC", ...). A
    // <font="..."> tag at the front of the text overrides it.
    std::string font = "NotoSans";
    float sizePx = 24;  // em size in output pixels (rounded to whole pixels when drawn)
    Color color = Color::White();
    bool bold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;  // break lines to the rectangle's width (else only at "\n" and <br>)
    // Best fit: the largest whole-pixel size in [minSizePx, maxSizePx] at which the
    // text fits the rectangle; minSizePx when nothing fits. maxSizePx <= 0 means sizePx.
    bool bestFit = false;
    float minSizePx = 10;
    float maxSizePx = 0;
    float lineSpacing = 1.0f;  // multiplies the distance from one line to the next
    bool clip = false;         // cut what overflows the rectangle (else it is drawn outside)
};

}  // namespace engine::text
