/*
 * Writes battle values into HUD widgets, each of which may be null, and holds a screen's event
 * subscriptions as one group: Watch adds to it, Clear retires it whole.
 */
#include "game/ui/battle/RoundHud.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/modes/rounds/RoundBattleModel.h"

#include <cmath>
#include <string>

namespace RoundHud {

void ShowHealth(engine::ui::Text* text, engine::ui::Slider* slider, float health, float fullHealth) {
    // Rounds to nearest: 0.4 health shows as 0 although the bar still has a little fill.
    if (text) text->text = std::to_string(std::lround(health));
    // A full health of 0 gives an empty bar instead of a division by zero.
    if (slider) slider->SetValue(fullHealth > 0.0f ? health / fullHealth : 0.0f, false);
}

void ShowCountdown(const RoundBattleModel* model, engine::ui::Text* text, engine::GameObject* countdown) {
    const std::string shown = model ? model->StartTimerText() : std::string();
    if (text) text->text = shown;
    if (!countdown) return;
    countdown->SetActive(!shown.empty());
    const float scale = model ? model->StartTimerScale() : 1.0f;
    countdown->GetTransform().localScale = {scale, scale};
}

void ClearCountdown(engine::ui::Text* text, engine::GameObject* countdown) {
    if (text) text->text.clear();
    if (countdown) countdown->GetTransform().localScale = {1.0f, 1.0f};
}

}  // namespace RoundHud

void HudWatches::Watch(engine::Event<>& event, std::function<void()> onEvent) {
    _watching.push_back(event.Subscribe(std::move(onEvent)));
}

void HudWatches::Clear() {
    // Overwriting _ended destroys the group retired by the previous Clear; the current one is
    // moved there first, so Reset runs on stored subscriptions.
    _ended = std::move(_watching);
    _watching.clear();
    for (engine::Subscription& s : _ended) s.Reset();
}
