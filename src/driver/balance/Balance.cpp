/*
 * Plans a set of battles and careers, plays them on several workers and sums the results into the
 * report. RunBalance turns each planned battle and each career into a task; a battle task runs
 * PlayBattle, which starts this same program as a child process and reads its state dump back.
 * Tasks share no result: each writes to its own element of a vector sized beforehand. Scratch
 * folders of failed battles are kept, because the logged errors point to them.
 */
#include "driver/balance/Balance.h"

#include "driver/balance/BalanceOptions.h"
#include "driver/balance/BalancePlan.h"
#include "driver/balance/BalanceReport.h"
#include "driver/balance/BattleResult.h"
#include "driver/balance/Career.h"
#include "driver/balance/ChildProcesses.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/WholeFile.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace driver {
namespace fs = std::filesystem;
namespace {

// One battle in its own folder: the script, the run, the dump read back.
std::optional<BattleResult> PlayBattle(const std::string& program, const BattleJob& job, const GameFacts& facts,
                                       const std::string& dir) {
    // Each battle needs a folder of its own, as the script, log, data and dump have fixed names
    // and battles run side by side.
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(dir + "/script.txt") << BattleScript(job);
    const std::string log = dir + "/battle.log";
    if (job.kind == BattleKind::PvP) {
        // The rating that puts the player into the league.
        const int rating = facts.leagueRatings[static_cast<size_t>(job.subject)];
        // A separate child run stores the rating first, and the battle starts only if that run
        // exits with 0. The job's subject is the index into leagueRatings here, so it must lie
        // within that list.
        if (RunChild(program, {"prefs", "set", "--data-dir", dir + "/data", "--protected", "PlayerPvPRating", "int",
                               std::to_string(rating)},
                     log) != 0)
            return std::nullopt;
    }
    const int rc = RunChild(program, BattleArgs(job, dir), log);
    std::ifstream in(dir + "/dump.json");
    // With exceptions turned off, a missing or broken dump gives a discarded value and takes the
    // same failure path as a bad exit code.
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    std::string why = "exit " + std::to_string(rc);
    std::optional<BattleResult> result;
    if (rc == 0 && !dump.is_discarded()) result = ReadBattleResult(job.kind, dump, &why);
    if (!result) {
        engine::Log::Error(std::string("balance: the ") + KindName(job.kind) + " battle " + std::to_string(job.subject) +
                           " at skill " + std::to_string(job.skill) + " (seed " + std::to_string(job.seed) +
                           ") gave no result: " + why + "; its files are in " + dir);
        return std::nullopt;
    }
    // Reached only with a result in hand; a failed battle returned above and keeps its files.
    fs::remove_all(dir);
    return result;
}

bool Write(const std::string& path, const std::string& text) {
    std::string why;
    if (engine::WriteWholeFile(path, text, &why)) return true;
    engine::Log::Error("balance: cannot write " + path + ": " + why);
    return false;
}

std::string CommandLine(const std::vector<std::string>& args) {
    std::string line = "anvilarc balance";
    for (const std::string& a : args) line += " " + a;
    return line;
}

}  // namespace

const char* BalanceUsage() {
    return "  anvilarc balance [--levels A-B] [--skills S,S,...] [--runs N] [--jobs N (0: one per core)] [--out DIR]\n"
           "                   [--seed N] [--careers N] [--career-tries N] [--only campaign,career,infinity,pvp,two-players]\n";
}

