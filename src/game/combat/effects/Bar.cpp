/*
 * Shows a 0..1 value as a partly drawn sprite in the world. The value is clamped where it is set,
 * so drawing can use it as a plain fraction. Drawing starts from the world bounds, built from the
 * owner's position and scale, and turns them into a pixel rectangle for the renderer.
 */
#include "game/combat/effects/Bar.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <cmath>

// std::clamp would hand a NaN straight back, so it is caught first.
void Bar::SetValue(float value) { _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

std::optional<engine::Rect> Bar::WorldBounds() const {
    const engine::Transform& t = Owner().GetTransform();
    engine::Vec2 s = t.LossyScale();
    // A mirrored owner has a negative scale: the size drops the sign, while the offset below keeps
    // it and changes sides. With scale (-2, 1), size 1.5 x 0.16 gives 3 x 0.16, and offset x 0.5
    // becomes -1.
    engine::Vec2 full{size.x * std::abs(s.x), size.y * std::abs(s.y)};
    engine::Vec2 c = t.Position() + engine::Vec2{offset.x * s.x, offset.y * s.y};
    return engine::Rect{c.x - full.x * 0.5f, c.y - full.y * 0.5f, full.x, full.y};
}

void Bar::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
    const engine::Rect b = *WorldBounds();
    const float ppu = camera.PixelsPerUnit();
    const float w = b.w * ppu, h = b.h * ppu;
    if (!(w > 0) || !(h > 0)) return;
    // Top-left of the full bar on screen (y down).
    const engine::Vec2 tl = camera.WorldToScreen({b.x, b.y + b.h});
    // When the sprite fill reports failure, a flat quad in world units stands in, cut at the same
    // fraction: width 1.5 at value 0.4 ends 0.6 from the left edge.
    if (renderer.DrawSpriteFill(sprite, engine::Rect{tl.x, tl.y, w, h}, _value, tint)) return;
    const float right = b.x + b.w * _value;
    renderer.FillQuad({engine::Vec2{b.x, b.y}, engine::Vec2{right, b.y}, engine::Vec2{right, b.y + b.h},
                       engine::Vec2{b.x, b.y + b.h}},
                      engine::Renderer::kPlaceholder, camera);
}

void RegisterBarComponent() {
    engine::PrefabLibrary::RegisterComponent("Bar", [](engine::GameObject& obj, const nlohmann::json& data,
                                                       const std::string& file) {
        engine::ComponentReader f(data, file, "Bar");
        auto* bar = obj.AddComponent<Bar>();
        f.Opt("sprite", bar->sprite);
        f.Opt("size", bar->size);
        f.Opt("offset", bar->offset);
        f.Opt("order", bar->order);
        float value = 1.0f;
        // Goes through SetValue, so a template value is clamped too.
        if (f.Opt("value", value)) bar->SetValue(value);
        f.Opt("tint", bar->tint);
        return f.Ok();
    });
}
