// The campaign battle's analytics parameters: keys in their order, the kind of every
// value, and how the JSON-lines client writes the nested win report.
#include "../support/AnalyticsParamsReading.h"
#include "game/modes/campaign/CampaignAnalytics.h"
#include "outside/analytics/AnalyticsClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace CampaignAnalytics;
using test_support::As;
using test_support::Keys;
using outside::AnalyticsTree;
using outside::AnalyticsTreeList;
using outside::AnalyticsTreeMap;

// Checks the parameters that the campaign builds for its analytics events, from plain report
// structs to the written JSON line. AFinish and AWin supply filled reports, tests alter the fields
// they care about, and the params functions turn them into ordered key and value lists. This Keys
// overload and At read the nested tree, beside the shared helpers for the flat list. Order and
// value kind are checked along with the values, since both show in the output. The last test sends
// both reports through the real client and reads the file back.
std::vector<std::string> Keys(const AnalyticsTreeMap& map) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

// Searches in order and returns a reference into the map, so the map must outlive the result. An
// absent key throws, which ends the test as failed instead of returning something to compare.
const AnalyticsTree& At(const AnalyticsTreeMap& map, const std::string& key) {
    for (const auto& [k, v] : map)
        if (k == key) return v;
    throw std::runtime_error("no key " + key);
}

// A won, ordinary level without the save used. Tests overwrite single fields, so changing a value
// here shifts the expectations of several tests.
LevelFinishReport AFinish() {
    LevelFinishReport r;
    r.LevelNumber = 12;
    r.LevelCount = 7;
    r.IsBoss = false;
    r.IsWin = true;
    r.Seconds = 83.25;
    r.Progress = 100.0f;
    r.IsSaveUsed = false;
    return r;
}

TEST(CampaignLevelFinish, ElevenKeysInOrderWithTheirKinds) {
    const AnalyticsParams p = LevelFinishParams(AFinish());
    EXPECT_EQ(Keys(p),
              (std::vector<std::string>{"level_number", "level_name", "level_count", "game_mode", "level_diff",
                                        "level_random", "level_type", "result", "time", "progress", "continue"}));
    // As<T> names the expected kind: the numbers stay numeric, while level_random, progress and
    // continue are text, even where they look like numbers.
    EXPECT_EQ(As<int>(p, "level_number"), 12);
    EXPECT_EQ(As<std::string>(p, "level_name"), "Level 12");
    EXPECT_EQ(As<int>(p, "level_count"), 7);
    EXPECT_EQ(As<std::string>(p, "game_mode"), "Campaign");
    EXPECT_EQ(As<std::string>(p, "level_diff"), "default");
    EXPECT_EQ(As<std::string>(p, "level_random"), "0");
    EXPECT_EQ(As<std::string>(p, "level_type"), "normal");
    EXPECT_EQ(As<std::string>(p, "result"), "win");
    EXPECT_EQ(As<double>(p, "time"), 83.25);
    EXPECT_EQ(As<std::string>(p, "progress"), "100%");
    EXPECT_EQ(As<std::string>(p, "continue"), "0");
}

// Kills and enemies are kept instead of a ready percentage, so that the test repeats the float
// arithmetic whose rounding shows in the progress text.
struct FinishCase {
    bool isBoss;
    bool isWin;
    bool isSaveUsed;
    int kills;
    int enemies;
    const char* type;
    const char* result;
    const char* progress;
    const char* cont;
};

class LevelFinishValues : public ::testing::TestWithParam<FinishCase> {};

TEST_P(LevelFinishValues, TypeResultProgressAndContinue) {
    const FinishCase c = GetParam();
    LevelFinishReport r = AFinish();
    r.IsBoss = c.isBoss;
    r.IsWin = c.isWin;
    r.IsSaveUsed = c.isSaveUsed;
    // The order of the operations is part of the expected text. Dividing first, 2 / 3 * 100 gives
    // 66.66667 in single precision, whereas 200 / 3 gives 66.666664.
    r.Progress = static_cast<float>(c.kills) / static_cast<float>(c.enemies) * 100.0f;
    const AnalyticsParams p = LevelFinishParams(r);
    EXPECT_EQ(As<std::string>(p, "level_type"), c.type);
    EXPECT_EQ(As<std::string>(p, "result"), c.result);
    EXPECT_EQ(As<std::string>(p, "progress"), c.progress);
    EXPECT_EQ(As<std::string>(p, "continue"), c.cont);
}

