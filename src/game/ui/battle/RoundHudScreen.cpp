#include "game/ui/battle/RoundHudScreen.h"

#include "game/core/GlobalContext.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/battle/PauseButton.h"
#include "game/ui/battle/RoundHud.h"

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
    if (!_globalContext) return;
    GlobalContext* ctx = _globalContext;
    BindPauseButton(pauseButton, Owner(), *ctx);
    // The battle's fighters and model go with the mode; the screen lets go of them first.
    _modeChanging = ctx->ScenesManager->OnModeChanging.Subscribe([this] { Unbind(); });
}
