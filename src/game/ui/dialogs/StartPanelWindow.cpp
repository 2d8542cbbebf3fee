/*
 * Shows a card built from a template and hides it by one of two routes. The button and the back
 * action go through Enter, which prefers the closing animation; a mode or state change hides the
 * card at once. OnAttach must have bound the button before OnInstall wires it.
 */
#include "game/ui/dialogs/StartPanelWindow.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"

StartPanelWindow* StartPanelWindow::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<StartPanelWindow>() : nullptr;
}

void StartPanelWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("", &_animator);
    bind.Bind("TitleRibbon/Title", &TitleText);
    bind.Bind("Enter", &EnterButton);
    bind.Bind("Enter/Label", &EnterText);
}

void StartPanelWindow::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    ctx.LM->FollowWord(TitleText, TitleId);
    ctx.LM->FollowWord(EnterText, EnterId);
    BindClicked(EnterButton, ctx, [this] { Enter(); });
    engine::ui::BackPresses(Owner(), EnterButton);
    // The routine handle is kept in a member, because the routine uses this object after its first
    // wait.
    _watch = ctx.Platform->Routines->Start(StepAsideOnModeSwitch());
}

engine::Routine StartPanelWindow::StepAsideOnModeSwitch() {
    co_await engine::NextFrame();
    // The first mode and its screen were entered behind the card; a later switch of
    // either means the player is past it (a script that switches modes or screens).
    auto stepAside = [this] {
        // The subscriptions outlive the first switch, so later switches find the card already
        // hidden and do nothing.
        if (IsOpen()) SetActive(false);
    };
    _subscriptions.push_back(_globalContext->ScenesManager->OnModeChanged.Subscribe(stepAside));
    _subscriptions.push_back(_globalContext->StateMachine->OnStateChanged.Subscribe(stepAside));
}

void StartPanelWindow::Enter() {
    // When the animator accepts "close", the card is left active here so the animation can be
    // seen; without an animator, or if it declines, the card is hidden immediately.
    if (_animator && _animator->Play("close")) return;
    SetActive(false);
}

bool StartPanelWindow::IsOpen() const { return Owner().ActiveSelf(); }
