#pragma once
// A career: the bot plays the campaign's levels in order on one data folder, spending
// between battles as a player who never pays (the script's `spend`), and comes back
// half an hour later each time (energy, chest timers). A level it loses gets more
// tries, with spending between them; once they are used up the career stops there.
#include "driver/balance/BalanceOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace driver {

// The player after one try of a level.
struct CareerStep {
    int level = 0;
    int attempt = 1;
    bool won = false;
    int gold = 0;
    int playerLevel = 0;
    int weaponLevels = 0;   // sum of the held weapons' levels
    int weaponRanks = 0;    // sum of their ranks (Common 0 ... Immortal 5)
    int armourPieces = 0;   // pieces worn
    int armourLevels = 0;   // sum of the worn pieces' levels
    int spells = 0;         // spells worn
};

struct CareerRun {
    float skill = 1.0f;
    int number = 0;         // which of the skill's careers (its draws)
    std::vector<CareerStep> steps;
    int levelsWon = 0;      // levels won in a row from the first
    bool failed = false;    // a run that did not play (its log says why)
};

// Plays the career in `dir` with the program; `onBattle` is called after each battle.
CareerRun PlayCareer(const std::string& program, const BalanceOptions& options, float skill, int number,
                     const std::string& dir, const std::function<void()>& onBattle);

// The script of one try: come back later, spend, play the level (its end dumped into
// dir/battle.json), spend what it paid.
std::string CareerScript(int level, const std::string& dir);

}  // namespace driver
