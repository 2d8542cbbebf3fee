#pragma once
// The little of Unicode the text engine needs beyond UTF-8 (Utf8.h): the script of a
// code point (to pick the shaping script and a fallback face), and what may break a
// line where. Tables cover the game's languages (Latin, Cyrillic, Greek, CJK, Hangul,
// Devanagari, Thai); anything else is "Common" and follows its neighbours.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

enum class Script : uint8_t {
    Common,     // digits, punctuation, spaces, symbols: take the script around them
    Inherited,  // combining marks, joiners, variation selectors: belong to the previous letter
    Latin,
    Greek,
    Cyrillic,
    Han,
    Hiragana,
    Katakana,
    Hangul,
    Devanagari,
    Thai,
};

Script ScriptOf(char32_t cp);
// ISO 15924 tag HarfBuzz shapes with ("Latn", "Deva", ...); "Zyyy" for Common.
const char* ScriptTag(Script s);

// Han, kana and CJK punctuation: lines may break between any two of them.
bool IsIdeographic(char32_t cp);
// Characters that never start a line (closing brackets, CJK full stops, small kana).
bool IsNoBreakBefore(char32_t cp);
// Characters that never end a line (opening brackets and quotes).
bool IsNoBreakAfter(char32_t cp);
// Invisible format characters (zero-width space and joiners, direction marks, word
// joiner, BOM, variation selectors): HarfBuzz hides them in any face, so they never
// need a fallback font and stay with the letter before them.
bool IsDefaultIgnorable(char32_t cp);
// Breakable white space (not the no-break spaces).
bool IsBreakingSpace(char32_t cp);
// Whether the text is only breaking spaces (or empty): nothing to draw.
bool OnlyBreakingSpaces(std::string_view utf8);
// True when cp cannot start a new cluster after prev: marks, vowel signs, the
// consonant after a virama, the consonant after a Thai leading vowel, ...
bool ContinuesCluster(char32_t prev, char32_t cp);

}  // namespace engine::text
