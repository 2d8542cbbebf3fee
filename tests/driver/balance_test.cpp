/*
 * Checks the balance driver from its command line to its output: options are parsed and, with
 * facts about the game, planned into battle jobs, and a job becomes a script and arguments. State
 * dumps are read back as results, which are summed into cells and written as CSV, and a chart is
 * drawn as SVG. No battle is played here: the stages get hand-made input, such as small JSON
 * dumps. Jobs and results are matched by position, so summing needs both lists in the same order.
 */
#include "driver/balance/BalanceOptions.h"
#include "driver/balance/BalancePlan.h"
#include "driver/balance/BalanceReport.h"
#include "driver/balance/BattleResult.h"
#include "driver/balance/SvgChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace driver;
using nlohmann::json;

TEST(BalanceOptions, TakesEveryOptionAndRefusesMistakes) {
    const auto r = ParseBalanceOptions({"--levels", "3-12", "--skills", "0.25,1", "--runs", "4", "--jobs", "0",
                                        "--out", "rep", "--seed", "9", "--career-tries", "2", "--careers", "4", "--only", "campaign,pvp"});
    ASSERT_FALSE(r.error) << *r.error;
    const BalanceOptions& o = r.options;
    EXPECT_EQ(o.firstLevel, 3);
    EXPECT_EQ(o.lastLevel, 12);
    EXPECT_EQ(o.skills, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(o.runs, 4);
    // Zero is accepted for jobs, though -1 is refused below; runs and careers refuse zero as well.
    EXPECT_EQ(o.jobs, 0);
    EXPECT_EQ(o.out, "rep");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.careerTries, 2);
    EXPECT_EQ(o.careers, 4);
    EXPECT_TRUE(o.Has("pvp"));
    EXPECT_FALSE(o.Has("career"));
    EXPECT_EQ(ParseBalanceOptions({"--levels", "7"}).options.lastLevel, 7);

    // Each row holds one mistake: a range that runs backwards, letters for numbers, a skill above
    // 1, an empty list entry, a number below its limit, an unknown part or option, or a missing
    // value.
    const std::vector<std::vector<std::string>> bad = {
        {"--levels", "9-3"}, {"--levels", "a-b"}, {"--skills", "1.5"}, {"--skills", "0.3,,1"}, {"--runs", "0"},
        {"--jobs", "-1"},    {"--careers", "0"},  {"--only", "duel"},  {"--seed", "-4"},    {"--bogus", "1"},      {"--runs"},
    };
    for (const auto& args : bad) EXPECT_TRUE(ParseBalanceOptions(args).error.has_value()) << args[0];
}

TEST(BalancePlan, EveryBattleOnceWithSeedsSharedAcrossSkillsOnly) {
    BalanceOptions o;
    o.firstLevel = 2;
    o.lastLevel = 4;
    o.skills = {0.3f, 1.0f};
    o.runs = 3;
    const GameFacts facts{{300, 700}, 2};
    const auto jobs = PlanBattles(o, facts);
    // 3 levels, 1 infinity, 2 leagues, 2 scenarios; each at 2 skills x 3 runs.
    ASSERT_EQ(jobs.size(), (3u + 1u + 2u + 2u) * 2u * 3u);
    std::set<std::tuple<int, int, float, int>> seen;
    for (const BattleJob& j : jobs) {
        // The second field of insert's answer is false when the key was already there. The seed is
        // left out of the key, so a battle planned twice under two seeds is still caught.
        EXPECT_TRUE(seen.insert({static_cast<int>(j.kind), j.subject, j.skill, j.run}).second) << "planned twice";
        // Compares the 48 jobs pair by pair: seeds are equal exactly when kind, subject and run
        // agree. Skill is left out of that, so a 0.3 bot and a 1.0 bot meet the same draws and
        // their results can be set side by side.
        for (const BattleJob& k : jobs) {
            const bool sameDraws = k.kind == j.kind && k.subject == j.subject && k.run == j.run;
            EXPECT_EQ(k.seed == j.seed, sameDraws) << KindName(j.kind) << j.subject << "/" << j.run << " vs "
                                                   << KindName(k.kind) << k.subject << "/" << k.run;
        }
    }
    // With one part named, the campaign alone remains: 3 levels x 2 skills x 3 runs = 18 jobs.
    o.parts = {"campaign"};
    EXPECT_EQ(PlanBattles(o, facts).size(), 3u * 2u * 3u);
}

