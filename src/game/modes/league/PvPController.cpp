/*
 * Works out the rating a battle would give and keeps the model's league fitting the model's
 * rating. GetNewRating stores nothing, so the caller has to write the new rating into the model
 * before UpdateLeagueRatings, which reads it there and either replaces the whole league or
 * rewrites the player's row. Both ways build that row with PlayerRow and leave the table sorted.
 */
#include "game/modes/league/PvPController.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/modes/league/LeagueGeneration.h"
#include "game/modes/league/LeagueRating.h"
#include "game/modes/league/PvPModel.h"
#include "game/modes/PlayersNicknames.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GlobalDataManager.h"

#include <algorithm>
#include <tuple>

namespace {
constexpr int kLeagueNameFirst = 815;
constexpr int kLeagueNameLast = 829;
constexpr int kLeagueAdjectiveFirst = 800;
constexpr int kLeagueAdjectiveLast = 814;
}  // namespace

PvPController::PvPController(GlobalContext& globalContext, PvPModel& model)
    : _model(model), _globalContext(globalContext), nicknames(LoadPlayersNicknames()) {}

int PvPController::GetNewRating(bool isWin) const {
    const LeagueRange* band = _model.CurrentLeagueRange();
    // Without a band the coefficient is 0, so a loss costs nothing. With rating 1000 above the
    // limit and a coefficient of 0.5 the step is 20000 / 1000 = 20: a win gives 1020, a loss 990.
    return RatingAfterBattle(_model.Rating, _globalContext.PvPConfig->PVP_RATING_LOWER_LIMIT,
                             band ? band->LevelCoef : 0.0f, isWin);
}

void PvPController::UpdateLeagueRatings() {
    // Has to come first: without bands GetLeagueRange gives nullptr, and both LeftLeague and
    // GeneratePvPLeague dereference its result.
    if (_globalContext.PvPConfig->LeagueRanges.empty()) {
        engine::Log::Error("PvPController: no league bands; the league is left as it is");
        return;
    }
    if (LeftLeague()) _model.CurrentLeague = GeneratePvPLeague(_model.Rating);
    else UpdatePlayerRow();
}

bool PvPController::LeftLeague() const {
    if (!_model.CurrentLeague) return true;
    const PvPConfig& config = *_globalContext.PvPConfig;
    const LeagueRange* band = config.GetLeagueRangeById(_model.CurrentLeague->RangeId);
    if (!band) {
        engine::Log::Error("PvPController: the saved league's band " + std::to_string(_model.CurrentLeague->RangeId) +
                           " is not in PvPConfig; a new league is made");
        return true;
    }
    // For a band from 100 to 200, ratings 100 and 200 stay, 201 is outside, and 99 is outside
    // unless the band's id is 0.
    const float r = static_cast<float>(_model.Rating);
    // A rating equal to the band's top stays; the lowest band is never left downward.
    const bool outside = r > band->Rating.y || (r < band->Rating.x && band->RangeId != 0);
    // Past the top of the last band the rating still belongs to it: making the same
    // band's league again would only shuffle the table after every battle.
    return outside && config.GetLeagueRange(_model.Rating)->RangeId != band->RangeId;
}

PvPLeague PvPController::GeneratePvPLeague(int playerRating) {
    const PvPConfig& config = *_globalContext.PvPConfig;
    PVPPlayersData player = PlayerRow();
    // PlayerRow fills in the model's rating; the argument replaces it so that the row agrees with
    // the band chosen below.
    player.Rating = playerRating;
    PvPLeague league =
        GenerateLeaguePlayers(config, *config.GetLeagueRange(playerRating), nicknames, std::move(player),
                              GameRandom(RandomConcern::Leagues));
    std::tie(league.Name, league.NameAdjective) = GenerateLeagueName();
    return league;
}

std::pair<int, int> PvPController::GenerateLeagueName() {
    RandomSource& random = GameRandom(RandomConcern::Leagues);
    // Int leaves out its upper bound, hence the + 1 to let the last id be drawn.
    const int name = random.Int(kLeagueNameFirst, kLeagueNameLast + 1);
    const int adjective = random.Int(kLeagueAdjectiveFirst, kLeagueAdjectiveLast + 1);
    return {name, adjective};
}

PVPPlayersData PvPController::PlayerRow() const {
    PVPPlayersData row;
    row.IsPlayer = true;
    row.Rating = _model.Rating;
    const GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    row.Name = progress.Nickname();
    const auto helmet = progress.WearedArmor.find(ArmorType::Helmet);
    // The helmet slot may be missing or hold null; either way IconId keeps the row's default.
    if (helmet != progress.WearedArmor.end() && helmet->second)
        row.IconId = _globalContext.PvPConfig->GetIconIdByHelmet(helmet->second->Name);
    return row;
}

void PvPController::UpdatePlayerRow() {
    // Needs a league in the model; UpdateLeagueRatings comes here only after LeftLeague has found
    // one.
    std::vector<PVPPlayersData>& rows = _model.CurrentLeague->LeaguePlayers;
    auto own = std::find_if(rows.begin(), rows.end(), [](const PVPPlayersData& p) { return p.IsPlayer; });
    if (own == rows.end()) {
        // Only a damaged save has a league without the player; the player joins it.
        engine::Log::Warning("PvPController: the league had no row of the player; one is added");
        rows.push_back(PlayerRow());
    } else {
        *own = PlayerRow();
    }
    SortLeague(rows);
}
