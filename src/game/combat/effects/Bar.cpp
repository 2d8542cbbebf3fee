#include "game/combat/effects/Bar.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <cmath>

void Bar::SetValue(float value) { _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

std::optional<engine::Rect> Bar::WorldBounds() const {
    const engine::Transform& t = Owner().GetTransform();
    engine::Vec2 s = t.LossyScale();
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
    if (renderer.DrawSpriteFill(sprite, engine::Rect{tl.x, tl.y, w, h}, _value, tint)) return;
    const float right = b.x + b.w * _value;
    renderer.FillQuad({engine::Vec2{b.x, b.y}, engine::Vec2{right, b.y}, engine::Vec2{right, b.y + b.h},
                       engine::Vec2{b.x, b.y + b.h}},
                      engine::Renderer::kPlaceholder, camera);
}

void RegisterBarComponent() {
    engine::PrefabLibrary::RegisterComponent("Bar", [](engine::GameObject& obj, const nlohmann::json& data,
                                                       const std::string& file) {
        engine::FieldReader f(data, file, "Bar");
        f.CheckKnown({"type", "sprite", "size", "offset", "order", "value", "tint"});
        auto* bar = obj.AddComponent<Bar>();
        f.Read("sprite", bar->sprite);
        f.ReadVec2("size", bar->size);
        f.ReadVec2("offset", bar->offset);
        f.Read("order", bar->order);
        float value = 1.0f;
        if (f.Read("value", value)) bar->SetValue(value);
        std::string tint;
        if (f.Read("tint", tint)) bar->tint = engine::Color::FromHex(tint.c_str());
        return f.Ok();
    });
}
