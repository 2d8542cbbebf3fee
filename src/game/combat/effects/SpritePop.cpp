/*
 * Animates the scale and alpha of an object's sprites from the time since the last restart.
 * Restart and Tick only change that time; Apply derives the whole look from it, so nothing
 * accumulates between frames. Past the duration the progress stays at 1 and the final look holds.
 */
#include "game/combat/effects/SpritePop.h"

#include "engine/scene/ComponentReader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <algorithm>

void SpritePop::Restart() {
    _elapsed = 0.0f;
    Apply();
}

void SpritePop::Tick(float dt) {
    _elapsed += dt;
    Apply();
}

void SpritePop::Apply() {
    const float d = duration > 0 ? duration : 1e-3f;
    const float p = std::clamp(_elapsed / d, 0.0f, 1.0f);
    // Ease out: quick growth, then it holds.
    const float grow = std::clamp(p * 3.0f, 0.0f, 1.0f);
    // With from 0.5, to 1.1 and duration 0.45, at 0.075 s p is 1/6, grow 0.5, g 0.75 and the scale
    // factor 0.95.
    const float g = 1.0f - (1.0f - grow) * (1.0f - grow);
    const float k = from + (to - from) * g;
    // A fadeFrom of 1 or more means no fade and avoids dividing by zero. With 0.5, p = 0.75 gives
    // alpha 0.5.
    const float fade = fadeFrom < 1.0f ? std::clamp((p - fadeFrom) / (1.0f - fadeFrom), 0.0f, 1.0f) : 0.0f;
    for (const auto& c : Owner().Components())
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
            s->alpha = 1.0f - fade;
        }
    engine::Transform& t = Owner().GetTransform();
    // The base scale is taken once, before the first change; reading it again later would multiply
    // the factors.
    if (!_haveBase) {
        _baseScale = t.localScale;
        _haveBase = true;
    }
    t.localScale = _baseScale * k;
}

void RegisterSpritePopComponent() {
    engine::PrefabLibrary::RegisterComponent("SpritePop", [](engine::GameObject& obj, const nlohmann::json& data,
                                                             const std::string& file) {
        engine::ComponentReader f(data, file, "SpritePop");
        auto* p = obj.AddComponent<SpritePop>();
        f.Opt("duration", p->duration);
        f.Opt("from", p->from);
        f.Opt("to", p->to);
        f.Opt("fadeFrom", p->fadeFrom);
        // Applies the first moment again, now with the template's values.
        p->Restart();
        return f.Ok();
    });
}
