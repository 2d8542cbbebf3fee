#pragma once
// What the heads-up screens of the battles fought in rounds share (the PvP duel, the
// two-players battle): a health bar's number and fill, the round countdown, and the
// subscriptions a shown screen holds.
#include "engine/events/Event.h"

#include <functional>
#include <memory>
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

// Subscriptions dropped together (when the screen hides or its mode is torn down). A
// callback never runs once this is gone; dropping stays the owner's to do while the
// events still exist.
class HudWatches {
public:
    void Watch(engine::Event<>& event, std::function<void()> onEvent);
    void Clear();

private:
    std::vector<std::function<void()>> _unwatch;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