TEST(BalancePlan, ScriptsEnterTheBattleAndWaitForItsEnd) {
    const struct {
        BattleKind kind;
        int subject;
        std::string enter;
        bool secondBot;
    } cases[] = {{BattleKind::Campaign, 12, "mode campaign 12", false},
                 {BattleKind::Infinity, 0, "mode infinity", false},
                 {BattleKind::PvP, 3, "mode pvp", false},
                 {BattleKind::TwoPlayers, 4, "mode two-players 4", true}};
    for (const auto& c : cases) {
        const BattleJob job{c.kind, c.subject, 0.6f, 0, 77};
        const std::string script = BattleScript(job);
        // Searching for the entry line, its line break and wait-end as one piece shows that the
        // wait follows at once and nothing trails the entry: pvp's subject 3 must not show up in
        // its line.
        EXPECT_NE(script.find(c.enter + "\nwait-end "), std::string::npos) << script;
        const auto args = BattleArgs(job, "/w");
        EXPECT_EQ(std::count(args.begin(), args.end(), "--bot2"), c.secondBot ? 1 : 0) << c.enter;
        const auto seed = std::find(args.begin(), args.end(), "--seed");
        ASSERT_NE(seed, args.end());
        EXPECT_EQ(*(seed + 1), "77");
        EXPECT_EQ(*(std::find(args.begin(), args.end(), "--bot-skill") + 1), "0.6");
    }
}

namespace {

// Wraps a battle in what the reader needs around it: the state's name and two times 42.5 seconds
// apart, from which the battle's length comes.
json Dump(const std::string& state, json battle, const char* section) {
    json d = {{"State", state},
              {"Scenes", {{"StartTime", "2027-01-01T10:00:00.0000000+00:00"}}},
              {"TimeService", {{"Now", "2027-01-01T10:00:42.5000000+00:00"}}}};
    d[section] = std::move(battle);
    return d;
}

// Player2 stands first with 99 throws, so a reader that took the first entry instead of looking
// for Player1 would report 99. Health is read as a share of the full 80: 60 gives 0.75.
json Fighters(int throws, int hits, double health) {
    return {{"Fighters", json::array({{{"Source", "Player2"}, {"ThrowsCount", 99}},
                                      {{"Source", "Player1"}, {"ThrowsCount", throws}, {"HitsCount", hits},
                                       {"Health", health}, {"FullHealth", 80.0}}})}};
}

}  // namespace

TEST(BattleResult, ReadsEachKindFromItsDump) {
    const json campaign = {{"RunStars", 2}, {"KilledEnemies", 5},
                           {"Player", {{"ThrowsCount", 10}, {"HitsCount", 7}, {"Health", 25.0}, {"FullHealth", 100.0}}}};
    std::string why;
    auto won = ReadBattleResult(BattleKind::Campaign, Dump("CampaignBattleWin", campaign, "CampaignBattle"), &why);
    ASSERT_TRUE(won) << why;
    EXPECT_TRUE(won->won && won->decided);
    EXPECT_EQ(won->stars, 2);
    EXPECT_EQ(won->kills, 5);
    EXPECT_EQ(won->throws, 10);
    EXPECT_DOUBLE_EQ(won->healthLeft, 0.25);
    EXPECT_DOUBLE_EQ(won->seconds, 42.5);
    // Down on the safe screen: decided, lost, and a loss earns no stars whatever the run counted.
    auto down = ReadBattleResult(BattleKind::Campaign, Dump("BattleSafeScreen", campaign, "CampaignBattle"), &why);
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->decided);
    EXPECT_FALSE(down->won);
    EXPECT_EQ(down->stars, 0);
    // The same section with the state still on CampaignBattle does give a result, but an undecided
    // one.
    EXPECT_FALSE(ReadBattleResult(BattleKind::Campaign, Dump("CampaignBattle", campaign, "CampaignBattle"), &why)->decided);

    // An infinity run keeps its kills and band in its own section, while the throws come from the
    // fighters in Battle, so the dump needs both.
    json infinity = Dump("InfinityBattleEnd", {{"IsGameEnded", true}, {"KilledEnemies", 31}, {"Band", {{"Index", 2}}}},
                         "InfinityBattle");
    infinity["Battle"] = Fighters(40, 30, 0.0);
    auto run = ReadBattleResult(BattleKind::Infinity, infinity, &why);
    ASSERT_TRUE(run) << why;
    EXPECT_EQ(run->kills, 31);
    EXPECT_EQ(run->band, 2);
    EXPECT_EQ(run->throws, 40) << "the first fighter's, not the second's";

    json duel = Dump("PvPBattleEnd", {{"Result", {{"IsWin", true}}}}, "PvPBattle");
    duel["Battle"] = Fighters(12, 6, 60.0);
    auto pvp = ReadBattleResult(BattleKind::PvP, duel, &why);
    ASSERT_TRUE(pvp);
    EXPECT_TRUE(pvp->won);
    EXPECT_DOUBLE_EQ(pvp->healthLeft, 0.75);

    auto two = ReadBattleResult(BattleKind::TwoPlayers, Dump("TwoPlayerEnd", {{"Winner", "Player2"}}, "TwoPlayersBattle"), &why);
    ASSERT_TRUE(two);
    // Seats count from 0, so Player2 is seat 1, and a win for that seat does not count as won.
    EXPECT_EQ(two->winnerSeat, 1);
    EXPECT_FALSE(two->won);

    // A missing section gives no result, and the reason is left in why.
    EXPECT_FALSE(ReadBattleResult(BattleKind::PvP, Dump("MainMenu", json::object(), "Other"), &why));
    EXPECT_EQ(why, "the dump has no pvp battle");
    EXPECT_FALSE(ReadBattleResult(BattleKind::Campaign, Dump("CampaignBattleWin", {{"RunStars", "two"}}, "CampaignBattle"), &why))
        << "a field of the wrong kind is a dump that does not read";
}

