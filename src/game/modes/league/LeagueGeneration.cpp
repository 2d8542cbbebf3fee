#include "game/modes/league/LeagueGeneration.h"

#include "engine/log/Log.h"
#include "game/core/RandomSeed.h"
#include "game/modes/PvPConfig.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Uniform over [min, maxExclusive); min when the range is empty.
int DrawInt(std::mt19937& random, int min, int maxExclusive) {
    if (maxExclusive - 1 <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random);
}

bool NameTaken(const std::vector<PVPPlayersData>& players, const std::string& name) {
    return std::any_of(players.begin(), players.end(), [&](const PVPPlayersData& p) { return p.Name == name; });
}

// A nickname not in the table yet: a random line, with a number from 0 to 998
// appended when the line is taken; nullopt when that is taken too.
std::optional<std::string> DrawName(const std::vector<std::string>& nicknames,
                                    const std::vector<PVPPlayersData>& players, std::mt19937& random) {
    std::string name = nicknames.empty() ? std::string()
                                         : nicknames[static_cast<size_t>(DrawInt(random, 0, static_cast<int>(nicknames.size())))];
    if (!NameTaken(players, name)) return name;
    name += std::to_string(DrawInt(random, 0, 999));
    if (NameTaken(players, name)) return std::nullopt;
    return name;
}

// 0 (bare head) when the band's players wear no helmets, any portrait when half of
// them do, a helmeted one (1 and up) when all do.
int DrawIconId(const PvPConfig& config, const LeagueRange& band, std::mt19937& random) {
    const int icons = static_cast<int>(config.PlayersIcons.size());
    if (band.Helmets == 0) return 0;
    return DrawInt(random, band.Helmets == 1 ? 0 : 1, icons);
}

// Enough tries for any list that can name a league at all: a list of n lines names
// up to 1000 n players.
constexpr int kNameTriesPerPlayer = 10000;

}  // namespace

std::pair<int, int> ComputerRatingRange(const LeagueRange& band, int count, int k) {
    const float slice = count > 0 ? std::trunc((band.Rating.y - band.Rating.x) / static_cast<float>(count)) : 0.0f;
    const float start = band.Rating.x + slice * static_cast<float>(k);
    return {static_cast<int>(std::trunc(start)) + 1, static_cast<int>(std::trunc(start + slice)) - 1};
}

PvPLeague GenerateLeaguePlayers(const PvPConfig& config, const LeagueRange& band,
                                const std::vector<std::string>& nicknames, PVPPlayersData player,
                                std::mt19937& random) {
    PvPLeague league;
    league.RangeId = band.RangeId;
    const int count = std::max(config.PlayersCountInLeague, 0);
    int tries = kNameTriesPerPlayer * count;
    while (static_cast<int>(league.LeaguePlayers.size()) < count && tries-- > 0) {
        std::optional<std::string> name = DrawName(nicknames, league.LeaguePlayers, random);
        if (!name) continue;
        const int k = static_cast<int>(league.LeaguePlayers.size());
        PVPPlayersData row;
        row.Name = std::move(*name);
        row.IconId = DrawIconId(config, band, random);
        const auto [first, last] = ComputerRatingRange(band, count, k);
        row.Rating = DrawInt(random, first, last);
        league.LeaguePlayers.push_back(std::move(row));
    }
    if (static_cast<int>(league.LeaguePlayers.size()) < count)
        engine::Log::Error("PvP: the nickname list names only " + std::to_string(league.LeaguePlayers.size()) + " of " +
                           std::to_string(count) + " computer players; the league is smaller");
    league.LeaguePlayers.push_back(std::move(player));
    SortLeague(league.LeaguePlayers);
    return league;
}

void SortLeague(std::vector<PVPPlayersData>& players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const PVPPlayersData& a, const PVPPlayersData& b) { return a.Rating > b.Rating; });
}

std::mt19937& LeagueRandomEngine() {
    static std::mt19937 engine{NextRandomSeed()};
    return engine;
}
