/*
 * Turns the running two-players battle into a JSON section, taking the scenario from the scenes
 * manager and the rest from the battle's model.
 */
#include "driver/TwoPlayersDump.h"

#include "game/config/EnumNames.h"
#include "game/core/GlobalContext.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/two_players/TwoPlayersGameModeModel.h"

#include <string>

namespace driver {

nlohmann::ordered_json TwoPlayersBattleDump(GlobalContext& ctx) {
    const GameplayManager& gameplay = *ctx.GameplayManager;
    // Both tests are needed: the mode alone does not prove that the model exists, and it is
    // dereferenced on the next line.
    if (ctx.ScenesManager->CurrentMode != Mode::TwoPlayers || !gameplay.TwoPlayerModel) return nullptr;
    const TwoPlayersGameModeModel& m = *gameplay.TwoPlayerModel;
    nlohmann::ordered_json winner = nullptr;
    // The condition asks whether a result is set, not who won. Unset leaves Winner null, a set
    // true gives Player1 and a set false gives Player2.
    if (m.FirstPlayerWins) winner = *m.FirstPlayerWins ? "Player1" : "Player2";
    return {{"Scenario", std::string(EnumName(ctx.ScenesManager->SelectedTwoPlayersScenario))},
            {"PlayerFirstLivesCount", m.PlayerFirstLivesCount()},
            {"PlayerSecondLivesCount", m.PlayerSecondLivesCount()},
            {"RoundsEnded", m.RoundsEnded},
            {"BattleStarted", m.BattleStarted()},
            {"BattleEnded", m.BattleEnded()},
            {"StartTimerText", m.StartTimerText()},
            {"StartTimerScale", m.StartTimerScale()},
            {"Winner", winner}};
}

}  // namespace driver
