/*
 * Runs the pause panel and the give-up dialogue inside it, of which one window is visible at a
 * time. SetActive puts the panel into its starting form for the running mode, and OpenDialogue
 * swaps the window for the dialogue. The ways out differ in who ends the pause: resuming asks the
 * state machine for the battle state, while leaving and giving up hide the panel and release the
 * pause themselves before they hand over to the mode switch or the battle's end. Leaving an
 * infinity run is left wholly to its controller.
 */
#include "game/ui/battle/BattlePausePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/modes/campaign/CampaignAnalytics.h"
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ModeAnalytics.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/battle/BackWorks.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

// None of the battle states is timed, so the state machine does not refuse a resume that follows
// quickly on another transition.
State BattlePausePanel::BattleStateOf(Mode mode) {
    switch (mode) {
        case Mode::Campaign: return State::CampaignBattle;
        case Mode::Infinity: return State::InfinityBattle;
        case Mode::TwoPlayers: return State::TwoPlayersBattle;
        case Mode::PvP: return State::PvPBattle;
        case Mode::Tutorial: return State::Tutorial;
        default: return State::MainMenu;
    }
}

BattlePausePanel* BattlePausePanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<BattlePausePanel>() : nullptr;
}

void BattlePausePanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string buttons = "Window/Buttons/";
    // The same node is bound twice: its animator plays the opening, its object is hidden while the
    // dialogue is up.
    bind.Bind("Window", &Animator);
    bind.BindObject("Window", &_window);
    bind.Bind("Window/Header/Title", &titleText);
    bind.Bind(buttons + "Resume", &resumeButton);
    bind.Bind(buttons + "Resume/Label", &resumeButtonText);
    bind.Bind(buttons + "Restart", &restartButton);
    bind.Bind(buttons + "Restart/Label", &restartButtonText);
    bind.Bind(buttons + "Exit", &exitButton);
    bind.Bind(buttons + "Exit/Label", &exitButtonText);
    bind.Bind(buttons + "ExitPvP", &exitPVPButton);
    bind.Bind(buttons + "ExitPvP/Label", &exitButtonPVPText);
    bind.BindObject(buttons + "Warning", &warningPVP);
    bind.Bind(buttons + "Warning/Text", &warningPVPText);
    const std::string dialogue = "ExitDialogue/Window/";
    bind.BindObject("ExitDialogue", &exitDialogueWindow);
    bind.Bind("ExitDialogue/Window", &_dialogueAnimator);
    bind.Bind(dialogue + "Header/Title", &dialogueWindowTitleText);
    bind.Bind(dialogue + "Description", &dialogueWindowDescriptionText);
    bind.Bind(dialogue + "Close", &exitDialogueButton);
    bind.Bind(dialogue + "GiveUp", &exitDialogueWithTextButton);
    bind.Bind(dialogue + "GiveUp/Label", &exitDialogueWithTextText);
    bind.Bind(dialogue + "Resume", &dwResumeButton);
    bind.Bind(dialogue + "Resume/Label", &resumeDialogueWindowText);
}

void BattlePausePanel::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    Bind(resumeButton, [this] { Resume(); });
    Bind(restartButton, [&ctx] { ctx.ScenesManager->Restart(); });
    Bind(exitButton, [this] { Exit(); });
    Bind(exitPVPButton, [this] { OpenDialogue(); });
    Bind(exitDialogueButton, [this] { CloseDialogueAndResume(); });
    Bind(dwResumeButton, [this] { CloseDialogueAndResume(); });
    Bind(exitDialogueWithTextButton, [this] { GiveUp(); });
    const LM& lm = *ctx.LM;
    // Followed words are bound once here, so SetActive has no captions to set. Both exit buttons
    // share one word.
    lm.FollowWord(titleText, TitleId);
    lm.FollowWord(warningPVPText, WarningPvPId);
    lm.FollowWord(resumeButtonText, ResumeId);
    lm.FollowWord(restartButtonText, RestartId);
    lm.FollowWord(exitButtonText, ExitId);
    lm.FollowWord(exitButtonPVPText, ExitId);
    lm.FollowWord(dialogueWindowTitleText, DialogueTitleId);
    lm.FollowWord(dialogueWindowDescriptionText, DialogueDescriptionId);
    lm.FollowWord(exitDialogueWithTextText, GiveUpId);
    lm.FollowWord(resumeDialogueWindowText, DialogueResumeId);
    // The focus starts on resume, which Escape and B press too.
    BackWorksFirstOf(Owner(), {resumeButton});
    // The dialogue has its own focus and back action. While it is open the resume button's window
    // is inactive, so the panel's back action finds nothing to press and the two do not compete.
    if (exitDialogueWindow) {
        exitDialogueWindow->AddComponent<engine::ui::FocusScope>();
        engine::ui::BackPresses(*exitDialogueWindow, exitDialogueButton);
    }
}

