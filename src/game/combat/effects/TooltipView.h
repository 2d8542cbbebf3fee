#pragma once
// A floating damage number: rises 2 units over its life and fades in its second half
// (WorldSpaceUIPool drives it). The text is white; a dark copy behind it (the
// optional "Shadow") keeps it readable on a bright field and fades along.
//
// Template: { "type": "TooltipView" } on an object with a child "Inner" that holds
// "Text" (and optionally "Shadow"), each with a WorldText.
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace engine { class Transform; namespace text { class TextDrawable; } }

class TooltipView : public engine::Component {
public:
    static constexpr engine::Vec2 POOL_POSITION{9999.0f, 9999.0f};

    bool IsInPool = true;
    float TooltipTimeTmp = 0.0f;
    engine::Vec2 StartPos;
    engine::Vec2 LerpDistance;  // where the rise ends
    engine::Color WhiteTransparent{255, 255, 255, 0};
    engine::Transform* ThisRectTransform = nullptr;
    engine::Transform* InnerRectTransform = nullptr;
    engine::text::TextDrawable* Text = nullptr;
    engine::text::TextDrawable* Shadow = nullptr;

    void OnAttach() override { ThisRectTransform = &Owner().GetTransform(); }
    // Finds Inner, Text and Shadow; templates build children after components, so the
    // first use does it.
    void Bind();
    void SetText(const std::string& text);
    const std::string& GetText() const;
    // p in 0..1 of its life: on the line from StartPos to LerpDistance; past the half
    // the colour goes from opaque white toward WhiteTransparent.
    void SetInnerStep(float p);
    // In the pool or out: parked at (9999, 9999) and white again.
    void SetPoolStatus(bool inPool);

    engine::Color TextColor() const { return _color; }
    float Opacity() const { return float(_color.a) / 255.0f; }

private:
    void ApplyColor(engine::Color c);
    bool _bound = false;
    engine::Color _color = engine::Color::White();
};

void RegisterTooltipViewComponent();
