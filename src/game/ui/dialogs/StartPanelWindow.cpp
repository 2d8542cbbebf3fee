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
    _watch = ctx.Platform->Routines->Start(StepAsideOnModeSwitch());
}

engine::Routine StartPanelWindow::StepAsideOnModeSwitch() {
    co_await engine::NextFrame();
    // The first mode was entered behind the card; a later switch means the player is
    // past it (a script that switches modes, a screen behind that was reached).
    _subscriptions.push_back(_globalContext->ScenesManager->OnModeChanged.Subscribe([this] {
        if (IsOpen()) SetActive(false);
    }));
}

void StartPanelWindow::Enter() {
    if (_animator && _animator->Play("close")) return;
    SetActive(false);
}

bool StartPanelWindow::IsOpen() const { return Owner().ActiveSelf(); }
