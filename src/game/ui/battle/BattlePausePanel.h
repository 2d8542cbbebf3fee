#pragma once
// The pause panel of a battle (UI state BattlePause): resume, restart and exit; in a
// PvP duel a warning and an exit that asks first, in its dialogue, whether to give
// the duel up (a defeat) or fight on. A banner advert shows while it is open.
//
// Resume goes back to the battle of the running mode. Exit leaves a campaign level
// for the main menu, neither won nor lost ("campaign_ended_by" "leave"), ends an
// infinity run as the run's own leave does, and leaves a two-players battle. Every
// button plays the click. The back action resumes; in the dialogue it closes the
// dialogue, which also resumes the duel.
//
// Built from templates/ui/BattlePausePanel.json.
#include "game/core/UIView.h"
#include "game/modes/Mode.h"
#include "game/ui/State.h"

#include <functional>

namespace engine {
class GameObject;
namespace ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace ui
}  // namespace engine

class BattlePausePanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/BattlePausePanel";
    static constexpr int TitleId = 1130;
    static constexpr int WarningPvPId = 501;
    static constexpr int ResumeId = 84;
    static constexpr int RestartId = 502;
    static constexpr int ExitId = 503;
    static constexpr int DialogueTitleId = 63;
    static constexpr int DialogueDescriptionId = 506;
    static constexpr int GiveUpId = 504;
    static constexpr int DialogueResumeId = 505;

    static BattlePausePanel* Create(engine::GameObject& parent);

    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* resumeButtonText = nullptr;
    engine::ui::Text* restartButtonText = nullptr;
    engine::ui::Text* exitButtonText = nullptr;
    engine::ui::Text* exitButtonPVPText = nullptr;
    engine::ui::Text* warningPVPText = nullptr;
    engine::ui::Button* resumeButton = nullptr;
    engine::ui::Button* restartButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* exitPVPButton = nullptr;
    engine::ui::Text* dialogueWindowTitleText = nullptr;
    engine::ui::Text* dialogueWindowDescriptionText = nullptr;
    engine::ui::Text* exitDialogueWithTextText = nullptr;
    engine::ui::Text* resumeDialogueWindowText = nullptr;
    engine::ui::Button* exitDialogueButton = nullptr;
    engine::ui::Button* exitDialogueWithTextButton = nullptr;
    engine::ui::Button* dwResumeButton = nullptr;
    engine::GameObject* exitDialogueWindow = nullptr;
    engine::GameObject* warningPVP = nullptr;
    engine::ui::PanelAnimator* Animator = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Shows the buttons of the running mode and closes the dialogue.
    void SetActive(bool isActive) override;
    bool IsDialogueOpen() const;
    // Whether the dialogue is open.
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // The battle state each mode's resume goes back to; outside a battle, the main menu.
    static State BattleStateOf(Mode mode);

private:
    void Bind(engine::ui::Button* button, std::function<void()> action);
    void Resume();
    void Exit();
    void OpenDialogue();
    void CloseDialogueAndResume();
    void GiveUp();
    // The panel goes, game time runs again.
    void HideAndUnpause();
    Mode CurrentMode() const;

    engine::ui::PanelAnimator* _dialogueAnimator = nullptr;
    engine::GameObject* _window = nullptr;
};
