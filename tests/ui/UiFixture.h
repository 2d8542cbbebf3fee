#pragma once
// A UI on the offscreen software renderer: a 400 x 200 output, one canvas with a
// 400 x 200 reference (one unit = one pixel unless a test changes the size), the
// UI system driven by a TouchInput as the app would drive it. Touch helpers take
// UI coordinates (pixels, bottom-left origin); sprites go to a throwaway assets folder.
#include "engine/assets/AssetStore.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace uitest {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;

inline std::string SolidSvg(const char* fill, int w = 10, int h = 10) {
    std::string sw = std::to_string(w), sh = std::to_string(h);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sw + "\" height=\"" + sh + "\" viewBox=\"0 0 " + sw +
           " " + sh + "\"><rect x=\"0\" y=\"0\" width=\"" + sw + "\" height=\"" + sh + "\" fill=\"" + fill +
           "\"/></svg>";
}

class UiFixture : public ::testing::Test {
protected:
    static constexpr int W = 400, H = 200;

    void SetUp() override {
        static int counter = 0;
        _oldRoot = engine::AssetStore::Root();
        root = std::filesystem::temp_directory_path() /
               ("ui_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root / "sprites");
        std::filesystem::create_directories(root / "templates" / "ui");
        engine::AssetStore::SetRoot(root.string());
        renderer = engine::Renderer::CreateOffscreen(W, H);
        ASSERT_NE(renderer, nullptr);
        ui = std::make_unique<engine::ui::UiSystem>(scene);
        ui->SetScreenSize(W, H);
        input.SetScreenSize(W, H);
        canvas = engine::ui::CreateCanvas(scene, "Canvas", W, H, {float(W), float(H)});
    }
    void TearDown() override {
        ui.reset();
        scene.Clear();
        renderer.reset();
        engine::AssetStore::SetRoot(_oldRoot);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void WriteSprite(const std::string& name, const std::string& text) {
        std::ofstream(root / "sprites" / (name + ".svg"), std::ios::binary) << text;
    }
    void WriteTemplate(const std::string& name, const std::string& text) {
        std::ofstream(root / "templates" / (name + ".json"), std::ios::binary) << text;
    }

    // A UI object under parent (the canvas by default) at a rect in its parent:
    // bottom-left corner (x, y), size (w, h), anchored at the parent's bottom-left.
    GameObject* Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent ? parent : &canvas->Owner());
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.w, r.h};
        return o;
    }
    engine::ui::Image* Panel(const std::string& name, Rect r, Color c, GameObject* parent = nullptr) {
        auto* img = Box(name, r, parent)->AddComponent<engine::ui::Image>();
        img->color = c;
        return img;
    }

    // Touch helpers in UI pixels (bottom-left origin); TouchInput takes top-left.
    void Down(Vec2 p, int finger = 0) { input.PointerDown(finger, {p.x, float(H) - p.y}); }
    void Move(Vec2 p, int finger = 0) { input.PointerMove(finger, {p.x, float(H) - p.y}); }
    void Up(Vec2 p, int finger = 0) { input.PointerUp(finger, {p.x, float(H) - p.y}); }
    // One app frame for the UI: the touches of the frame, routing, ticks.
    void Step(float dt = 1.0f / 60.0f) {
        input.BeginFrame();
        ui->Update(input.Touches(), dt);
    }
    void Tap(Vec2 p) {
        Down(p);
        Step();
        Up(p);
        Step();
    }

    void Draw(Color background = {0, 0, 0, 255}) {
        renderer->Clear(background);
        ui->Draw(*renderer);
        pixels.assign(size_t(W) * H, 0);
        ASSERT_EQ(SDL_RenderReadPixels(renderer->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), W * 4), 0)
            << SDL_GetError();
    }
    // A pixel in UI coordinates (bottom-left origin).
    Color Pixel(int x, int y) const {
        uint32_t p = pixels.at(size_t(H - 1 - y) * W + size_t(x));
        return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    }
    static bool Near(Color a, Color b, int tol = 10) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    static std::string Str(Color c) {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    }
    int CountNear(Color c, Rect area, int tol = 10) const {
        int n = 0;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x)
                if (Near(Pixel(x, y), c, tol)) ++n;
        return n;
    }

    std::filesystem::path root;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Scene scene;
    std::unique_ptr<engine::ui::UiSystem> ui;
    engine::TouchInput input;
    engine::ui::Canvas* canvas = nullptr;
    std::vector<uint32_t> pixels;

private:
    std::string _oldRoot;
};

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};

inline ::testing::AssertionResult RectNear(Rect got, Rect want, float tol = 0.01f) {
    if (std::abs(got.x - want.x) <= tol && std::abs(got.y - want.y) <= tol && std::abs(got.w - want.w) <= tol &&
        std::abs(got.h - want.h) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect {" << got.x << ", " << got.y << ", " << got.w << ", " << got.h
                                         << "}, expected {" << want.x << ", " << want.y << ", " << want.w << ", "
                                         << want.h << "}";
}

}  // namespace uitest
