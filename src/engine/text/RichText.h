#pragma once
// The markup of the game's texts, parsed into spans of uniform appearance.
//
//   <font="NotoSansSC">   font family for the rest of the text (quotes optional; </font> returns)
//   <size=80%>..</size>   size relative to the enclosing text (nests: 50% inside 50% is 25%);
//                         N <= 0 makes the content invisible
//   <size=30>..</size>    absolute pixels at the label's nominal size (best fit scales it too);
//                         <size=+4> / <size=-4> add to / take from the enclosing size
//   <color=red>..</color> white black red green blue yellow orange purple grey gray,
//                         or #RGB #RGBA #RRGGBB #RRGGBBAA
//   <b>..</b>  <s>..</s>  bold, strike-through
//   <br>                  line break, same as a newline character
//   <sprite index=N>      inline icon N (N < iconCount); <sprite index=N color=#RRGGBB> tints it
//
// Tag names are case-insensitive. Anything that is not exactly one of these — an
// unknown tag, a bad value, a closing tag with nothing open, a '<' without its '>' —
// stays in the text as typed, so a broken translation shows what is wrong instead of
// silently losing words. Tags left open run to the end of the text.
#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

constexpr int kDefaultIconCount = 24;

struct Span {
    std::string text;  // UTF-8 (always valid); empty for an icon; may hold '\n'
    Color color = Color::White();
    float sizeScale = 1.0f;  // multiplies the base size; 0 hides the span
    bool strike = false;
    bool bold = false;
    std::string font;
    int spriteIndex = -1;  // >= 0: an inline icon instead of text
    Color spriteTint = Color::White();

    bool IsSprite() const { return spriteIndex >= 0; }
    bool operator==(const Span&) const = default;
};

// Never fails: the worst input comes back as plain text. Adjacent pieces of text
// that look the same are merged into one span; a text of only tags gives no spans.
std::vector<Span> ParseRichText(std::string_view markup, const TextStyle& base, int iconCount = kDefaultIconCount);

// What an author would fix in a text's markup, one line each: a '<' that opens no tag
// (it shows as typed), a closing tag with nothing of its kind open, tags closed out of
// order, a tag other than <font> left open. Empty for sound markup. For checking
// translations; the game draws any markup as ParseRichText says.
std::vector<std::string> MarkupProblems(std::string_view markup, int iconCount = kDefaultIconCount);

// A colour by name or #hex as the <color> tag accepts it.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine::text
