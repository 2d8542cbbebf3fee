// animation_gallery: draws the fighter in poses from the shipped animations into a
// PNG, to judge the clips by eye (the game's renderer, the game's sprites).
//
//   animation_gallery OUT.png [--set LABEL] [--mirror] [--ppu N] ROW...
//     clip:NAME[:COLUMNS]   the clip sampled at COLUMNS (default 6) even times, end included
//     aim:STATE             an aiming state at (X, Y) = (0,0) (0.5,0) (1,0) (0,45) (1,45) (0,90) (1,90)
//     rest                  the rest pose
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One picture of the sheet. rest wins over the others, a non-zero swing means an aiming pose at
// xy, and otherwise row names a clip to be drawn at the time in at.
struct Cell {
    std::string row;
    float at = 0;           // clip seconds
    int swing = 0;          // aim rows
    Vec2 xy{};
    bool rest = false;
};

// Cell size in world units; at the default 56 pixels per unit a cell is about 201 x 235 pixels.
constexpr float kCellW = 3.6f, kCellH = 4.2f;

// A controller with a single state and no transitions, so nothing can lead away from the clip
// being sampled. The extra pair of braces makes "states" an array holding one object.
std::shared_ptr<const AnimatorController> SingleClip(const std::string& clip) {
    nlohmann::json j = {{"states", {{{"name", "s"}, {"clip", clip}}}}};
    return AnimatorController::FromJson(j, "gallery", [](const std::string& n) { return AnimationLibrary::Clip(n); });
}

}  // namespace

// Parses all arguments first, then builds one scene with every cell in it and draws it in a single
// pass. Returns 2 for wrong arguments and 1 when an asset, the renderer or the saving fails.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png [--set LABEL] [--mirror] [--ppu N] ROW...\n", argv[0]);
        return 2;
    }
    std::string out = argv[1], set = "default";
    bool mirror = false;
    float ppu = 56;
    std::vector<std::vector<Cell>> rows;
    // Options hold for the whole sheet wherever they stand among the rows, because set, mirror and
    // ppu are used only after this loop. An option that lacks its value falls through to the
    // unknown-row error.
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--set" && i + 1 < argc) { set = argv[++i]; continue; }
        if (a == "--ppu" && i + 1 < argc) { ppu = float(std::atof(argv[++i])); continue; }
        if (a == "--mirror") { mirror = true; continue; }
        std::vector<Cell> row;
        if (a == "rest") {
            row.push_back({a, 0, 0, {}, true});
        } else if (a.rfind("clip:", 0) == 0) {
            std::string name = a.substr(5);
            int cols = 6;
            // The last colon splits off the count: "clip:idle:8" gives the clip idle in 8 columns.
            if (auto c = name.rfind(':'); c != std::string::npos) {
                cols = std::atoi(name.c_str() + c + 1);
                name = name.substr(0, c);
            }
            auto clip = AnimationLibrary::Clip(name);
            if (!clip) return 1;
            for (int k = 0; k < cols; ++k) {
                // A loop's end looks like its start, so it is divided by cols: 6 columns over 1 s
                // stop at 0.833. A one-shot is divided by cols - 1, which puts the last column
                // exactly on the end.
                float t = clip->Length() * float(k) / float(clip->Looping() ? cols : cols - 1);
                row.push_back({name, t});
            }
        } else if (a.rfind("aim:", 0) == 0) {
            std::string state = a.substr(4);
            // These are the values of the controller's Swing parameter. A name other than the
            // first three gives 4, the bow.
            int swing = state == "1H_swing" ? 1 : state == "2H_swing" ? 2 : state == "magic_swing" ? 3 : 4;
            for (Vec2 xy : {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{1, 0}, Vec2{0, 45}, Vec2{1, 45}, Vec2{0, 90}, Vec2{1, 90}})
                row.push_back({state, 0, swing, xy});
        } else {
            std::fprintf(stderr, "unknown row %s\n", a.c_str());
            return 2;
        }
        rows.push_back(row);
    }
    size_t cols = 0;
    // The widest row sets the width; shorter rows leave background on their right.
    for (auto& r : rows) cols = std::max(cols, r.size());
    int w = int(cols * kCellW * ppu), h = int(rows.size() * kCellH * ppu);
    auto renderer = Renderer::CreateOffscreen(w, h);
    if (!renderer) return 1;
    Camera camera;
    // This is half the visible height: two rows are 8.4 units high and give 4.2. With the centre
    // at minus that value, world (0, 0) is the sheet's top left corner and rows run downwards.
    camera.orthographicSize = rows.size() * kCellH / 2;
    camera.position = {cols * kCellW / 2, -camera.orthographicSize};
    renderer->FitCamera(camera);

    Scene scene;
    auto data = AnimationLibrary::SkeletonAsset();
    auto controller = AnimationLibrary::Controller(AnimationLibrary::kFighterController);
    if (!data || !controller) return 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const Cell& cell = rows[r][c];
            // The middle of the cell, half a unit above its lower edge: the first cell's origin is
            // (1.8, -3.7).
            Vec2 origin{(float(c) + 0.5f) * kCellW, -float(r + 1) * kCellH + 0.5f};
            GameObject* ground = scene.CreateObject("ground");
            auto* line = ground->AddComponent<LineRenderer>();
            line->worldSpace = true;
            // The line is 3 units long in a cell of 3.6, which leaves a gap of 0.6 between
            // neighbours.
            line->points = {origin + Vec2{-1.5f, 0}, origin + Vec2{1.5f, 0}};
            line->width = 0.03f;
            line->color = {60, 60, 60, 255};
            GameObject* fighter = scene.CreateObject("fighter");
            fighter->GetTransform().localPosition = origin;
            SkeletonOptions options;
            options.set = set;
            options.mirrored = mirror;
            BuildSkeleton(scene, fighter, data, options);
            // Without an animator the skeleton keeps the pose it was built in.
            if (cell.rest) continue;
            Animator* a = nullptr;
            if (cell.swing) {
                a = fighter->AddComponent<Animator>(controller);
                a->SetInteger("Swing", cell.swing);
                a->SetFloat("X", cell.xy.x);
                a->SetFloat("Y", cell.xy.y);
                // The first update, with no time, lets the controller move into the aiming state;
                // the full second after it gives the fade time to end, so the blend is drawn on
                // its own.
                a->Update(0);
                a->Update(1.0f);
            } else {
                a = fighter->AddComponent<Animator>(SingleClip(cell.row));
                // Enters the state at time 0, so that the next step lands exactly on the cell's
                // time.
                a->Update(0);
                a->Update(cell.at);
            }
        }
    }
    renderer->Clear({200, 214, 228, 255});
    renderer->DrawScene(scene, camera);
    bool ok = SaveScreenshot(renderer->Native(), out);
    std::printf("%s: %zu rows x %zu columns, %dx%d, %d drawn, %d culled\n", out.c_str(), rows.size(), cols, w, h,
                renderer->LastFrame().drawn, renderer->LastFrame().culled);
    return ok ? 0 : 1;
}
