#pragma once
// A spell's effect on the field (the magic dome, the berserk aura, the healing totem):
// its sprite grows in when the spell is cast and then breathes while it lasts. Only
// the sprite changes size, never the object, so a collider on it keeps its shape.
// The two states are named on the object; the fighter's spell timers tick it.
//
// Template: { "type": "SpellView", "start": "dome_start", "idle": "dome_idle" }
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine { class SpriteRenderer; }

class SpellView : public engine::Component {
public:
    // The start state grows the object from START_SCALE of its size to all of it.
    static constexpr float START_SECONDS = 0.35f;
    static constexpr float START_SCALE = 0.2f;
    // The idle state swells and shrinks by IDLE_PULSE of its size once per IDLE_PERIOD.
    static constexpr float IDLE_PERIOD = 1.6f;
    static constexpr float IDLE_PULSE = 0.04f;

    // Takes the object's sprite and its size as the full size; called by the template
    // after the sprite is made (a SpellView without a sprite has nothing to show).
    void BindSprite();

    void PlayStartAnimation();
    // The end of the start state: on to the idle state.
    void OnStartAnimationEnded();
    // Advances the state playing by deltaTime seconds.
    void Tick(float deltaTime);

    // The name of the state playing; empty before the first start.
    const std::string& CurrentAnimation() const { return _playing; }

    std::string _startAnimationName = "start";
    std::string _idleAnimationName = "idle";

private:
    void ApplyScale(float share);

    engine::SpriteRenderer* _sprite = nullptr;
    engine::Vec2 _fullSize{1.0f, 1.0f};
    std::string _playing;
    float _time = 0.0f;
};

// Registers the "SpellView" template component.
void RegisterSpellViewComponent();
