#pragma once
// The game's one UTF-8 decoder, and what is built on it: decoding for the text
// engine (a malformed byte reads as U+FFFD, so decoding always moves on) and editing
// by code point for input fields (lengths, boundaries, truncation, cleaning of what
// the keyboard or the clipboard delivers). Overlong forms, surrogates and values
// past U+10FFFF are malformed.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// The length of the well-formed sequence at bytes[pos] (its code point in *cp), or 0
// when the bytes there are malformed or cut off.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t pos, char32_t* cp = nullptr);

// Decodes the code point at bytes[pos] and advances pos past it. A malformed
// sequence yields U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view bytes, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
std::u32string ToUtf32(std::string_view utf8);
// Copies utf8 with every malformed byte replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view utf8);

namespace utf8 {

// Code points in s (a malformed byte counts as one).
std::size_t Length(std::string_view s);
// Byte offset of the code point before / after the one at `pos` (a boundary).
std::size_t PrevBoundary(std::string_view s, std::size_t pos);
std::size_t NextBoundary(std::string_view s, std::size_t pos);
// The first `count` code points of s.
std::string_view Prefix(std::string_view s, std::size_t count);
// Well-formed UTF-8 only (malformed bytes dropped), without control characters;
// single-line fields also lose line breaks (multi-line keeps '\n').
std::string Clean(std::string_view s, bool keepNewlines = false);

}  // namespace utf8

}  // namespace engine::text
