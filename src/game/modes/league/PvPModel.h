#pragma once
// The player's PvP data: rating, wins and defeats, and the league the player is in
// (none until the first league is made). Taken from the save store at the load
// event; SaveCurrentData() asks the store to write the PvP group from here.
#include "game/modes/PvPLeague.h"
#include "game/progress/ILoaderZelvans.h"

#include <optional>

class GlobalContext;
struct LeagueRange;

class PvPModel : public ILoaderZelvans {
public:
    explicit PvPModel(GlobalContext& globalContext);
    PvPModel(const PvPModel&) = delete;
    PvPModel& operator=(const PvPModel&) = delete;

    int Rating = 0;
    int PvPWins = 0;
    int PvPDefeats = 0;
    std::optional<PvPLeague> CurrentLeague;

    void SubscribeLoader() override;
    void OnLoad() override;
    void SaveCurrentData() override;

    // The band of the current league; without a league (or with a league whose band
    // the config no longer has) the band of the rating. nullptr without bands.
    const LeagueRange* CurrentLeagueRange() const;

private:
    GlobalContext& _globalContext;
};
