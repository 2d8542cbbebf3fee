/*
 * Turns plain battle reports into the key and value lists that the campaign's analytics events
 * carry. The win event nests its values in a tree under one top key, while the ended-by and
 * level-finish events are flat lists. Nothing here reads game state or sends anything; the caller
 * fills a report and passes the result on.
 */
#include "game/modes/campaign/CampaignAnalytics.h"

#include "game/modes/Mode.h"

namespace CampaignAnalytics {
namespace {

using outside::AnalyticsTree;
using outside::AnalyticsTreeList;
using outside::AnalyticsTreeMap;

AnalyticsTree Tree(int v) { return AnalyticsTree{v}; }
AnalyticsTree Tree(float v) { return AnalyticsTree{v}; }
AnalyticsTree Tree(std::string v) { return AnalyticsTree{std::move(v)}; }

// The value changes shape with the input: the text "none" when nothing was cast, otherwise a map
// with one entry per pair, in the order given.
AnalyticsTree SpellsUsed(const std::vector<std::pair<SpellName, int>>& used) {
    if (used.empty()) return Tree(std::string("none"));
    AnalyticsTreeMap casts;
    for (const auto& [name, count] : used) casts.emplace_back(std::string(EnumName(name)), Tree(count));
    return AnalyticsTree{std::move(casts)};
}

}  // namespace

// The tree is built from the inside out, because each finished branch is moved into its parent:
// weapons into stats, stats into levels. A key added to a branch has to go in before that move.
AnalyticsParams LevelWinParams(const LevelWinReport& report) {
    AnalyticsTreeList weapons;
    for (ThrowObjectName name : report.OpenedWeapons) weapons.push_back(Tree(std::string(EnumName(name))));
    AnalyticsTreeMap stats;
    stats.emplace_back("accuracy", Tree(report.Accuracy));
    stats.emplace_back("levelPlayedCount", Tree(report.LevelPlayedCount));
    stats.emplace_back("openedWeapons", AnalyticsTree{std::move(weapons)});
    AnalyticsTreeMap levels;
    levels.emplace_back("worldId", Tree(report.WorldId));
    levels.emplace_back("levelId", Tree(report.LevelId));
    levels.emplace_back("stats", AnalyticsTree{std::move(stats)});
    levels.emplace_back("spell_used_count", SpellsUsed(report.SpellsUsedCount));
    return {{"levels", AnalyticsTree{std::move(levels)}}};
}

AnalyticsParams EndedByParams(bool byMelee) { return {{"ended_by", std::string(byMelee ? "melee" : "range")}}; }

AnalyticsParams EndedByLeaveParams() { return {{"ended_by", std::string("leave")}}; }

// Counts and seconds go out as numbers, but the continue flag and the progress are text. Level 7
// gives level_number 7 and level_name "Level 7".
AnalyticsParams LevelFinishParams(const LevelFinishReport& report) {
    return {
        {"level_number", report.LevelNumber},
        {"level_name", "Level " + std::to_string(report.LevelNumber)},
        {"level_count", report.LevelCount},
        {"game_mode", std::string(ModeName(Mode::Campaign))},
        {"level_diff", std::string("default")},
        {"level_random", std::string("0")},
        {"level_type", std::string(report.IsBoss ? "boss" : "normal")},
        {"result", std::string(report.IsWin ? "win" : "lose")},
        {"time", report.Seconds},
        {"progress", FloatText(report.Progress) + "%"},
        {"continue", std::string(report.IsSaveUsed ? "1" : "0")},
    };
}

}  // namespace CampaignAnalytics
