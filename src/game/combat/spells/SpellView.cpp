/*
 * Drives a spell sprite through two scale states on one clock: a growing start, then a steady
 * pulse. Tick picks the state by comparing _playing with the start name, so ticks do nothing until
 * PlayStartAnimation has set it. Each scale is taken from the full size captured in BindSprite,
 * not from the current size, so rounding does not build up over frames.
 */
#include "game/combat/spells/SpellView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <cmath>
#include <numbers>

void SpellView::BindSprite() {
    _sprite = Owner().GetComponent<engine::SpriteRenderer>();
    if (_sprite) _fullSize = _sprite->size;
}

void SpellView::PlayStartAnimation() {
    _playing = _startAnimationName;
    _time = 0.0f;
    ApplyScale(START_SCALE);
}

void SpellView::OnStartAnimationEnded() {
    _playing = _idleAnimationName;
    _time = 0.0f;
    ApplyScale(1.0f);
}

void SpellView::Tick(float deltaTime) {
    if (_playing.empty()) return;
    _time += deltaTime;
    if (_playing == _startAnimationName) {
        if (_time >= START_SECONDS) {
            OnStartAnimationEnded();
            return;
        }
        // Eases out: fast at first, settling on the full size.
        const float t = _time / START_SECONDS;
        // At half the start time t is 0.5, the eased share is 0.75 and the scale is 0.2 + 0.8 *
        // 0.75 = 0.8.
        ApplyScale(START_SCALE + (1.0f - START_SCALE) * (1.0f - (1.0f - t) * (1.0f - t)));
        return;
    }
    // The clock restarted at 0, so the sine begins at 0 and the pulse picks up at scale 1; 0.4 s
    // later it peaks at 1.04.
    const float phase = std::fmod(_time, IDLE_PERIOD) / IDLE_PERIOD;
    ApplyScale(1.0f + IDLE_PULSE * std::sin(2.0f * std::numbers::pi_v<float> * phase));
}

void SpellView::ApplyScale(float share) {
    if (_sprite) _sprite->size = _fullSize * share;
}

void RegisterSpellViewComponent() {
    engine::PrefabLibrary::RegisterComponent("SpellView", [](engine::GameObject& obj, const nlohmann::json& data,
                                                             const std::string&) {
        auto* view = obj.AddComponent<SpellView>();
        if (data.contains("start") && data["start"].is_string()) view->_startAnimationName = data["start"].get<std::string>();
        if (data.contains("idle") && data["idle"].is_string()) view->_idleAnimationName = data["idle"].get<std::string>();
        // Components are made in template order: the sprite comes first.
        view->BindSprite();
        return view != nullptr;
    });
}
