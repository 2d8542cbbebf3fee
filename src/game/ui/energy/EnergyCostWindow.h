#pragma once
// The entry window of infinity mode, opened by the main menu's infinity button: what
// the mode is and its play button with the entry cost. Play starts the run for the
// mode the window was opened for (the switch takes the energy, or opens the energy
// shop when there is too little); for any other mode it does nothing.
//
// Built from templates/ui/EnergyCostWindow.json.
#include "game/core/UIView.h"
#include "game/modes/Mode.h"

#include <string>

namespace engine::ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace engine::ui

class LM;

class EnergyCostWindow : public UIView {
public:
    static constexpr const char* TemplateName = "ui/EnergyCostWindow";
    static constexpr int TitleId = 40;
    static constexpr int DescriptionId = 910;
    static constexpr int PlayId = 90;
    static constexpr int PlayIconPercent = 100;

    static EnergyCostWindow* Create(engine::GameObject& parent);

    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* DescriptionText = nullptr;
    engine::ui::Text* PlayButtonText = nullptr;
    engine::ui::Button* PlayButton = nullptr;
    engine::ui::Button* ExitButton = nullptr;

    // "Play", the energy icon and the cost.
    static std::string PlayText(const LM& lm);

    void OnAttach() override;
    void OnInstall() override;
    void SetActiveByMode(Mode mode);
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Play();
    void Close();

    Mode _mode = Mode::None;
    engine::ui::PanelAnimator* _animator = nullptr;
};
