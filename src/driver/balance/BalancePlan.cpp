/*
 * Turns the balance options and the shipped configs into a list of battles, and a battle into the
 * script and arguments for one headless driver run. ReadGameFacts supplies the league ratings and
 * the scenario count that PlanBattles loops over, and JobSeed gives each planned job its seed.
 * BattleScript and BattleArgs describe the same job and belong together, since the arguments name
 * the path where the script has to be. No state is kept between calls.
 */
#include "driver/balance/BalancePlan.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

namespace driver {
namespace {

// Parsing runs with exceptions off, so an unopened file and broken JSON both end as a logged
// nullopt.
std::optional<nlohmann::json> ReadJson(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || j.is_discarded()) {
        engine::Log::Error("balance: cannot read " + path);
        return std::nullopt;
    }
    return j;
}

// %g keeps six significant digits, so 0.3f prints as 0.3, without the tail it shows as a double.
std::string SkillText(float skill) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(skill));
    return buf;
}

}  // namespace

const char* KindName(BattleKind kind) {
    switch (kind) {
        case BattleKind::Campaign: return "campaign";
        case BattleKind::Infinity: return "infinity";
        case BattleKind::PvP: return "pvp";
        case BattleKind::TwoPlayers: return "two-players";
    }
    return "";
}

GameFacts ReadGameFacts(const std::string& root) {
    GameFacts facts;
    if (auto pvp = ReadJson(root + "/config/PvPConfig.json")) {
        const auto ranges = pvp->value("LeagueRanges", nlohmann::json::array());
        for (const auto& r : ranges) {
            const auto rating = r.value("Rating", nlohmann::json::array());
            // The midpoint in whole numbers: 1000 and 1501 give 1250.
            if (rating.size() == 2 && rating[0].is_number() && rating[1].is_number())
                facts.leagueRatings.push_back((rating[0].get<int>() + rating[1].get<int>()) / 2);
            else
                engine::Log::Error("balance: " + root + "/config/PvPConfig.json: a league's Rating is not [from, to]");
        }
    }
    if (auto two = ReadJson(root + "/config/TwoPlayersScenariosConfig.json"))
        facts.scenarios = static_cast<int>(two->value("Scenarios", nlohmann::json::array()).size());
    return facts;
}

// Unsigned arithmetic wraps on overflow. Base 1, campaign level 2 and run 3 give 1000003 + 0 + 202
// + 3 = 1000208. The kind enters by its enum position, so reordering BattleKind changes the seeds.
uint32_t JobSeed(uint32_t base, BattleKind kind, int subject, int run) {
    return base * 1000003u + static_cast<uint32_t>(kind) * 100003u + static_cast<uint32_t>(subject) * 101u +
           static_cast<uint32_t>(run);
}

std::vector<BattleJob> PlanBattles(const BalanceOptions& o, const GameFacts& facts) {
    std::vector<BattleJob> jobs;
    // Runs are innermost, so the jobs of one subject and skill stand together.
    auto add = [&](BattleKind kind, int subject) {
        for (float skill : o.skills)
            for (int run = 0; run < o.runs; ++run) jobs.push_back({kind, subject, skill, run, JobSeed(o.seed, kind, subject, run)});
    };
    if (o.Has("campaign"))
        for (int level = o.firstLevel; level <= o.lastLevel; ++level) add(BattleKind::Campaign, level);
    if (o.Has("infinity")) add(BattleKind::Infinity, 0);
    if (o.Has("pvp"))
        for (int league = 0; league < static_cast<int>(facts.leagueRatings.size()); ++league) add(BattleKind::PvP, league);
    // The "career" part adds no jobs here, because PlayCareer runs those battles in turn on one
    // data folder.
    if (o.Has("two-players"))
        for (int scenario = 0; scenario < facts.scenarios; ++scenario) add(BattleKind::TwoPlayers, scenario);
    return jobs;
}

std::string BattleScript(const BattleJob& job) {
    std::string enter;
    switch (job.kind) {
        case BattleKind::Campaign: enter = "mode campaign " + std::to_string(job.subject); break;
        case BattleKind::Infinity: enter = "mode infinity"; break;
        // The league of a PvP job is neither in this line nor in the arguments from BattleArgs.
        case BattleKind::PvP: enter = "mode pvp"; break;
        case BattleKind::TwoPlayers: enter = "mode two-players " + std::to_string(job.subject); break;
    }
    // The main menu holds mode switches for a moment after start.
    return "wait 40\n" + enter + "\nwait-end " + std::to_string(kBattleFrames) + "\n";
}

std::vector<std::string> BattleArgs(const BattleJob& job, const std::string& dir) {
    std::vector<std::string> args{"--headless", "--data-dir", dir + "/data", "--seed", std::to_string(job.seed),
                                  "--bot", "--bot-skill", SkillText(job.skill), "--script", dir + "/script.txt",
                                  "--dump-state", dir + "/dump.json"};
    if (job.kind == BattleKind::TwoPlayers) args.push_back("--bot2");
    return args;
}

}  // namespace driver
