/*
 * Plays one career as a chain of driver runs on a single data folder, so gold, gear and progress
 * carry over from one try to the next. For each try PlayCareer writes the script, runs the child,
 * then reads two dumps: battle.json for the outcome and dump.json for the player after the last
 * spending. A win moves on to the next level, and a loss repeats the level until the tries run
 * out.
 */
#include "driver/balance/Career.h"

#include "driver/balance/BalancePlan.h"
#include "driver/balance/BattleResult.h"
#include "driver/balance/ChildProcesses.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace driver {
namespace {

using nlohmann::json;

// The position in the list is the value, and an unknown rank counts as 0, like Common.
int RankValue(const std::string& rank) {
    static const char* ranks[] = {"Common", "Uncommon", "Rare", "Mythic", "Legendary", "Immortal"};
    for (int i = 0; i < 6; ++i)
        if (rank == ranks[i]) return i;
    return 0;
}

// The sums are added onto `step`, so it must come in fresh. Bought weapons at level 3 Rare and
// level 5 Common give 8 weapon levels and 2 ranks.
void ReadPlayer(const json& dump, CareerStep& step) {
    const json& p = dump["Progress"];
    step.gold = p.value("Gold", 0);
    step.playerLevel = p.value("Level", 0);
    for (const json& w : dump["Inventory"].value("Weapons", json::array())) {
        if (!w.value("IsBought", false)) continue;
        step.weaponLevels += w.value("Level", 0);
        step.weaponRanks += RankValue(w.value("Rank", std::string()));
    }
    // The copy needs a name: items() only refers to the object, and a temporary would be gone
    // before the loop ran.
    const json worn = p.value("WearedArmor", json::object());
    for (const auto& [slot, piece] : worn.items()) {
        if (!piece.is_object()) continue;
        ++step.armourPieces;
        step.armourLevels += piece.value("Level", 0);
    }
    for (const json& s : p.value("WearedSpells", json::array())) step.spells += s.is_string() ? 1 : 0;
}

std::string SkillText(float skill) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(skill));
    return buf;
}

}  // namespace

// The dump has to stand between wait-end and the second spend, so that it holds the battle's end
// and not the state after it.
std::string CareerScript(int level, const std::string& dir) {
    return "wait 40\nclock +1800\nwait 2\nspend\nmode campaign " + std::to_string(level) + "\nwait-end " +
           std::to_string(kBattleFrames) + "\ndump " + dir + "/battle.json" + "\nwait 60\nspend\n";
}

CareerRun PlayCareer(const std::string& program, const BalanceOptions& o, float skill, int number,
                     const std::string& dir, const std::function<void()>& onBattle) {
    CareerRun run;
    run.skill = skill;
    run.number = number;
    std::filesystem::create_directories(dir);
    // Counts tries across all levels, so a repeated level gets a new seed. The first career starts
    // at run 1000 and the second at 2000, which gives them different draws.
    int battle = 0;
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        bool won = false;
        for (int attempt = 1; attempt <= o.careerTries && !won; ++attempt, ++battle) {
            const std::string script = dir + "/script.txt", dumpPath = dir + "/dump.json";
            // The temporary stream closes at the end of this statement, so the script is complete
            // before the child starts.
            std::ofstream(script) << CareerScript(level, dir);
            // Old dumps must go first, or a child that died early would seem to have produced the
            // last try's result.
            std::filesystem::remove(dumpPath);
            std::filesystem::remove(dir + "/battle.json");
            const uint32_t seed = JobSeed(o.seed, BattleKind::Campaign, level, 1000 * (number + 1) + battle);
            const int rc = RunChild(program,
                                    {"--headless", "--data-dir", dir + "/data", "--seed", std::to_string(seed), "--bot",
                                     "--bot-skill", SkillText(skill), "--script", script, "--dump-state", dumpPath},
                                    dir + "/battle.log");
            // Called before the result is checked, so a failed battle is reported too.
            onBattle();
            // The battle as it ended; the player once the spending after it was done.
            std::ifstream battleIn(dir + "/battle.json"), in(dumpPath);
            const json battleDump = json::parse(battleIn, nullptr, false), dump = json::parse(in, nullptr, false);
            std::string why;
            const auto result = battleDump.is_discarded() || dump.is_discarded()
                                    ? std::nullopt
                                    : ReadBattleResult(BattleKind::Campaign, battleDump, &why);
            // A nonzero exit fails the career even when both dumps read well. `why` stays empty if
            // a dump did not parse.
            if (rc != 0 || !result) {
                engine::Log::Error("balance: the career at skill " + SkillText(skill) + " stopped at level " +
                                   std::to_string(level) + " (exit " + std::to_string(rc) + "; see " + dir +
                                   "/battle.log) " + why);
                run.failed = true;
                return run;
            }
            CareerStep step;
            step.level = level;
            step.attempt = attempt;
            // Also ends the loop over tries on a win. An undecided battle counts as a lost try.
            step.won = won = result->won;
            ReadPlayer(dump, step);
            run.steps.push_back(step);
        }
        if (!won) break;
        ++run.levelsWon;
    }
    return run;
}

}  // namespace driver
