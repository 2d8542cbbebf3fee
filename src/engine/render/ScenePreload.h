#pragma once
// Preloading what a scene will draw: every SpriteRenderer in it, active or not
// (pooled objects wait inactive and show up later), at its world size.
#include "engine/render/SpriteCache.h"

#include <vector>

namespace engine {

class Camera;
class Renderer;
class Scene;

std::vector<SpriteRequest> SceneSpriteRequests(const Scene& scene);

// What the next frame shows first, the rest behind it.
struct ScenePreloadPlan {
    std::vector<SpriteRequest> now;    // drawn by the camera as the scene stands
    std::vector<SpriteRequest> later;  // hidden, inactive or out of view
};
ScenePreloadPlan PlanScenePreload(const Scene& scene, const Camera& camera);

// Blocks until the sprites the next frame draws are there (at the pixels-per-unit
// this camera draws with), and hands the rest to the workers, so the first frame
// is not kept waiting for the pools.
void PreloadSceneSprites(Renderer& renderer, const Scene& scene, const Camera& camera);

}  // namespace engine
