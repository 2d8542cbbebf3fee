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
    BindClicked(pauseButton, *ctx, [ctx] {
        if (ctx->StateMachine) ctx->StateMachine->SetState(State::BattlePause);
    });
    // The battle's fighters and model go with the mode; the screen lets go of them first.
    if (ctx->ScenesManager) {
        std::weak_ptr<int> alive = _alive;
        ctx->ScenesManager->OnModeChanging.Add([this, alive] {
            if (!alive.expired()) Unbind();
        });
    }
}
