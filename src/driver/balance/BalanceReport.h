#pragma once
// The balance run's figures: the battles summed per kind, subject and skill, the
// careers' steps; written as CSV files and as one HTML page of plots.
#include "driver/balance/BalancePlan.h"
#include "driver/balance/BattleResult.h"
#include "driver/balance/Career.h"

#include <optional>
#include <string>
#include <vector>

namespace driver {

struct BattleCell {
    BattleKind kind = BattleKind::Campaign;
    int subject = 0;
    float skill = 1.0f;
    int runs = 0;       // battles that wrote a readable dump
    int failed = 0;     // battles that did not
    int decided = 0, wins = 0, firstSeatWins = 0;
    double stars = 0, seconds = 0, throws = 0, hits = 0, healthLeft = 0, kills = 0, band = 0;  // sums

    double Mean(double sum) const { return runs > 0 ? sum / runs : 0.0; }
    double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
    double Accuracy() const { return throws > 0 ? hits / throws : 0.0; }
    double FirstSeatShare() const { return decided > 0 ? static_cast<double>(firstSeatWins) / decided : 0.0; }
};

// One cell per kind, subject and skill, in the plan's order.
std::vector<BattleCell> SumBattles(const std::vector<BattleJob>& jobs, const std::vector<std::optional<BattleResult>>& results);

std::string BattlesCsv(const std::vector<BattleCell>& cells);
std::string CareersCsv(const std::vector<CareerRun>& careers);

struct ReportFacts {
    std::string command;     // how the run was asked for
    double wallSeconds = 0;
    int workers = 0;
    int battles = 0;
};

std::string ReportHtml(const std::vector<BattleCell>& cells, const std::vector<CareerRun>& careers,
                       const ReportFacts& facts);

}  // namespace driver
