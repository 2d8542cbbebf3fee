/*
 * Resolves the stored category and label to a sprite name and writes it into the SpriteRenderer on
 * the same object, on attachment and after each setter call.
 */
#include "engine/animation/SpriteResolver.h"

#include "engine/animation/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
    _category = std::move(category);
    _label = std::move(label);
    Apply();
}

void SpriteResolver::SetLabel(std::string label) {
    _label = std::move(label);
    Apply();
}

void SpriteResolver::Apply() {
    if (_category.empty()) return;
    auto* renderer = Owner().GetComponent<SpriteRenderer>();
    // Without a renderer `_sprite` keeps its old value, so it still names what was last written.
    if (!renderer) return;
    _sprite = SpriteLibrary::Resolve(_category, _label);
    renderer->sprite = _sprite;
}

}  // namespace engine
