#pragma once
// The battles of a balance run: what each plays (a campaign level, an infinity run, a
// duel in a league, a two-players scenario), at which skill, with which seed, and the
// headless driver's command line and script that play it.
#include "driver/balance/BalanceOptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace driver {

enum class BattleKind { Campaign, Infinity, PvP, TwoPlayers };

const char* KindName(BattleKind kind);

struct BattleJob {
    BattleKind kind = BattleKind::Campaign;
    int subject = 0;  // the level, the league, the scenario (0 for infinity)
    float skill = 1.0f;
    int run = 0;
    uint32_t seed = 0;
};

// What the plan needs from the shipped data: a rating inside each PvP league, and the
// number of two-players scenarios.
struct GameFacts {
    std::vector<int> leagueRatings;
    int scenarios = 0;
};
// Read from the asset folder's configs; a config that does not read gives none of its
// battles (logged).
GameFacts ReadGameFacts(const std::string& assetRoot);

// Every battle the options ask for. The same run number plays the same seed at every
// skill, so the skills meet the same draws of the game.
std::vector<BattleJob> PlanBattles(const BalanceOptions& options, const GameFacts& facts);

// The seed of a run of that kind and subject.
uint32_t JobSeed(uint32_t base, BattleKind kind, int subject, int run);

// The script that enters the battle and waits until it is decided.
std::string BattleScript(const BattleJob& job);
// The driver's options for the battle (after the program), its files in `dir`.
std::vector<std::string> BattleArgs(const BattleJob& job, const std::string& dir);

// The frames a battle may take before it counts as undecided: 10 minutes of play.
inline constexpr int kBattleFrames = 36000;

}  // namespace driver
