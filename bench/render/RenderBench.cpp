// Sprite rasterization and a battle-sized frame on the software renderer.
// Sprites are generated into a temporary assets folder: shaped like fighter
// parts (paths, gradients, strokes) so nanosvg does realistic work.
#include "engine/assets/AssetStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorkerPool.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace engine;

std::string PartSvg(int i) {
    int hue = (i * 47) % 255;
    std::string c1 = "rgb(" + std::to_string(hue) + ",120," + std::to_string(255 - hue) + ")";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"200\" viewBox=\"0 0 100 200\">"
           "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"" + c1 + "\"/><stop offset=\"1\" stop-color=\"#202020\"/>"
           "</linearGradient></defs>"
           "<path d=\"M50 5 C90 5 95 60 85 100 L75 190 Q50 198 25 190 L15 100 C5 60 10 5 50 5 Z\" "
           "fill=\"url(#g)\" stroke=\"#101010\" stroke-width=\"4\"/>"
           "<circle cx=\"50\" cy=\"45\" r=\"18\" fill=\"#f0d0a0\" stroke=\"#402010\" stroke-width=\"3\"/>"
           "<rect x=\"30\" y=\"120\" width=\"40\" height=\"12\" rx=\"4\" fill=\"#c0c0c0\"/></svg>";
}

