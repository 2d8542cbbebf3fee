#pragma once
// Where a line may break inside text that writes its words without spaces between
// them (Thai). With ICU in the build, its dictionary-based line breaking finds the
// word boundaries; without it, a line may break between any two clusters (a letter
// with its marks and vowel signs stays whole, but words may be cut).
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

// Whether breaks come from a word dictionary (ICU) rather than from clusters.
bool HasWordDictionary();

// Byte offsets into utf8 (each 0 < offset < utf8.size(), ascending) before which a
// line may break. Text of other scripts inside gets ICU's (or no) opportunities too;
// the layout only asks for stretches of Thai.
std::vector<size_t> SpacelessBreaks(std::string_view utf8);

}  // namespace engine::text
