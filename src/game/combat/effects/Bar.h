#pragma once
// A bar in the world (an enemy's health, the player's throw power): a value from 0 to
// 1 shown by a fill sprite cut off from the right, as the art asks, rather than
// squashed. Put it on the object that carries the trough sprite; the fill is drawn
// centred on the object at `offset`, over the trough.
//
// Template: { "type": "Bar", "sprite": "ui/health_bar_fill", "size": [1.5, 0.16],
//             "offset": [0, 0], "order": 51, "value": 1 }
#include "engine/render/Drawable.h"

#include <string>

class Bar : public engine::Drawable {
public:
    std::string sprite;
    engine::Vec2 size{1.5f, 0.16f};
    engine::Vec2 offset{};
    engine::Color tint = engine::Color::White();
    int order = 0;
    bool visible = true;

    float Value() const { return _value; }
    // Clamped to 0..1 (a NaN counts as 0).
    void SetValue(float value);

    int SortingOrder() const override { return order; }
    bool IsVisible() const override { return visible && _value > 0 && !sprite.empty(); }
    std::optional<engine::Rect> WorldBounds() const override;
    void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;

private:
    float _value = 1.0f;
};

void RegisterBarComponent();
