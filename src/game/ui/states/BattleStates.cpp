#include "game/ui/states/BattleStates.h"

#include "game/core/GlobalContext.h"
#include "game/modes/switching/ScenesManager.h"

void StateUI_PauseBattle::On() {
    if (_globalContext.ScenesManager->CurrentMode != Mode::PvP) SetTimeScale(0.0);
}

void StateUI_PauseBattle::Off() { SetTimeScale(1.0); }

void StateUI_SafeScreen::On() { SetTimeScale(0.0); }

void StateUI_SafeScreen::Off() { SetTimeScale(1.0); }