int RunBalance(const std::vector<std::string>& args) {
    const ParsedBalanceOptions parsed = ParseBalanceOptions(args);
    if (parsed.error) {
        std::cerr << "anvilarc: " << *parsed.error << "\nusage:\n" << BalanceUsage();
        return 2;
    }
    const BalanceOptions& o = parsed.options;
    std::error_code ec;
    // The link names the running program itself, so the children are the same build whatever the
    // working directory or PATH.
    const std::string program = fs::read_symlink("/proc/self/exe", ec).string();
    fs::create_directories(o.out, ec);
    std::string work = (fs::temp_directory_path() / "anvilarc-balance-XXXXXX").string();
    // mkdtemp replaces the X's inside the string, so from here on work holds the real folder name.
    if (program.empty() || !mkdtemp(work.data())) {
        engine::Log::Error("balance: cannot find this program or make a scratch folder");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const GameFacts facts = ReadGameFacts(engine::AssetStore::Root());
    const std::vector<BattleJob> jobs = PlanBattles(o, facts);
    // Must have its full size before the tasks start: they write by index from several threads,
    // and growing the vector would move the elements under them.
    std::vector<std::optional<BattleResult>> results(jobs.size());
    std::vector<CareerRun> careers(o.Has("career") ? o.skills.size() * static_cast<size_t>(o.careers) : 0);
    // Both ends count, so levels 0-59 make 60.
    const int levels = o.lastLevel - o.firstLevel + 1;
    const int workers = WorkersFor(o.jobs);
    {
        // The total is an estimate that takes one battle per level for each career; the career
        // tasks correct it as they go.
        ProgressBar progress(static_cast<int>(jobs.size() + careers.size() * static_cast<size_t>(levels)), "battles");
        std::vector<std::function<void()>> tasks;
        // The careers first: each is a long chain of battles one after another.
        for (size_t i = 0; i < careers.size(); ++i)
            tasks.push_back([&, i] {
                int played = 0;
                const size_t perSkill = static_cast<size_t>(o.careers);
                // Careers are laid out skill by skill. With 4 careers per skill, index 6 is 6 / 4
                // = 1, the second skill, and 6 % 4 = 2, its third career.
                careers[i] = PlayCareer(program, o, o.skills[i / perSkill], static_cast<int>(i % perSkill),
                                        work + "/career-" + std::to_string(i), [&] {
                    ++played;
                    // Retries can take a career past one battle per level. With 60 levels, the
                    // 61st battle and each later one add 1 to the total, while a career that ends
                    // after 40 battles takes 20 off below.
                    if (played > levels) progress.GrowTotal(1);
                    progress.Add();
                });
                // A career that stopped early leaves its remaining levels unplayed.
                if (played < levels) progress.GrowTotal(played - levels);
            });
        for (size_t i = 0; i < jobs.size(); ++i)
            tasks.push_back([&, i] {
                results[i] = PlayBattle(program, jobs[i], facts, work + "/battle-" + std::to_string(i));
                progress.Add();
            });
        // The tasks hold references to progress, results and careers, so they must all be done
        // before this block ends.
        RunTasks(std::move(tasks), workers);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::vector<BattleCell> cells = SumBattles(jobs, results);
    int failed = 0;
    for (const auto& r : results) failed += r ? 0 : 1;
    for (const CareerRun& c : careers) failed += c.failed ? 1 : 0;
    ReportFacts facts2{CommandLine(args), wall, workers, static_cast<int>(jobs.size())};
    // The && chain stops at the first file that cannot be written, and the later ones are then not
    // tried.
    const bool written = Write(o.out + "/battles.csv", BattlesCsv(cells)) &&
                         Write(o.out + "/careers.csv", CareersCsv(careers)) &&
                         Write(o.out + "/report.html", ReportHtml(cells, careers, facts2));
    if (failed == 0) fs::remove_all(work, ec);
    std::fprintf(stderr, "balance: %zu battles and %zu careers in %.0f s on %d workers; %d failed; report in %s\n",
                 jobs.size(), careers.size(), wall, workers, failed, o.out.c_str());
    for (const CareerRun& c : careers)
        std::fprintf(stderr, "balance: career %d at skill %g won %d levels in a row\n", c.number + 1,
                     static_cast<double>(c.skill), c.levelsWon);
    // A written report still gives 1 when a battle or career failed.
    return written && failed == 0 ? 0 : 1;
}

}  // namespace driver