void BattlePausePanel::Bind(engine::ui::Button* button, std::function<void()> action) {
    BindClicked(button, *_globalContext, std::move(action));
}

Mode BattlePausePanel::CurrentMode() const { return _globalContext->ScenesManager->CurrentMode; }

// One panel serves all battle modes, so the mode is read on each call. The same reset runs on
// hiding as on showing, which makes repeated calls harmless to the layout.
void BattlePausePanel::SetActive(bool isActive) {
    // Undoes OpenDialogue: without this, a panel closed from the dialogue would next open on the
    // question instead of its own window.
    if (exitDialogueWindow) exitDialogueWindow->SetActive(false);
    if (_window) _window->SetActive(true);
    const bool pvp = CurrentMode() == Mode::PvP;
    if (warningPVP) warningPVP->SetActive(pvp);
    if (exitPVPButton) exitPVPButton->Owner().SetActive(pvp);
    // Restart and the plain exit are the opposite of the PvP pair: a duel can be neither restarted
    // nor left without the question.
    for (engine::ui::Button* button : {restartButton, exitButton})
        if (button) button->Owner().SetActive(!pvp);
    AnalyticsManager& ads = *_globalContext->AnalyticsManager;
    if (isActive) ads.ShowBanner();
    else ads.HideBanner();
    UIView::SetActive(isActive);
    // Played after the panel is switched on, so the animation starts on an active window.
    if (isActive && Animator) Animator->Play("open");
}

bool BattlePausePanel::IsDialogueOpen() const { return exitDialogueWindow && exitDialogueWindow->ActiveSelf(); }

// Only asks for the state; the panel is not hidden and the pause not released here, unlike in
// HideAndUnpause.
void BattlePausePanel::Resume() { _globalContext->StateMachine->SetState(BattleStateOf(CurrentMode())); }

// For exits that do not go through the state machine from here, and so must clear the panel and
// the pause themselves.
void BattlePausePanel::HideAndUnpause() {
    SetActive(false);
    _globalContext->ScenesManager->SetPause(false);
}

void BattlePausePanel::Exit() {
    GlobalContext& ctx = *_globalContext;
    switch (CurrentMode()) {
        case Mode::Infinity:
            // The controller does the rest of the leaving, so the panel is neither hidden nor
            // unpaused here. Without a running controller the button does nothing.
            if (InfinityModeGameController* run = ctx.GameplayManager->InfinityController.get()) run->LeaveInfinity();
            return;
        case Mode::Campaign:
            // Sent before the mode is switched, then falls through to the common exit, which a
            // two-players battle takes without a report.
            ModeAnalytics::Send(CampaignAnalytics::EndedByEvent, CampaignAnalytics::EndedByLeaveParams());
            [[fallthrough]];
        default:
            HideAndUnpause();
            ctx.ScenesManager->ActivateGameMode(Mode::MainMenu);
    }
}

void BattlePausePanel::OpenDialogue() {
    if (!exitDialogueWindow) return;
    // The question stands alone: the panel's own window steps back behind it.
    if (_window) _window->SetActive(false);
    exitDialogueWindow->SetActive(true);
    if (_dialogueAnimator) _dialogueAnimator->Play("open");
}

// Names the PvP state outright, since the dialogue opens only from the exit button that SetActive
// shows in PvP alone. SetActive(false) also brings the panel's own window back for the next pause.
void BattlePausePanel::CloseDialogueAndResume() {
    if (exitDialogueWindow) exitDialogueWindow->SetActive(false);
    SetActive(false);
    _globalContext->StateMachine->SetState(State::PvPBattle);
}

void BattlePausePanel::GiveUp() {
    // The pause is released first, so the battle's end runs with game time moving.
    HideAndUnpause();
    _globalContext->GameplayManager->TryEndBattle(true, false);
}

void BattlePausePanel::DescribeState(nlohmann::ordered_json& facts) const { facts["DialogueOpen"] = IsDialogueOpen(); }
