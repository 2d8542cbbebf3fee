#pragma once
// UTF-8 editing by code point, as an input field needs it: lengths, boundaries,
// truncation and cleaning of what the keyboard (or the clipboard) delivers.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Code points in s (a malformed byte counts as one).
size_t Length(std::string_view s);
// Byte offset of the code point before / after the one at `pos` (a boundary).
size_t PrevBoundary(std::string_view s, size_t pos);
size_t NextBoundary(std::string_view s, size_t pos);
// The first `count` code points of s.
std::string_view Prefix(std::string_view s, size_t count);
// Well-formed UTF-8 only (malformed bytes dropped), without control characters;
// single-line fields also lose line breaks (multi-line keeps '\n').
std::string Clean(std::string_view s, bool keepNewlines = false);

}  // namespace engine::ui::utf8
