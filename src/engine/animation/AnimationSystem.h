#pragma once
// Ticks every enabled Animator on an active object, once per frame, with the frame's
// scaled delta; hook it into the frame loop next to the other engine systems:
//   app.OnUpdate.Add([&](float dt) { AnimationSystem::Update(app.GetScene(), dt); });
// Animators are gathered before any of them runs, so event handlers may create or
// destroy objects (a released weapon, a hit effect) during the pass.
namespace engine {

class Scene;

class AnimationSystem {
public:
    static void Update(const Scene& scene, float dt);
};

}  // namespace engine
