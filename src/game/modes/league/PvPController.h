#pragma once
// The rules of the player's PvP standing: the rating after a battle, and the league
// the player sits in, made anew whenever the rating leaves the league's band. The
// computer players' ratings never change; the player's row follows the rating, the
// nickname and the worn helmet.
#include "game/modes/PvPLeague.h"

#include <string>
#include <utility>
#include <vector>

class GlobalContext;
class PvPModel;

class PvPController {
public:
    // Loads the nickname list.
    PvPController(GlobalContext& globalContext, PvPModel& model);
    PvPController(const PvPController&) = delete;
    PvPController& operator=(const PvPController&) = delete;

    // The rating after a won or lost battle; the model keeps the old one.
    int GetNewRating(bool isWin) const;
    // Keeps the model's league in step with its rating: the first league, a new one
    // when the rating left the band, else the player's row brought up to date.
    void UpdateLeagueRatings();
    PvPLeague GeneratePvPLeague(int playerRating);
    // (Name, NameAdjective): text ids 815..829 and 800..814.
    std::pair<int, int> GenerateLeagueName();

    const std::vector<std::string>& Nicknames() const { return nicknames; }

private:
    // Whether the league must be made anew for the model's rating.
    bool LeftLeague() const;
    PVPPlayersData PlayerRow() const;
    void UpdatePlayerRow();

    PvPModel& _model;
    GlobalContext& _globalContext;
    std::vector<std::string> nicknames;
};
