/*
 * Collects the enabled animators from the scene's roots down, then updates them parents first.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace engine {
namespace {

// Subtrees without an animator (the UI, weapons, the backdrop) are skipped whole.
void Gather(const GameObject& obj, std::vector<Animator*>& out) {
    if (!obj.Holds(Animator::kKind) || !obj.ActiveSelf() || obj.IsDestroyed()) return;
    for (const auto& c : obj.Components())
        if (auto* a = KindCast<Animator>(c.get()); a && a->Enabled()) out.push_back(a);
    for (const auto& ch : obj.Children()) Gather(*ch, out);
}

}  // namespace

void AnimationSystem::Update(const Scene& scene, float dt) {
    std::vector<Animator*> animators;
    for (const auto& root : scene.Roots()) Gather(*root, animators);
    // An earlier animator's event handler may have destroyed this owner since the gathering. The
    // check relies on destroyed objects staying in memory until the pass ends.
    for (Animator* a : animators)
        if (!a->Owner().IsDestroyed()) a->Update(dt);
}

}  // namespace engine
