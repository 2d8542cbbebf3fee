#pragma once
// A benchmark's hand on a battle: the first fighter's health topped up to a value no
// throw takes away in a frame, so the bot plays on as long as the benchmark needs. Not a
// rule of the game; call it before every frame.
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"

namespace bench {

inline void KeepStanding(GlobalContext& ctx) {
    constexpr float kStanding = 1e7f;
    Player* one = ctx.PlayerManager->PlayerOne.get();
    if (!one || !one->Model) return;
    one->Model->SetFullHealth(kStanding);
    one->Model->SetHealth(kStanding);
}

}  // namespace bench
