// Font files are read through one shared read-only mapping per file; a file that
// cannot be mapped gives nothing (the font library then opens it from its path).
#include "engine/text/FontFile.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace texttest {
namespace {

// Gives the first of the two paths that is a regular file, or an empty string when neither is, so
// the caller must test for empty before using it.
std::string SystemFont() {
    for (const char* p : {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"})
        if (std::filesystem::is_regular_file(p)) return p;
    return {};
}

std::string Head(SDL_RWops* rw, size_t n) {
    std::string bytes(n, '\0');
    // An element size of 1 makes the result a byte count, so after a short read the resize trims
    // the string instead of leaving zero bytes at its end.
    const size_t got = SDL_RWread(rw, bytes.data(), 1, n);
    bytes.resize(got);
    return bytes;
}

TEST(FontFiles, EachReaderSeesTheWholeFileFromItsStart) {
    const std::string path = SystemFont();
    if (path.empty()) GTEST_SKIP() << "no Noto font installed";
    std::ifstream in(path, std::ios::binary);
    std::string want(16, '\0');
    in.read(want.data(), 16);

    SDL_RWops* a = engine::text::MappedFontFile(path);
    // Both readers are opened before either is read. Taking 16 bytes from the first and then the
    // same 16 from the second shows that each keeps its own position.
    SDL_RWops* b = engine::text::MappedFontFile(path);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SDL_RWsize(a), Sint64(std::filesystem::file_size(path)));
    EXPECT_EQ(Head(a, 16), want);
    EXPECT_EQ(Head(b, 16), want) << "a second reader starts at the beginning, not where the first stopped";
    SDL_RWclose(a);
    SDL_RWclose(b);

    // A font opened from it works and outlives its reader.
    ASSERT_EQ(TTF_Init(), 0);
    // The 1 hands the reader to the font, which closes it in TTF_CloseFont; a separate SDL_RWclose
    // here would free it twice.
    TTF_Font* font = TTF_OpenFontIndexRW(engine::text::MappedFontFile(path), 1, 24, 0);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "Gold 1500", &w, &h), 0);
    EXPECT_GT(w, 50);
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(FontFiles, WhatCannotBeMappedGivesNothing) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("fontfile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string empty = (dir / "empty.ttf").string();
    // Opening the stream is enough to create a file of zero bytes, which exists but has nothing to
    // map.
    std::ofstream(empty, std::ios::binary).flush();
    EXPECT_EQ(engine::text::MappedFontFile((dir / "missing.ttf").string()), nullptr);
    EXPECT_EQ(engine::text::MappedFontFile(empty), nullptr) << "an empty file";
    EXPECT_EQ(engine::text::MappedFontFile(dir.string()), nullptr) << "a folder";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace texttest
