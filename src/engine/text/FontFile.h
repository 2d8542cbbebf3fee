#pragma once
// Font files mapped into memory once per process, read-only and shared by every font
// opened from them. FreeType reads a glyph's outline through SDL_ttf's stream the
// first time a font uses it; from memory that costs about half what buffered file
// reads and seeks do (a CJK label's first measure: 0.74 ms against 1.3). Where a file
// cannot be mapped (an Android asset, no mmap) fonts open from the path as before.
#include <SDL.h>

#include <string>

namespace engine::text {

// A new read-only RWops over the file's mapping (for TTF_OpenFontIndexRW with
// freesrc set), or nullptr when the file cannot be mapped. Thread-safe; mappings
// stay for the process's life (a handful of font files).
SDL_RWops* MappedFontFile(const std::string& path);

}  // namespace engine::text
