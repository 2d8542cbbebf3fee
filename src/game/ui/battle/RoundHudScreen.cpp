#include "game/ui/battle/RoundHudScreen.h"

#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalContext.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/battle/RoundHud.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

void RoundHudScreen::SetActive(bool isActive) {
    if (isActive) {
        Bind();
    } else {
        Unbind();
        RoundHud::ClearCountdown(startTimerText, StartTimer);
    }
    UIView::SetActive(isActive);
}

void RoundHudScreen::InstallRoundHud() {
    engine::ui::BackPresses(Owner(), pauseButton);
    if (!_globalContext) return;
    GlobalContext* ctx = _globalContext;
    BindClicked(pauseButton, *ctx, [ctx] { ctx->StateMachine->SetState(State::BattlePause); });
    // The battle's fighters and model go with the mode; the screen lets go of them first.
    _modeChanging = ctx->ScenesManager->OnModeChanging.Subscribe([this] { Unbind(); });
}
