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
// Blocks until the textures are there, at the pixels-per-unit this camera draws with.
void PreloadSceneSprites(Renderer& renderer, const Scene& scene, const Camera& camera);

}  // namespace engine
