#pragma once
// The title card in front of everything when the game opens: the game's name and the
// enter button. The first screen the start-up installs; it shows until the player
// goes in (its button, Enter / A, or the back action), and it steps aside by itself
// once another mode or UI state than the first one is entered, since then the player
// is in.
//
// Built from templates/ui/StartPanelWindow.json.
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "game/core/UIView.h"

#include <vector>

namespace engine::ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace engine::ui

class StartPanelWindow : public UIView {
public:
    static constexpr const char* TemplateName = "ui/StartPanelWindow";
    static constexpr int TitleId = 1100;
    static constexpr int EnterId = 90;

    static StartPanelWindow* Create(engine::GameObject& parent);

    engine::ui::Button* EnterButton = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* EnterText = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    bool IsOpen() const;

private:
    void Enter();
    // Installed before the mode switcher exists: it watches the switches from the
    // first frame on, after the start-up has entered the first mode.
    engine::Routine StepAsideOnModeSwitch();

    engine::ui::PanelAnimator* _animator = nullptr;
    engine::ScopedRoutine _watch;
    std::vector<engine::Subscription> _subscriptions;
};