// The save flag is varied apart from the result: a loss appears with "0" and with "1", and a win
// with "1". 5 of 8 gives 62.5, which a float holds exactly, so no rounding tail appears.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelFinishValues,
    ::testing::Values(FinishCase{true, true, false, 3, 3, "boss", "win", "100%", "0"},
                      FinishCase{false, false, false, 0, 3, "normal", "lose", "0%", "0"},
                      FinishCase{false, false, true, 2, 3, "normal", "lose", "66.66667%", "1"},
                      FinishCase{false, false, false, 1, 3, "normal", "lose", "33.333336%", "0"},  // single precision
                      FinishCase{true, false, true, 6, 10, "boss", "lose", "60.000004%", "1"},     // 0.6f x 100
                      FinishCase{false, true, true, 5, 8, "normal", "win", "62.5%", "1"}));

TEST(CampaignEndedBy, MeleeOrRange) {
    EXPECT_EQ(EndedByParams(true), (AnalyticsParams{{"ended_by", std::string("melee")}}));
    EXPECT_EQ(Keys(EndedByParams(false)), std::vector<std::string>{"ended_by"});
    EXPECT_EQ(As<std::string>(EndedByParams(false), "ended_by"), "range");
}

// The order of weapons and spells here is the order expected in the tree and in the JSON line, so
// rearranging them breaks both tests.
LevelWinReport AWin() {
    LevelWinReport r;
    r.WorldId = 0;
    r.LevelId = 4;
    r.Accuracy = 2.0f / 3.0f * 100.0f;  // two hits of three throws
    r.LevelPlayedCount = 3;
    r.OpenedWeapons = {ThrowObjectName::Spear, ThrowObjectName::Stone, ThrowObjectName::Bow};
    r.SpellsUsedCount = {{SpellName::MagicDome, 2}, {SpellName::Berserk, 1}};
    return r;
}

TEST(CampaignLevelWin, OneKeyHoldingTheNestedReport) {
    const AnalyticsParams p = LevelWinParams(AWin());
    ASSERT_EQ(Keys(p), std::vector<std::string>{"levels"});
    // The tree's value is a variant, and std::get throws when it holds another kind, so each of
    // these reads also checks the type.
    const auto& levels = std::get<AnalyticsTreeMap>(As<AnalyticsTree>(p, "levels").value);
    EXPECT_EQ(Keys(levels), (std::vector<std::string>{"worldId", "levelId", "stats", "spell_used_count"}));
    EXPECT_EQ(std::get<int>(At(levels, "worldId").value), 0);
    EXPECT_EQ(std::get<int>(At(levels, "levelId").value), 4);

    const auto& stats = std::get<AnalyticsTreeMap>(At(levels, "stats").value);
    EXPECT_EQ(Keys(stats), (std::vector<std::string>{"accuracy", "levelPlayedCount", "openedWeapons"}));
    // Read as float, not double: widening the value on the way would turn the short 66.66667 in
    // the JSON line into a longer number.
    EXPECT_EQ(std::get<float>(At(stats, "accuracy").value), 2.0f / 3.0f * 100.0f);
    EXPECT_EQ(std::get<int>(At(stats, "levelPlayedCount").value), 3);
    const auto& weapons = std::get<AnalyticsTreeList>(At(stats, "openedWeapons").value);
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(std::get<std::string>(weapons[0].value), "Spear");
    EXPECT_EQ(std::get<std::string>(weapons[1].value), "Stone");
    EXPECT_EQ(std::get<std::string>(weapons[2].value), "Bow");

    const auto& spells = std::get<AnalyticsTreeMap>(At(levels, "spell_used_count").value);
    EXPECT_EQ(Keys(spells), (std::vector<std::string>{"MagicDome", "Berserk"}));
    EXPECT_EQ(std::get<int>(At(spells, "MagicDome").value), 2);
    EXPECT_EQ(std::get<int>(At(spells, "Berserk").value), 1);
}

