/*
 * Turns the sprite renderers of a scene into load requests, sorted by whether the camera would
 * draw them now. The split and the pixels-per-unit both depend on the camera's fit, so fitting
 * comes first, then the visible group is loaded while the caller waits, and the rest is queued.
 */
#include "engine/render/ScenePreload.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<SpriteRenderer*> SceneSprites(const Scene& scene) {
    std::vector<SpriteRenderer*> sprites;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(sprites);
    return sprites;
}

}  // namespace

std::vector<SpriteRequest> SceneSpriteRequests(const Scene& scene) {
    std::vector<SpriteRequest> requests;
    for (const SpriteRenderer* s : SceneSprites(scene))
        if (!s->sprite.empty()) requests.emplace_back(s->sprite, s->Placement().size);
    return requests;
}

ScenePreloadPlan PlanScenePreload(const Scene& scene, const Camera& camera) {
    const Rect view = camera.VisibleWorldRect();
    ScenePreloadPlan plan;
    for (const SpriteRenderer* s : SceneSprites(scene)) {
        if (s->sprite.empty()) continue;
        // The bounds are asked for last, so an inactive or hidden sprite goes to later without
        // them.
        const bool shown = s->Owner().ActiveInHierarchy() && s->IsVisible() && Overlaps(*s->WorldBounds(), view);
        (shown ? plan.now : plan.later).emplace_back(s->sprite, s->Placement().size);
    }
    return plan;
}

void PreloadSceneSprites(Renderer& renderer, const Scene& scene, const Camera& camera) {
    Camera frame = camera;
    renderer.FitCamera(frame);  // as DrawScene will
    ScenePreloadPlan plan = PlanScenePreload(scene, frame);
    // The blocking call comes first, so these jobs do not queue behind the later ones.
    renderer.Sprites().Preload(plan.now, frame.PixelsPerUnit());
    renderer.Sprites().PreloadAsync(plan.later, frame.PixelsPerUnit());
}

}  // namespace engine
