#pragma once
// Makes the sprites of its object pop: each time the object is shown they grow from
// `from` to `to` times their size in the first third of `duration` and fade out from
// `fadeFrom` (a fraction of the duration) to its end. Ticked with the other effects
// (Renderer::Update), draws nothing itself.
//
// Template: { "type": "SpritePop", "duration": 0.45, "from": 0.5, "to": 1.1, "fadeFrom": 0.5 }
#include "engine/render/Drawable.h"

class SpritePop : public engine::Drawable {
public:
    float duration = 0.45f;
    float from = 0.5f;
    float to = 1.0f;
    float fadeFrom = 0.5f;

    SpritePop() { SetKind(engine::ComponentKind::Ticking); }
    // Back to the first moment (also done whenever the object is shown).
    void Restart();
    float Elapsed() const { return _elapsed; }

    void OnAttach() override { Restart(); }
    void OnActiveChanged(bool active) override {
        if (active) Restart();
    }
    void Tick(float dt) override;
    int SortingOrder() const override { return 0; }
    bool IsVisible() const override { return false; }
    void Draw(engine::Renderer&, const engine::Camera&) override {}

private:
    void Apply();
    float _elapsed = 0.0f;
    engine::Vec2 _baseScale{1, 1};
    bool _haveBase = false;
};

void RegisterSpritePopComponent();
