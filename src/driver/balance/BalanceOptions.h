#pragma once
// anvilarc balance [--levels A-B] [--skills S,S,...] [--runs N] [--jobs N] [--out DIR]
//                  [--seed N] [--careers N] [--career-tries N] [--only campaign,career,infinity,pvp,two-players]
// Seeded bot battles in parallel child processes of the headless driver, and a report
// of them (a CSV and an HTML page with plots) in DIR.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace driver {

struct BalanceOptions {
    int firstLevel = 0, lastLevel = 59;
    std::vector<float> skills{0.3f, 0.6f, 1.0f};
    int runs = 8;
    int jobs = 0;  // 0: one per core
    std::string out = "balance-report";
    uint32_t seed = 1;
    // A career gives a level this many tries (spending between them) before it stops.
    int careerTries = 5;
    // Careers per skill, each with draws of its own.
    int careers = 3;
    std::set<std::string> parts{"campaign", "career", "infinity", "pvp", "two-players"};
    bool Has(const std::string& part) const { return parts.count(part) != 0; }
};

struct ParsedBalanceOptions {
    BalanceOptions options;
    std::optional<std::string> error;
};

ParsedBalanceOptions ParseBalanceOptions(const std::vector<std::string>& args);

}  // namespace driver
