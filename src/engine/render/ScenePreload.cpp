/*
 * Gathers the name and world size of the sprites in a scene and has the sprite cache make their
 * textures ahead of drawing.
 */
#include "engine/render/ScenePreload.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<SpriteRequest> SceneSpriteRequests(const Scene& scene) {
    std::vector<SpriteRequest> requests;
    std::vector<SpriteRenderer*> sprites;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(sprites);
    for (const SpriteRenderer* s : sprites)
        if (!s->sprite.empty()) requests.emplace_back(s->sprite, s->Placement().size);
    return requests;
}

void PreloadSceneSprites(Renderer& renderer, const Scene& scene, const Camera& camera) {
    // Fitted on a copy: pixels per unit decide the texture size, and an unfitted viewport could
    // preload sizes that drawing never asks for.
    Camera frame = camera;
    renderer.FitCamera(frame);  // as DrawScene will
    renderer.Sprites().Preload(SceneSpriteRequests(scene), frame.PixelsPerUnit());
}

}  // namespace engine
