#pragma once
// Named text colours for rich-text colour tags (StringExtentions::GetColorStartTag).
enum class TextColor { White = 0, Grey = 1, Green = 2, Yellow = 3, DarkRed = 4, ChineseRed = 5 };
