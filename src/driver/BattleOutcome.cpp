/*
 * Sorts the state machine's current state into decided or not.
 */
#include "driver/BattleOutcome.h"

#include "game/core/GlobalContext.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"

namespace driver {

bool BattleDecided(GlobalContext& ctx) {
    switch (ctx.StateMachine->CurrentState) {
        case State::CampaignBattleWin:
        case State::CampaignBattleLose:
        case State::InfinityBattleEnd:
        case State::PvPBattleEnd:
        case State::TwoPlayerEnd:
            return true;
        // In other modes this screen does not settle the battle: in Infinity, for one, the bot can
        // still take the continue.
        case State::BattleSafeScreen:
            return ctx.ScenesManager->CurrentMode == Mode::Campaign;
        default:
            return false;
    }
}

}  // namespace driver
