/*
 * Gives text tests a small renderer, a text system and ways to examine what was drawn. SetUp
 * points the asset root at a new folder before creating the renderer and text system, and TearDown
 * undoes this in reverse. A test draws, ReadBack copies the frame into pixels, and Pixel and
 * InkWhere then work on that copy alone. A later draw is therefore not seen until ReadBack runs
 * again.
 */
#pragma once
// Text on a 320x160 offscreen target with the system's Noto fonts and test icons
// written into a throwaway assets folder (icons/test_red, icons/test_white).
#include "engine/assets/AssetStore.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace texttest {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using namespace engine::text;

// The fill covers the whole view box, so an icon's ink is one flat colour that Like can pick out.
inline std::string SquareSvg(const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
           "<rect x=\"0\" y=\"0\" width=\"24\" height=\"24\" fill=\"" +
           std::string(fill) + "\"/></svg>";
}

// Where lit pixels are: their bounding box and count.
struct Ink {
    // The box starts inside out, so the first lit pixel sets all four edges: one at (5, 7) gives
    // x0 = x1 = 5 and y0 = y1 = 7. Check Any() before using the edges.
    int count = 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
    bool Any() const { return count > 0; }
};

class TextFixture : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 160;

    void SetUp() override {
        // The process id separates test processes running at once, and the counter separates tests
        // within one process.
        static int counter = 0;
        _oldRoot = engine::AssetStore::Root();
        root = std::filesystem::temp_directory_path() /
               ("text_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root / "sprites" / "icons");
        WriteIcon("test_red", SquareSvg("#ff0000"));
        WriteIcon("test_white", SquareSvg("#ffffff"));
        engine::AssetStore::SetRoot(root.string());
        renderer = engine::Renderer::CreateOffscreen(kW, kH);
        ASSERT_NE(renderer, nullptr);
        // Options() is called here and not in a constructor, so a derived fixture's override takes
        // effect.
        texts = std::make_unique<TextSystem>(*renderer, Options());
    }
    void TearDown() override {
        // The text system was built on the renderer, so it is destroyed first.
        texts.reset();
        renderer.reset();
        engine::AssetStore::SetRoot(_oldRoot);
        // With an error code, a failed removal does not throw.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    virtual TextOptions Options() {
        TextOptions o;
        // SetUp writes no file for the last name, so the list includes an icon without an image.
        o.iconNames = {"test_red", "test_white", "not_drawn_yet"};
        return o;
    }

    void WriteIcon(const std::string& name, const std::string& svg) {
        std::ofstream(root / "sprites" / "icons" / (name + ".svg"), std::ios::binary) << svg;
    }

    void Clear() { renderer->Clear({0, 0, 0, 255}); }
    void ReadBack() {
        pixels.assign(size_t(kW) * kH, 0);
        ASSERT_EQ(SDL_RenderReadPixels(renderer->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4), 0)
            << SDL_GetError();
    }
    // Clears, draws one text and reads the frame back.
    void DrawOnly(const std::string& markup, const TextStyle& style, Rect rect, float alpha = 1) {
        Clear();
        texts->Draw(markup, style, rect, alpha);
        ReadBack();
    }
    Color Pixel(int x, int y) const {
        // ARGB8888 keeps red in bits 16 to 23: 0xFFFF0000 becomes {255, 0, 0}. Keep x below kW,
        // since index 320 is already the start of the second row.
        uint32_t p = pixels.at(size_t(y) * kW + size_t(x));
        return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255};
    }
    Ink InkWhere(const std::function<bool(Color)>& lit, Rect area = {0, 0, kW, kH}) const {
        Ink ink;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x) {
                // Bounds are tested before Pixel is called, so an area may reach past the target.
                if (x < 0 || y < 0 || x >= kW || y >= kH || !lit(Pixel(x, y))) continue;
                ++ink.count;
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
            }
        return ink;
    }
    static bool NotBlack(Color c) { return c.r > 24 || c.g > 24 || c.b > 24; }
    // Mostly one colour: the channel that should be high is, the others stay low.
    static std::function<bool(Color)> Like(Color want) {
        return [want](Color c) {
            // For pure red, (200, 60, 10) matches, while a dim edge (128, 0, 0) and white do not.
            // Values from 70 to 150 match neither way.
            auto near = [](int got, int w) { return w > 127 ? got > 150 : got < 70; };
            return near(c.r, want.r) && near(c.g, want.g) && near(c.b, want.b);
        };
    }

    std::filesystem::path root;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<TextSystem> texts;
    std::vector<uint32_t> pixels;

private:
    std::string _oldRoot;
};

// UTF-8 of every run of a laid-out line, concatenated.
inline std::string LineText(const TextLayout& layout, size_t line) {
    std::string out;
    const LaidLine& l = layout.lines.at(line);
    for (size_t r = l.firstRun; r < l.firstRun + l.runCount; ++r)
        out += layout.runs[r].icon ? "[icon]" : layout.runs[r].text;
    return out;
}

}  // namespace texttest