TEST(BalanceReport, SumsPerKindSubjectAndSkill) {
    // The first three jobs differ just in run and seed, so they fall into one cell; the 0.3 skill
    // and the two-player fights open two more.
    const std::vector<BattleJob> jobs = {{BattleKind::Campaign, 4, 1.0f, 0, 1},
                                         {BattleKind::Campaign, 4, 1.0f, 1, 2},
                                         {BattleKind::Campaign, 4, 1.0f, 2, 3},
                                         {BattleKind::Campaign, 4, 0.3f, 0, 1},
                                         {BattleKind::TwoPlayers, 1, 1.0f, 0, 5},
                                         {BattleKind::TwoPlayers, 1, 1.0f, 1, 6}};
    BattleResult win;
    win.decided = win.won = true;
    win.stars = 3;
    win.throws = 10;
    win.hits = 9;
    win.seconds = 20;
    BattleResult loss;
    loss.decided = true;
    loss.throws = 10;
    loss.hits = 1;
    loss.seconds = 40;
    BattleResult left = win, right = loss;
    left.winnerSeat = 0;
    right.winnerSeat = 1;
    // The empty result is a battle that failed. It adds to failed but stays out of runs and
    // averages: the win rate is 1 / 2, not 1 / 3, stars are (3 + 0) / 2 = 1.5 and accuracy is (9 +
    // 1) / (10 + 10) = 0.5.
    const auto cells = SumBattles(jobs, {win, loss, std::nullopt, loss, left, right});
    ASSERT_EQ(cells.size(), 3u);
    const BattleCell& strong = cells[0];
    EXPECT_EQ(strong.runs, 2);
    EXPECT_EQ(strong.failed, 1);
    EXPECT_DOUBLE_EQ(strong.WinRate(), 0.5);
    EXPECT_DOUBLE_EQ(strong.Mean(strong.stars), 1.5);
    EXPECT_DOUBLE_EQ(strong.Accuracy(), 0.5);
    EXPECT_DOUBLE_EQ(strong.Mean(strong.seconds), 30);
    EXPECT_DOUBLE_EQ(cells[1].WinRate(), 0.0);
    EXPECT_DOUBLE_EQ(cells[2].FirstSeatShare(), 0.5);
    const std::string csv = BattlesCsv(cells);
    EXPECT_NE(csv.find("\ncampaign,4,1,2,1,2,0.500,1.500,30.0,10.0,0.500,"), std::string::npos) << csv;
}

TEST(SvgChart, DrawsEachSeriesBreaksAtGapsAndNeedsNothingOutside) {
    Chart c;
    c.title = "Win rate <per> level";
    c.xs = {0, 1, 2, 3};
    // NAN stands for a place with no value. In the first series it leaves points 0 and 1 joined
    // and point 3 alone.
    c.series = {{"skill 1", "#d62728", {1, 1, NAN, 0.5}}, {"skill 0.3", "#1f77b4", {NAN, NAN, NAN, NAN}}};
    c.percent = true;
    const std::string svg = ChartSvg(c);
    // rfind from position 0 can match only there, so this asks that the text begin with the svg
    // tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("Win rate &lt;per&gt; level"), std::string::npos);
    // The first series: two pieces of line (the gap breaks it), three points; the second draws none.
    size_t paths = 0, moves = 0;
    for (size_t p = svg.find("<path d=\""); p != std::string::npos; p = svg.find("<path d=\"", p + 1)) {
        ++paths;
        // The 9 is the length of the searched opening, quote included, so the search finds the
        // closing quote of the path data. An M in that data moves the pen and starts a new piece
        // of line.
        const std::string d = svg.substr(p, svg.find('"', p + 9) - p);
        moves += static_cast<size_t>(std::count(d.begin(), d.end(), 'M'));
    }
    EXPECT_EQ(paths, 1u);
    EXPECT_EQ(moves, 2u);
    size_t circles = 0;
    for (size_t p = svg.find("<circle"); p != std::string::npos; p = svg.find("<circle", p + 1)) ++circles;
    EXPECT_EQ(circles, 3u);
    EXPECT_NE(svg.find("100%"), std::string::npos) << "percent ticks";
    // With no script and no link, the chart does not lean on another file to show itself.
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("href"), std::string::npos);
}