struct Assets {
    std::filesystem::path root;
    explicit Assets(int parts) {
        root = std::filesystem::temp_directory_path() / ("render_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sprites");
        for (int i = 0; i < parts; ++i)
            std::ofstream(root / "sprites" / ("part" + std::to_string(i) + ".svg")) << PartSvg(i);
        AssetStore::SetRoot(root.string());
    }
    ~Assets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

constexpr int kParts = 64;

// Rasterizing N distinct sprites at about 90 px (a fighter's torso on a phone).
void BM_RasterizeSprites(benchmark::State& state) {
    Assets assets(kParts);
    auto renderer = Renderer::CreateOffscreen(1560, 720);
    int n = int(state.range(0));
    std::vector<SpriteRequest> req;
    for (int i = 0; i < n; ++i) req.emplace_back("part" + std::to_string(i % kParts), Vec2{1.0f, 2.0f});
    for (auto _ : state) {
        renderer->Sprites().Clear();
        renderer->Sprites().Preload(req, 45.0f);
    }
    auto st = renderer->Sprites().Stats();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["textures"] = st.textures;
    state.counters["KiB"] = double(st.bytes) / 1024.0;
}
BENCHMARK(BM_RasterizeSprites)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// 8 fighters of 12 posed parts each, 60 loose objects (weapons, crates, debris),
// one dotted aiming arc and 8 trails, into a 1560x720 target. Args: posed
// (rotated) parts; camera on the whole 130-unit field instead of a 16-unit zoom.
void BM_DrawBattleFrame(benchmark::State& state) {
    Assets assets(kParts);
    auto renderer = Renderer::CreateOffscreen(1560, 720);
    Scene scene;
    Camera camera;
    bool rotated = state.range(0) != 0;
    camera.orthographicSize = state.range(1) != 0 ? 30.0f : 16.0f;
    int part = 0;
    for (int f = 0; f < 8; ++f) {
        GameObject* fighter = scene.CreateObject("fighter");
        fighter->GetTransform().localPosition = {-56.0f + 16.0f * f, -8.0f};
        for (int p = 0; p < 12; ++p) {
            GameObject* bone = fighter->CreateChild("bone");
            bone->GetTransform().localPosition = {float(p % 3) - 1.0f, float(p / 3) * 1.2f};
            if (rotated) bone->GetTransform().localRotation = float((p * 37) % 60 - 30);
            auto* s = bone->AddComponent<SpriteRenderer>("part" + std::to_string(part++ % kParts), Vec2{1.0f, 2.0f});
            s->order = p;
        }
    }
    for (int i = 0; i < 60; ++i) {
        GameObject* obj = scene.CreateObject("object");
        obj->GetTransform().localPosition = {-60.0f + 2.0f * i, float(i % 7) * 2.0f - 4.0f};
        if (rotated) obj->GetTransform().localRotation = float(i * 23 % 360);
        obj->AddComponent<SpriteRenderer>("part" + std::to_string(i % kParts), Vec2{0.8f, 1.6f})->order = 20;
        if (i % 8 == 0) {
            auto* t = obj->AddComponent<TrailRenderer>();
            t->minDistance = 0;
            for (int k = 0; k < 20; ++k) {
                obj->GetTransform().localPosition += Vec2{0.3f, 0.1f};
                t->Tick(0.016f);
            }
        }
    }
    auto* arc = scene.CreateObject("aim")->AddComponent<LineRenderer>();
    arc->dotted = true;
    arc->order = 30;
    for (int i = 0; i < 16; ++i) arc->points.push_back({-20.0f + 1.5f * i, 5.0f - 0.05f * (i - 8) * (i - 8)});

    // Warm the sprite cache: the buckets, then the exact sizes the still frames settle at.
    for (int i = 0; i <= SpriteCache::kSettleFrames; ++i) {
        renderer->Clear({30, 40, 60, 255});
        renderer->DrawScene(scene, camera);
        renderer->Present();
    }
    renderer->Sprites().FinishPreloads();
    for (auto _ : state) {
        renderer->Clear({30, 40, 60, 255});
        renderer->DrawScene(scene, camera);
        renderer->Present();
        benchmark::DoNotOptimize(renderer->LastFrame().drawn);
    }
    state.counters["drawn"] = renderer->LastFrame().drawn;
    state.counters["culled"] = renderer->LastFrame().culled;
    state.counters["textures"] = renderer->Sprites().Stats().textures;
}
BENCHMARK(BM_DrawBattleFrame)
    ->ArgNames({"rotated", "whole_field"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

namespace {

// Every sprite the game ships, at the size it is drawn on a 1080-pixel-high screen
// (camera size 15: 36 px per world unit): template sprites at their template size,
// every outfit part at its skeleton size, backdrops full-screen, the rest (icons,
// widgets) at 64 px. A cold cache each iteration: what a first start costs.
std::vector<SpriteRequest> ShippedLibrary(const std::filesystem::path& assets) {
    std::map<std::string, Vec2> sizes;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.value("type", "") == "Sprite" && j.contains("sprite") && j["sprite"].is_string()) {
                Vec2 s{1, 1};
                if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2)
                    s = {j["size"][0].get<float>(), j["size"][1].get<float>()};
                sizes[j["sprite"].get<std::string>()] = s;
            }
            for (auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (auto& v : j) walk(v);
        }
    };
    for (auto& f : std::filesystem::recursive_directory_iterator(assets / "templates"))
        if (f.path().extension() == ".json") {
            std::ifstream in(f.path());
            walk(nlohmann::json::parse(in, nullptr, false));
        }
    std::ifstream skel(assets / "sprites/characters/skeleton.json");
    auto sk = nlohmann::json::parse(skel, nullptr, false);
    if (sk.is_object())
        for (auto& set : sk["sets"])
            for (auto& b : sk["bones"])
                if (b.contains("sprite") && b.contains("size"))
                    sizes["characters/" + set.get<std::string>() + "/" + b["sprite"].get<std::string>()] = {
                        b["size"][0].get<float>(), b["size"][1].get<float>()};
    std::vector<SpriteRequest> req;
    for (auto& f : std::filesystem::recursive_directory_iterator(assets / "sprites")) {
        if (f.path().extension() != ".svg") continue;
        std::string name = std::filesystem::relative(f.path(), assets / "sprites").replace_extension().string();
        auto it = sizes.find(name);
        Vec2 size = it != sizes.end() ? it->second
                    : name.rfind("backdrops/", 0) == 0 && name.find("floor") == std::string::npos ? Vec2{65.1f, 30.0f}
                                                                                                  : Vec2{64 / 36.0f, 64 / 36.0f};
        req.emplace_back(name, size);
    }
    return req;
}

// How the library is made: one Get at a time on the main thread (the lazy path);
// a parallel preload without a disk cache; a parallel preload into an empty disk
// cache (a first start: rasterizes and writes the files); a parallel preload that
// finds every sprite in the disk cache (a later start; the files are in the OS's
// page cache, as they are on a warm machine).
enum class LibraryPath { SerialLazy, Parallel, ParallelColdDiskCache, WarmDiskCache };

void BM_RasterizeShippedLibraryAt1080p(benchmark::State& state, LibraryPath path) {
    std::filesystem::path assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    AssetStore::SetRoot(assets.string());
    auto renderer = Renderer::CreateOffscreen(2347, 1080);
    SpriteCache& sprites = renderer->Sprites();
    std::vector<SpriteRequest> req = ShippedLibrary(assets);
    const float ppu = 1080.0f / 30.0f;
    std::filesystem::path disk =
        std::filesystem::temp_directory_path() / ("render_bench_cache_" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(disk, ec);
    bool useDisk = path == LibraryPath::ParallelColdDiskCache || path == LibraryPath::WarmDiskCache;
    if (useDisk) sprites.SetDiskCache(disk.string());
    if (path == LibraryPath::WarmDiskCache) sprites.Preload(req, ppu);  // the first start fills it
    auto before = sprites.Stats();
    for (auto _ : state) {
        if (path == LibraryPath::ParallelColdDiskCache) {
            state.PauseTiming();
            std::filesystem::remove_all(disk, ec);
            state.ResumeTiming();
        }
        sprites.Clear();
        if (path == LibraryPath::SerialLazy)
            for (const auto& r : req) sprites.Get(r.name, r.worldSize.x * ppu, r.worldSize.y * ppu);
        else
            sprites.Preload(req, ppu);
    }
    auto st = sprites.Stats();
    double n = double(state.iterations());
    state.counters["sprites"] = double(req.size());
    state.counters["textures"] = st.textures;
    state.counters["MiB"] = double(st.bytes) / (1024.0 * 1024.0);
    state.counters["rasterized"] = double(st.rasterizations - before.rasterizations) / n;
    state.counters["from_disk"] = double(st.diskLoads - before.diskLoads) / n;
    state.counters["workers"] = path == LibraryPath::SerialLazy ? 0 : WorkerPool::DefaultSize();
    std::filesystem::remove_all(disk, ec);
}
BENCHMARK_CAPTURE(BM_RasterizeShippedLibraryAt1080p, serial_lazy, LibraryPath::SerialLazy)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RasterizeShippedLibraryAt1080p, parallel_no_disk_cache, LibraryPath::Parallel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RasterizeShippedLibraryAt1080p, parallel_cold_disk_cache, LibraryPath::ParallelColdDiskCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RasterizeShippedLibraryAt1080p, warm_disk_cache, LibraryPath::WarmDiskCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
