/*
 * Condenses battle results into one cell per kind, subject and skill, and renders the cells and
 * the careers as CSV text and an HTML page. SumBattles comes first, and its cells feed both
 * BattlesCsv and ReportHtml. For the page, Of picks the cells of one kind, PerSubject or
 * PerCareerLevel turns figures into chart series, and Section wraps the drawn charts. The
 * functions return strings and write no files.
 */
#include "driver/balance/BalanceReport.h"

#include "driver/balance/SvgChart.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace driver {
namespace {

// The format must take exactly one double. Text beyond 31 characters is cut off by snprintf.
std::string Num(double v, const char* format = "%.3f") {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

std::string SkillName(float skill) { return "skill " + Num(skill, "%g"); }

// The pointers lead into `cells`, so that vector must outlive the result and must not grow while
// it is used.
std::vector<const BattleCell*> Of(const std::vector<BattleCell>& cells, BattleKind kind) {
    std::vector<const BattleCell*> out;
    for (const BattleCell& c : cells)
        if (c.kind == kind) out.push_back(&c);
    return out;
}

// One series per skill over the cells' subjects, of `value`.
template <typename Value>
Chart PerSubject(const std::vector<const BattleCell*>& cells, Chart chart, Value value) {
    // The sets drop duplicates and sort, so the x axis and the order of the series rise whatever
    // order the cells come in.
    std::set<int> subjects;
    std::set<float> skills;
    for (const BattleCell* c : cells) {
        subjects.insert(c->subject);
        skills.insert(c->skill);
    }
    // The exact float serves as a key because both the map and the skill set take it unchanged
    // from the same cells.
    std::map<std::pair<float, int>, const BattleCell*> at;
    for (const BattleCell* c : cells) at[{c->skill, c->subject}] = c;
    for (int s : subjects) chart.xs.push_back(s);
    size_t i = 0;
    for (float skill : skills) {
        ChartSeries series{SkillName(skill), SeriesColour(i++), {}};
        for (int s : subjects) {
            const auto found = at.find({skill, s});
            // NAN marks a point without data. Without the check on runs, a cell whose battles all
            // failed would show as a real 0, since its means fall back to 0.
            series.ys.push_back(found != at.end() && found->second->runs > 0 ? value(*found->second) : NAN);
        }
        chart.series.push_back(series);
    }
    return chart;
}

// One series per career, over the range of levels that the careers reached together. If one career
// covers levels 0 to 12 and another 0 to 7, the axis has 13 points and the second series stays NAN
// from 8 on.
template <typename Value>
Chart PerCareerLevel(const std::vector<CareerRun>& careers, Chart chart, Value value) {
    // The start values are crossed, so careers without a single step leave `first` above `last`
    // and the axis empty.
    int last = -1, first = 1 << 30;
    for (const CareerRun& c : careers)
        for (const CareerStep& s : c.steps) {
            last = std::max(last, s.level);
            first = std::min(first, s.level);
        }
    for (int l = first; l <= last; ++l) chart.xs.push_back(l);
    for (size_t i = 0; i < careers.size(); ++i) {
        // The series starts as all NAN and is then filled by level minus `first`: with levels from
        // 10 on, level 12 lands at index 2. Steps are stored in the order played, so a later try
        // overwrites an earlier one.
        ChartSeries series{SkillName(careers[i].skill) + " #" + std::to_string(careers[i].number + 1), SeriesColour(i),
                           std::vector<double>(chart.xs.size(), NAN)};
        // The player as the level's last try left them.
        for (const CareerStep& s : careers[i].steps) series.ys[static_cast<size_t>(s.level - first)] = value(s);
        chart.series.push_back(series);
    }
    return chart;
}

// Rates pass a fixed range of 0 to 1 and stars 0 to 3, which keeps those charts comparable between
// reports. Figures with no natural upper bound, such as gold or seconds, leave both limits at 0.
Chart Titled(const std::string& title, const std::string& x, const std::string& y, double yMin = 0, double yMax = 0,
             bool percent = false) {
    Chart c;
    c.title = title;
    c.xLabel = x;
    c.yLabel = y;
    c.yMin = yMin;
    c.yMax = yMax;
    c.percent = percent;
    return c;
}

// An empty note leaves out the paragraph, and the charts follow in the order given.
std::string Section(const std::string& title, const std::string& note, const std::vector<Chart>& charts) {
    std::string html = "<h2>" + title + "</h2>\n";
    if (!note.empty()) html += "<p>" + note + "</p>\n";
    for (const Chart& c : charts) html += "<figure>" + ChartSvg(c) + "</figure>\n";
    return html;
}

std::string CareerTable(const std::vector<CareerRun>& careers) {
    std::string html = "<table><tr><th>skill</th><th>career</th><th>levels won</th><th>battles</th><th>gold at the end</th>"
                       "<th>player level</th><th>weapon levels</th><th>pieces worn</th></tr>\n";
    for (const CareerRun& c : careers) {
        // A career that failed in its first battle has no steps, so its row shows the zeros of a
        // default step.
        const CareerStep last = c.steps.empty() ? CareerStep{} : c.steps.back();
        // The battles column counts steps, so it includes lost tries but not the battle that made
        // a run fail, because PlayCareer returns before storing a step for it.
        html += "<tr><td>" + Num(c.skill, "%g") + "</td><td>" + std::to_string(c.number + 1) + "</td><td>" +
                std::to_string(c.levelsWon) +
                (c.failed ? " (run failed)" : "") + "</td><td>" + std::to_string(c.steps.size()) + "</td><td>" +
                std::to_string(last.gold) + "</td><td>" + std::to_string(last.playerLevel) + "</td><td>" +
                std::to_string(last.weaponLevels) + "</td><td>" + std::to_string(last.armourPieces) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

// `results` runs parallel to `jobs` and needs an entry for each job, empty where the battle gave
// no result. Cells appear in the order in which their key is first met.
std::vector<BattleCell> SumBattles(const std::vector<BattleJob>& jobs, const std::vector<std::optional<BattleResult>>& results) {
    std::vector<BattleCell> cells;
    // Positions are stored instead of pointers, because a push_back may move the cells.
    std::map<std::tuple<int, int, float>, size_t> index;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const BattleJob& j = jobs[i];
        const auto key = std::make_tuple(static_cast<int>(j.kind), j.subject, j.skill);
        // The size is taken before the new cell is pushed, so it is exactly the index that cell
        // will get: the third distinct key is stored with 2. For a known key the map stays as it
        // is and the old index comes back.
        auto [it, fresh] = index.try_emplace(key, cells.size());
        if (fresh) cells.push_back({j.kind, j.subject, j.skill});
        BattleCell& c = cells[it->second];
        // A failed battle stays out of `runs` and so out of every mean. With 8 jobs, 1 failure and
        // 4 wins, the win rate is 4 / 7 = 0.571.
        if (!results[i]) {
            ++c.failed;
            continue;
        }
        const BattleResult& r = *results[i];
        ++c.runs;
        // An undecided battle still counts as a run, so it lowers the win rate, while
        // FirstSeatShare divides by decided battles only.
        c.decided += r.decided ? 1 : 0;
        c.wins += r.won ? 1 : 0;
        // The seat is -1 unless a two-players battle was decided, so other kinds add nothing here.
        c.firstSeatWins += r.winnerSeat == 0 ? 1 : 0;
        c.stars += r.stars;
        c.seconds += r.seconds;
        c.throws += r.throws;
        c.hits += r.hits;
        c.healthLeft += r.healthLeft;
        c.kills += r.kills;
        // A result without a band holds -1, which would pull the sum below zero.
        c.band += std::max(0, r.band);
    }
    return cells;
}

std::string BattlesCsv(const std::vector<BattleCell>& cells) {
    // The column names must stay in step with the values appended below. Every kind fills every
    // column, so a figure a mode does not have reads as zero, such as mean_band for a campaign
    // level.
    std::string csv =
        "kind,subject,skill,runs,failed,decided,win_rate,mean_stars,mean_seconds,mean_throws,accuracy,mean_health_left,"
        "mean_kills,mean_band,first_seat_share\n";
    // Accuracy comes from the summed hits and throws, so long battles weigh more: 5 of 10 and 2 of
    // 2 give 7 / 12 = 0.583, not the 0.75 of averaging the two shares.
    for (const BattleCell& c : cells)
        csv += std::string(KindName(c.kind)) + "," + std::to_string(c.subject) + "," + Num(c.skill, "%g") + "," +
               std::to_string(c.runs) + "," + std::to_string(c.failed) + "," + std::to_string(c.decided) + "," +
               Num(c.WinRate()) + "," + Num(c.Mean(c.stars)) + "," + Num(c.Mean(c.seconds), "%.1f") + "," +
               Num(c.Mean(c.throws), "%.1f") + "," + Num(c.Accuracy()) + "," + Num(c.Mean(c.healthLeft)) + "," +
               Num(c.Mean(c.kills), "%.2f") + "," + Num(c.Mean(c.band), "%.2f") + "," + Num(c.FirstSeatShare()) + "\n";
    return csv;
}

// One row per try, so a level that took three tries has three rows. A failed run adds no row for
// the battle that broke it; its career simply ends early here, and only the HTML table marks the
// failure.
std::string CareersCsv(const std::vector<CareerRun>& careers) {
    std::string csv = "skill,career,level,attempt,won,gold,player_level,weapon_levels,weapon_ranks,armour_pieces,armour_levels,spells\n";
    for (const CareerRun& c : careers)
        for (const CareerStep& s : c.steps)
            csv += Num(c.skill, "%g") + "," + std::to_string(c.number + 1) + "," + std::to_string(s.level) + "," + std::to_string(s.attempt) + "," +
                   (s.won ? "1" : "0") + "," + std::to_string(s.gold) + "," + std::to_string(s.playerLevel) + "," +
                   std::to_string(s.weaponLevels) + "," + std::to_string(s.weaponRanks) + "," +
                   std::to_string(s.armourPieces) + "," + std::to_string(s.armourLevels) + "," +
                   std::to_string(s.spells) + "\n";
    return csv;
}

// A section is written only when its kind has cells or there are careers, so parts that were not
// asked for leave no empty headings.
std::string ReportHtml(const std::vector<BattleCell>& cells, const std::vector<CareerRun>& careers, const ReportFacts& f) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Anvil Arc balance</title>\n"
        "<style>body{font-family:sans-serif;margin:24px;color:#222}figure{margin:8px 0}"
        "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}</style>"
        "</head><body>\n<h1>Anvil Arc balance</h1>\n<p><code>" +
        f.command + "</code>: " + std::to_string(f.battles) + " battles on " + std::to_string(f.workers) +
        " workers in " + Num(f.wallSeconds, "%.0f") + " s. Each battle is a fresh player with the starting gear, "
        "played by the bot at that skill; the career plays the levels in order and spends between them.</p>\n";
    // These pointers refer to the caller's `cells`, which stay unchanged while the page is built.
    const auto campaign = Of(cells, BattleKind::Campaign);
    if (!campaign.empty())
        html += Section(
            "Campaign levels", "A fresh player with the two starting weapons, per level.",
            {PerSubject(campaign, Titled("Win rate per level", "level", "win rate", 0, 1, true),
                        [](const BattleCell& c) { return c.WinRate(); }),
             PerSubject(campaign, Titled("Mean battle time per level", "level", "seconds"),
                        [](const BattleCell& c) { return c.Mean(c.seconds); }),
             PerSubject(campaign, Titled("Mean stars per level (losses count 0)", "level", "stars", 0, 3),
                        [](const BattleCell& c) { return c.Mean(c.stars); }),
             PerSubject(campaign, Titled("Mean throws per level", "level", "throws"),
                        [](const BattleCell& c) { return c.Mean(c.throws); }),
             PerSubject(campaign, Titled("Accuracy per level", "level", "hits / throws", 0, 1, true),
                        [](const BattleCell& c) { return c.Accuracy(); }),
             PerSubject(campaign, Titled("Health left per level", "level", "share of full health", 0, 1, true),
                        [](const BattleCell& c) { return c.Mean(c.healthLeft); })});
    // PerCareerLevel keeps the last try of each level, so plotting `attempt` gives the number of
    // tries the level took.
    if (!careers.empty())
        html += Section("Careers", "The bot plays the levels in order, spending as a player who never pays; the player after each level's last try.",
                        {PerCareerLevel(careers, Titled("Gold after each level", "level", "gold"),
                                        [](const CareerStep& s) { return double(s.gold); }),
                         PerCareerLevel(careers, Titled("Weapon levels held after each level", "level", "sum of levels"),
                                        [](const CareerStep& s) { return double(s.weaponLevels); }),
                         PerCareerLevel(careers, Titled("Armour worn after each level", "level", "sum of worn levels"),
                                        [](const CareerStep& s) { return double(s.armourLevels); }),
                         PerCareerLevel(careers, Titled("Player level after each level", "level", "player level"),
                                        [](const CareerStep& s) { return double(s.playerLevel); }),
                         PerCareerLevel(careers, Titled("Tries per level", "level", "tries"),
                                        [](const CareerStep& s) { return double(s.attempt); })}) +
                CareerTable(careers);
    // Infinity is planned with the single subject 0, so a chart over subjects would have one
    // point; a table with a row per skill takes its place. It has no win rate, since an infinity
    // result never sets `won`.
    const auto infinity = Of(cells, BattleKind::Infinity);
    if (!infinity.empty()) {
        std::string rows = "<table><tr><th>skill</th><th>runs</th><th>mean kills</th><th>mean band</th><th>mean seconds</th></tr>\n";
        for (const BattleCell* c : infinity)
            rows += "<tr><td>" + Num(c->skill, "%g") + "</td><td>" + std::to_string(c->runs) + "</td><td>" +
                    Num(c->Mean(c->kills), "%.1f") + "</td><td>" + Num(c->Mean(c->band), "%.2f") + "</td><td>" +
                    Num(c->Mean(c->seconds), "%.0f") + "</td></tr>\n";
        html += "<h2>Infinity</h2>\n" + rows + "</table>\n";
    }
    const auto pvp = Of(cells, BattleKind::PvP);
    if (!pvp.empty())
        html += Section("PvP", "A fresh player's starting gear, with the rating set inside each league.",
                        {PerSubject(pvp, Titled("Win rate per league", "league", "win rate", 0, 1, true),
                                    [](const BattleCell& c) { return c.WinRate(); })});
    // Both bots play at the same skill, so a share near 0.5 means that neither seat has an edge. A
    // scenario with runs but no decided battle shows 0.
    const auto two = Of(cells, BattleKind::TwoPlayers);
    if (!two.empty())
        html += Section("Two players", "Two bots of the same skill; the share of decided battles the first (left) fighter won.",
                        {PerSubject(two, Titled("First fighter's win share per scenario", "scenario", "share", 0, 1, true),
                                    [](const BattleCell& c) { return c.FirstSeatShare(); })});
    return html + "</body></html>\n";
}

}  // namespace driver
