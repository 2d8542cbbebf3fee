/*
 * Gives a test its own assets folder, renderer, camera and scene, and turns what was drawn into
 * pixels that can be compared. A test writes its sprites, fills the scene and calls Frame(), which
 * leaves the picture in a buffer shared by the pixel checks. Those checks read that buffer and not
 * the renderer, so they show the last frame read back until the next one. The assets root is
 * global state, so it is saved before each test and put back afterwards.
 */
#pragma once
// Offscreen drawing fixture: a 200x100 software target and a camera showing
// x -10..10, y -5..5 (10 pixels a unit, world origin at pixel (100, 50)), with
// sprites written into a throwaway assets folder.
#include "engine/assets/AssetStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rendertest {

using engine::Color;
using engine::Vec2;

inline std::string SolidSvg(const char* fill, int w = 10, int h = 10) {
    std::string sw = std::to_string(w), sh = std::to_string(h);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sw + "\" height=\"" + sh + "\" viewBox=\"0 0 " + sw +
           " " + sh + "\"><rect x=\"0\" y=\"0\" width=\"" + sw + "\" height=\"" + sh + "\" fill=\"" + fill +
           "\"/></svg>";
}

// 2:1, left half red, right half blue: shows which way a rotation or flip went.
inline std::string HalvesSvg() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
           "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
           "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";
}

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for tests within one process.
        static int counter = 0;
        _oldRoot = engine::AssetStore::Root();
        root = std::filesystem::temp_directory_path() /
               ("render_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root / "sprites");
        engine::AssetStore::SetRoot(root.string());
        renderer = engine::Renderer::CreateOffscreen(200, 100);
        ASSERT_NE(renderer, nullptr);
        // Half the height of the view: 10 units over 100 px make 10 px a unit.
        camera.orthographicSize = 5;
        renderer->FitCamera(camera);
    }
    void TearDown() override {
        // The renderer goes first, while the scene is still there and the assets root still points
        // at this test's folder.
        renderer.reset();
        engine::AssetStore::SetRoot(_oldRoot);
        std::error_code ec;
        // With an error code a failed removal neither throws nor fails the test.
        std::filesystem::remove_all(root, ec);
    }

    void WriteSprite(const std::string& name, const std::string& text, const char* ext = ".svg") {
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // this returns.
        std::ofstream(root / "sprites" / (name + ext), std::ios::binary) << text;
    }

    // Clears to black, draws the scene and reads the frame back.
    void Frame() {
        renderer->Clear(kBlack);
        renderer->DrawScene(scene, camera);
        ReadBack();
    }
    void ReadBack() {
        // Zeroed first, so a failed read cannot leave the previous frame to be checked. The
        // assertion below leaves just this method; the calling test goes on.
        pixels.assign(200 * 100, 0);
        ASSERT_EQ(SDL_RenderReadPixels(renderer->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 200 * 4), 0)
            << SDL_GetError();
    }
    Color Pixel(int x, int y) const {
        // x must stay within 0 to 199, since a larger one would land in the next row; at() throws
        // for an index beyond the buffer. As an example, 0xFFFF0000 unpacks to kRed.
        uint32_t p = pixels.at(size_t(y) * 200 + size_t(x));
        return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    }
    // Alpha is not compared, and a difference equal to the tolerance still passes.
    static bool Near(Color a, Color b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static std::string Str(Color c) {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    }
    void ExpectPixel(int x, int y, Color expected, int tolerance = 8) const {
        Color got = Pixel(x, y);
        EXPECT_TRUE(Near(got, expected, tolerance))
            << "pixel (" << x << "," << y << ") is " << Str(got) << ", expected " << Str(expected);
    }

    std::filesystem::path root;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Camera camera;
    engine::Scene scene;
    std::vector<uint32_t> pixels;

private:
    std::string _oldRoot;
};

}  // namespace rendertest
