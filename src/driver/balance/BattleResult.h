#pragma once
// What one bot battle came to, read from the state dump its run wrote at the end.
#include "driver/balance/BalancePlan.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace driver {

struct BattleResult {
    bool decided = false;  // won or lost; else the battle ran out of frames
    bool won = false;
    int stars = 0;
    double seconds = 0;    // from the battle's start to the dump
    int throws = 0, hits = 0;
    double healthLeft = 0; // share of full health
    int kills = 0;
    int band = -1;         // infinity: the band in force at the end
    int winnerSeat = -1;   // two players: 0 the first fighter, 1 the second
};

// nullopt with the reason when the dump lacks the battle's section.
std::optional<BattleResult> ReadBattleResult(BattleKind kind, const nlohmann::json& dump, std::string* why);

}  // namespace driver
