#include "game/modes/league/LeagueGeneration.h"

#include "engine/log/Log.h"
#include "game/core/RandomSource.h"
#include "game/modes/PvPConfig.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace {

// A nickname not in the table yet: a random line, with a number from 0 to 998
// appended when the line is taken; nullopt when that is taken too.
std::optional<std::string> DrawName(const std::vector<std::string>& nicknames,
                                    const std::unordered_set<std::string>& taken, RandomSource& random) {
    std::string name = nicknames.empty() ? std::string()
                                         : nicknames[static_cast<size_t>(random.Int(0, static_cast<int>(nicknames.size())))];
    if (!taken.count(name)) return name;
    name += std::to_string(random.Int(0, 999));
    if (taken.count(name)) return std::nullopt;
    return name;
}

// 0 (bare head) when the band's players wear no helmets, any portrait when half of
// them do, a helmeted one (1 and up) when all do.
int DrawIconId(const PvPConfig& config, const LeagueRange& band, RandomSource& random) {
    const int icons = static_cast<int>(config.PlayersIcons.size());
    if (band.Helmets == 0) return 0;
    return random.Int(band.Helmets == 1 ? 0 : 1, icons);
}

// Plenty for any list that can name the league (the last free number of a line
// takes some thousand draws at worst); a list that cannot gives up instead of hanging.
constexpr int kNameTriesPerPlayer = 1000;

}  // namespace

std::pair<int, int> ComputerRatingRange(const LeagueRange& band, int count, int k) {
    const float slice = count > 0 ? std::trunc((band.Rating.y - band.Rating.x) / static_cast<float>(count)) : 0.0f;
    const float start = band.Rating.x + slice * static_cast<float>(k);
    return {static_cast<int>(std::trunc(start)) + 1, static_cast<int>(std::trunc(start + slice)) - 1};
}

PvPLeague GenerateLeaguePlayers(const PvPConfig& config, const LeagueRange& band,
                                const std::vector<std::string>& nicknames, PVPPlayersData player,
                                RandomSource& random) {
    PvPLeague league;
    league.RangeId = band.RangeId;
    const int count = std::max(config.PlayersCountInLeague, 0);
    std::unordered_set<std::string> taken;
    int tries = kNameTriesPerPlayer * count;
    while (static_cast<int>(league.LeaguePlayers.size()) < count && tries-- > 0) {
        std::optional<std::string> name = DrawName(nicknames, taken, random);
        if (!name) continue;
        taken.insert(*name);
        const int k = static_cast<int>(league.LeaguePlayers.size());
        PVPPlayersData row;
        row.Name = std::move(*name);
        row.IconId = DrawIconId(config, band, random);
        const auto [first, last] = ComputerRatingRange(band, count, k);
        row.Rating = random.Int(first, last);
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
