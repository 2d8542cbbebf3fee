#pragma once
// What the heads-up screens of the battles fought in rounds share (the PvP duel, the
// two-players battle): a health bar's number and fill, the round countdown, and the
// subscriptions a shown screen holds.
#include "engine/events/Event.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class RoundBattleModel;

namespace RoundHud {

// The health as a whole number ("63" for 62.6) and the fill at health / full health.
void ShowHealth(engine::ui::Text* text, engine::ui::Slider* slider, float health, float fullHealth);
// The model's countdown text at its scale; the countdown is hidden between countdowns
// and without a model.
void ShowCountdown(const RoundBattleModel* model, engine::ui::Text* text, engine::GameObject* countdown);
// The countdown cleared and back at scale 1 (the screen is hidden).
void ClearCountdown(engine::ui::Text* text, engine::GameObject* countdown);

}  // namespace RoundHud

// Subscriptions ended together (when the screen hides or its mode is torn down). Ended
// ones are kept until the next Clear: a dispatch under way still calls them, as it calls
// whatever was removed during it. None is called once this is gone; the models may
// outlive the screen, or go first.
class HudWatches {
public:
    void Watch(engine::Event<>& event, std::function<void()> onEvent);
    void Clear();

private:
    std::vector<engine::Subscription> _watching;
    std::vector<engine::Subscription> _ended;
};
