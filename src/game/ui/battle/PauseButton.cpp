/*
 * Makes a click and a back press on the screen both lead to BattlePause; context is captured by
 * reference and must outlive the handler.
 */
#include "game/ui/battle/PauseButton.h"

#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalContext.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

void BindPauseButton(engine::ui::Button* pauseButton, engine::GameObject& screen, GlobalContext& context) {
    BindClicked(pauseButton, context, [&context] { context.StateMachine->SetState(State::BattlePause); });
    engine::ui::BackPresses(screen, pauseButton);
}