// The two empty cases differ in kind. Without spells the map is replaced by the text "none", so a
// reader has to accept either a map or a string there, while the weapons stay a list of length 0.
TEST(CampaignLevelWin, NoSpellCastIsTheTextNoneAndNoWeaponAnEmptyList) {
    LevelWinReport r = AWin();
    r.SpellsUsedCount.clear();
    r.OpenedWeapons.clear();
    const AnalyticsParams p = LevelWinParams(r);
    const auto& levels = std::get<AnalyticsTreeMap>(As<AnalyticsTree>(p, "levels").value);
    EXPECT_EQ(std::get<std::string>(At(levels, "spell_used_count").value), "none");
    const auto& stats = std::get<AnalyticsTreeMap>(At(levels, "stats").value);
    EXPECT_TRUE(std::get<AnalyticsTreeList>(At(stats, "openedWeapons").value).empty());
}

struct FloatCase {
    float value;
    const char* text;
};

class FloatTexts : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTexts, ShortestTextThatReadsBackTheSameFloat) { EXPECT_EQ(FloatText(GetParam().value), GetParam().text); }

// The two values near 66.6667 are neighbouring results of different arithmetic, and each needs its
// own text to read back as itself. Fewer digits would merge them; more would break the shortest
// form.
INSTANTIATE_TEST_SUITE_P(Table, FloatTexts,
                         ::testing::Values(FloatCase{0.0f, "0"}, FloatCase{100.0f, "100"}, FloatCase{50.0f, "50"},
                                           FloatCase{62.5f, "62.5"}, FloatCase{2.0f / 3.0f * 100.0f, "66.66667"},
                                           FloatCase{200.0f / 3.0f, "66.666664"},  // a different float
                                           FloatCase{100.0f / 3.0f, "33.333332"}, FloatCase{0.1f, "0.1"}));

// The JSON-lines client is what the driver's analytics.jsonl holds.
TEST(CampaignAnalyticsJson, TheWinReportAndTheFinishAreWrittenAsNestedJsonInOrder) {
    // The process id in the name keeps test processes running side by side from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("campaign_analytics_" + std::to_string(::getpid()) + ".jsonl");
    // Starts without a file, so lines left by an earlier run cannot be taken for this one's.
    std::filesystem::remove(path);
    {
        // The fixed clock makes the whole line predictable. The client lives in this inner block,
        // so it is destroyed before the file is opened for reading.
        outside::JsonlAnalyticsClient client(path.string(), [] { return std::string("2026-05-01T10:00:00Z"); });
        const AnalyticsParams win = LevelWinParams(AWin());
        client.ReportEvent(LevelWinEvent, &win);
        LevelFinishReport finish = AFinish();
        finish.Seconds = 12.5;
        const AnalyticsParams fin = LevelFinishParams(finish);
        client.ReportEvent(LevelFinishEvent, &fin);
    }
    std::ifstream in(path);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // Removed before the checks, so the file is gone even if parsing the second line throws.
    std::filesystem::remove(path);
    EXPECT_EQ(
        first,
        R"({"name":"campaign_level_win","parameters":{"levels":{"worldId":0,"levelId":4,"stats":{"accuracy":66.66667,)"
        R"("levelPlayedCount":3,"openedWeapons":["Spear","Stone","Bow"]},"spell_used_count":{"MagicDome":2,"Berserk":1}}},)"
        R"("time":"2026-05-01T10:00:00Z"})");
    // Parsed rather than compared as text, because here the kinds matter. The "time" inside the
    // parameters is the level's duration as a number, while the outer "time" is the clock's text.
    const auto json = nlohmann::ordered_json::parse(second);
    EXPECT_EQ(json["name"], "levelfinish");
    EXPECT_TRUE(json["parameters"]["time"].is_number_float());
    EXPECT_EQ(json["parameters"]["time"].get<double>(), 12.5);
    EXPECT_TRUE(json["parameters"]["level_number"].is_number_integer());
    EXPECT_EQ(json["parameters"]["progress"], "100%");
}

}  // namespace
