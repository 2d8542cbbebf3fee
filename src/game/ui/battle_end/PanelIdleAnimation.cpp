/*
 * Scales the banner and the rays along sine waves while a name is set; Stop clears the name, which
 * makes Tick return early.
 */
#include "game/ui/battle_end/PanelIdleAnimation.h"

#include "engine/scene/Transform.h"

#include <cmath>

void PanelIdleAnimation::Play(const std::string& name) {
    _playing = name;
    _time = 0.0f;
}

void PanelIdleAnimation::Stop() {
    _playing.clear();
    _time = 0.0f;
    for (engine::Transform* part : {Banner, Rays})
        if (part) part->localScale = {1.0f, 1.0f};
}

void PanelIdleAnimation::Tick(float dt) {
    if (_playing.empty()) return;
    _time += dt;
    // Half a breath per second times a full turn: one breath takes two seconds.
    const float phase = _time * BREATHS_PER_SECOND * 6.2831853f;
    if (Banner) {
        const float breath = 1.0f + BREATH_SCALE * std::sin(phase);
        Banner->localScale = {breath, breath};
    }
    if (Rays) {
        // The quarter-turn lead makes the rays widest as the banner passes its normal size.
        const float breath = 1.0f + RAYS_BREATH_SCALE * std::sin(phase + 1.5707963f);
        Rays->localScale = {breath, breath};
    }
}
