/*
 * Reaches the scene's screens and the platform clock through the context, which must hold both
 * before either method is called.
 */
#include "game/ui/states/StateBase.h"

#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"

UIMonoInstaller& StateUI_Base::Screens() const { return *_globalContext.UIMonoInstaller; }

void StateUI_Base::SetTimeScale(double timeScale) const {
    _globalContext.Platform->Clock->timeScale = timeScale;
}
