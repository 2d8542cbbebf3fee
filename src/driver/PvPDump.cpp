/*
 * Writes the player-versus-player part of the state dump as JSON. PvPDump gives the lasting
 * record, meaning rating, wins, defeats and league, while PvPBattleDump gives the battle in play.
 * Both only read the game's models. Whatever does not exist at the moment is written as null or
 * left out, so a dump can be taken at any stage of a battle.
 */
#include "driver/PvPDump.h"

#include "game/core/GlobalContext.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"

namespace driver {
namespace {

nlohmann::ordered_json LeagueJson(const PvPLeague& league) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const PVPPlayersData& p : league.LeaguePlayers)
        rows.push_back({{"Name", p.Name}, {"Rating", p.Rating}, {"IconId", p.IconId}, {"IsPlayer", p.IsPlayer}});
    // nlohmann reads a brace list as an object only when each element is a pair that starts with a
    // string; an entry of another shape would turn the whole list into an array.
    return {{"Name", league.Name}, {"NameAdjective", league.NameAdjective}, {"Players", rows}};
}

nlohmann::ordered_json OpponentJson(const Enemy* enemy) {
    // Between opponents, or before the model is set, the dump shows null in place of zero health.
    if (!enemy || !enemy->Model) return nullptr;
    // An enemy with another kind of model still gets its health written, with an empty nickname.
    const auto* model = dynamic_cast<const PVPEnemyModel*>(enemy->Model.get());
    return {{"Nickname", model ? model->EnemyNickname : std::string()},
            {"Health", enemy->Model->Health()},
            {"FullHealth", enemy->Model->FullHealth()}};
}

nlohmann::ordered_json ResultJson(const PvPModeGameController* controller) {
    // Stays null until the controller holds a result, so a reader can tell an unfinished battle
    // from a lost one.
    if (!controller || !controller->Result()) return nullptr;
    const PvPBattleResult& r = *controller->Result();
    return {{"IsWin", r.IsWin},
            {"RatingBefore", r.RatingBefore},
            {"RatingAfter", r.RatingAfter},
            {"Gold", r.Currency.Gold},
            {"Jewels", r.Currency.Jewels},
            {"Honor", r.Currency.Honor},
            {"Exp", r.Exp.AddedExp}};
}

}  // namespace

nlohmann::ordered_json PvPDump(GlobalContext& ctx) {
    const PvPModel& m = ctx.PvPManager->Model;
    // Without a league, LeagueRangeId is null and LeaguePlayers is 0, but both keys are still
    // there. The two sides of the range id are wrapped in ordered_json because the conditional
    // needs one common type.
    nlohmann::ordered_json d = {
        {"Rating", m.Rating},
        {"PvPWins", m.PvPWins},
        {"PvPDefeats", m.PvPDefeats},
        {"LeagueRangeId", m.CurrentLeague ? nlohmann::ordered_json(m.CurrentLeague->RangeId) : nlohmann::ordered_json(nullptr)},
        {"LeaguePlayers", m.CurrentLeague ? m.CurrentLeague->LeaguePlayers.size() : 0}};
    // Added only when there is a league; ordered_json keeps insertion order, so it comes last.
    if (m.CurrentLeague) d["League"] = LeagueJson(*m.CurrentLeague);
    return d;
}

nlohmann::ordered_json PvPBattleDump(GlobalContext& ctx) {
    const GameplayManager& gameplay = *ctx.GameplayManager;
    // Both tests are needed before the model is dereferenced below: the mode must be PvP and the
    // model must exist. The controller may still be null, which ResultJson handles.
    if (ctx.ScenesManager->CurrentMode != Mode::PvP || !gameplay.PvPModel) return nullptr;
    const PvPModeGameModel& m = *gameplay.PvPModel;
    return {{"PlayerLivesCount", m.PlayerLivesCount()},
            {"EnemyLivesCount", m.EnemyLivesCount()},
            {"RoundsEnded", m.RoundsEnded},
            {"BattleStarted", m.BattleStarted()},
            {"BattleEnded", m.BattleEnded},
            {"StartTimerText", m.StartTimerText()},
            {"StartTimerScale", m.StartTimerScale()},
            {"Opponent", OpponentJson(m.PVPEnemy)},
            {"Result", ResultJson(gameplay.PvPController.get())}};
}

}  // namespace driver
