/*
 * Fills the model's PvP fields from the save store's container on the load event, and finds the
 * band that battles are reckoned with.
 */
#include "game/modes/league/PvPModel.h"

#include "game/core/GlobalContext.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/SaveLoadManager.h"

PvPModel::PvPModel(GlobalContext& globalContext) : _globalContext(globalContext) { SubscribeLoader(); }

void PvPModel::SubscribeLoader() {
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void PvPModel::OnLoad() {
    const PVPDataContainer& c = _globalContext.SaveLoadManager->PVPDataContainer;
    Rating = c.Rating;
    PvPWins = c.PvPWins;
    PvPDefeats = c.PvPDefeats;
    CurrentLeague = c.PvPLeague;
}

void PvPModel::SaveCurrentData() {
    _globalContext.SaveLoadManager->SavePvPData();
}

const LeagueRange* PvPModel::CurrentLeagueRange() const {
    const PvPConfig* config = _globalContext.PvPConfig;
    // The league's own band wins over the rating's, so a rating already past the band keeps its
    // coefficient until the league is replaced.
    if (CurrentLeague)
        if (const LeagueRange* range = config->GetLeagueRangeById(CurrentLeague->RangeId)) return range;
    return config->GetLeagueRange(Rating);
}
