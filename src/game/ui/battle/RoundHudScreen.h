#pragma once
// The base of the heads-up screens of the battles fought in rounds (the PvP duel,
// the two-players battle): shown, the screen binds itself to the battle; hidden, or
// when the mode is torn down, it lets go, and the countdown is cleared and back at
// scale 1. The pause button, Escape and a pad's B open the pause panel.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class RoundHudScreen : public UIView {
public:
    engine::ui::Button* pauseButton = nullptr;
    engine::ui::Text* startTimerText = nullptr;
    // The countdown's burst and text, scaled together.
    engine::GameObject* StartTimer = nullptr;

    void SetActive(bool isActive) override;

protected:
    // Wires the pause button and the letting go at a mode change; call from OnInstall.
    void InstallRoundHud();
    // Follows the battle's model and fighters; Unbind lets go of all of it (and does
    // nothing when nothing is bound).
    virtual void Bind() = 0;
    virtual void Unbind() = 0;

private:
    engine::Subscription _modeChanging;
};
