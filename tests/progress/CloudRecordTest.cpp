// The cloud save record of the save store: built from the live models in the order
// of the local save, and read back on a fresh installation, strictly.
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/modes/league/PvPModel.h"
#include "game/progress/GlobalDataModel.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/cloud/CloudSaves.h"
#include "game/services/Media.h"
#include "ProgressTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using progress_test::ProgressWorld;

// A league of the first range with its ten players.
PvPLeague League() {
    PvPLeague league;
    league.RangeId = 0;
    league.Name = 3;
    league.NameAdjective = 4;
    // Players 0 to 9 get the ratings 400 to 409, and only number 9 has its last field true.
    for (int i = 0; i < 10; ++i) league.LeaguePlayers.push_back({i, 400 + i, "P" + std::to_string(i), i == 9});
    return league;
}

// The record of a player with some progress, as its text.
std::string PlayedRecord(bool withLeague) {
    // The source world lives only inside this function, so the record leaves it as text and the
    // restoring world shares no objects with it.
    ProgressWorld world("cloud_record_source");
    world.Start();
    world.Progress().SetGold(120);
    world.Progress().SetNickname("Ann");
    world.Progress().CampaignWorldLevels[0][1].StarsReceived = 2;
    // Has to happen before SaveToCloud, which builds the record from the live models; without it
    // the record has no league entries at all.
    if (withLeague) world.PvP().CurrentLeague = League();
    world.Store().SaveToCloud();
    SaveDataJSON record;
    record.Items = world.Store().cloudDictionary.Items();
    return record.ToText();
}

// A fresh installation with 42 gold of its own, restoring `text`. Returns whether the
// record was taken; `gold` is the progress's gold afterwards.
struct Restore {
    // Derived from the log: true when no error logged during the load contains "refused".
    bool taken;
    int gold;
    std::string logged;
};
// Puts the text into the cloud save as bytes, loads it through the store and reports the outcome.
// The optional check runs while the restored world still exists, since the returned values are all
// that outlives it.
Restore RestoreInto(const std::string& text, const std::function<void(ProgressWorld&)>& check = nullptr) {
    ProgressWorld world("cloud_record_target");
    world.Start();
    world.Progress().SetGold(42);
    std::string logged;
    // The listener writes into a local by reference, so it must be removed before this function
    // returns. Removing it right after the load also keeps errors raised by the check out of the
    // verdict.
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) logged += std::string(m) + "\n";
    });
    ::CloudSaves* cloud = Media::Instance ? Media::Instance->CloudSaves : nullptr;
    // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function that
    // returns a value; the if below guards the call instead.
    EXPECT_NE(cloud, nullptr);
    if (cloud) cloud->SetData(CloudSaves::ObjectToByteArray(text));
    world.Store().LoadFromCloud();
    engine::Log::RemoveListener(listener);
    if (check) check(world);
    return {logged.find("refused") == std::string::npos, world.Progress().Gold(), logged};
}

// The record with one item changed (or dropped, when `value` is empty).
std::string Edited(const std::string& text, const std::string& key, std::optional<SaveDataValue> value) {
    // The text must be a readable record, as the parsed result is used directly. Damaged text is
    // therefore built by cutting strings in the test, not here.
    std::string why;
    SaveDataJSON record = *SaveDataJSON::FromText(text, why);
    auto& items = record.Items;
    auto it = std::find_if(items.begin(), items.end(), [&](const SaveDataItem& i) { return i.Key == key; });
    EXPECT_NE(it, items.end()) << key;
    // An unknown key has already failed the test above; returning early keeps the end iterator
    // from being written to or erased.
    if (it == items.end()) return text;
    // The item keeps its place in the record, so only its value or type differs from the good one.
    if (value) it->Value = *value;
    else items.erase(it);
    return record.ToText();
}

TEST(CloudRecord, HoldsTheGroupsInTheOrderOfTheLocalSave) {
    std::string why;
    SaveDataJSON record = *SaveDataJSON::FromText(PlayedRecord(true), why);
    // Position of a key in the record, used to compare the order of the groups.
    auto at = [&](const std::string& key) {
        auto it = std::find_if(record.Items.begin(), record.Items.end(), [&](const SaveDataItem& i) { return i.Key == key; });
        EXPECT_NE(it, record.Items.end()) << key;
        return it - record.Items.begin();
    };
    // One key stands for each group. Comparing neighbours is enough to fix the whole order: eight
    // keys need seven comparisons.
    const std::vector<std::string> firstOfEachGroup = {"Anvil_is_bought_thr", "gold_", "TimeLord_is_bought_spell",
                                                       "PlayerPvPRating", "ChestsCountGoldChest",
                                                       "UncheckedArmorItemsCount", "energy_", "adsne_"};
    EXPECT_EQ(at(firstOfEachGroup[0]), 0);
    for (size_t g = 1; g < firstOfEachGroup.size(); ++g)
        EXPECT_LT(at(firstOfEachGroup[g - 1]), at(firstOfEachGroup[g])) << firstOfEachGroup[g];
    // Together with position 0 above, this pins both ends of the record, so an entry added before
    // the first or after the last one fails here.
    EXPECT_EQ(record.Items.back().Key, "settings_two_players_starts_count");
    // The record has been through text by now, so these lines show that strings and dates come
    // back as their own types, and the date still as UTC.
    EXPECT_TRUE(std::holds_alternative<std::string>(record.Items[at("nickname_")].Value));
    EXPECT_TRUE(std::holds_alternative<engine::DateTime>(record.Items[at("LAST_ENTRY_TO_THE_GAME_UTC")].Value));
    EXPECT_EQ(std::get<engine::DateTime>(record.Items[at("LAST_ENTRY_TO_THE_GAME_UTC")].Value).Kind(),
              engine::DateTimeKind::Utc);
}

TEST(CloudRecord, AGoodRecordReplacesTheProgressAndIsKeptInTheStore) {
    Restore r = RestoreInto(PlayedRecord(true), [](ProgressWorld& world) {
        EXPECT_EQ(world.Progress().Nickname(), "Ann");
        EXPECT_EQ(world.Progress().CampaignWorldLevels[0][1].StarsReceived, 2);
        ASSERT_TRUE(world.PvP().CurrentLeague);
        EXPECT_EQ(world.PvP().CurrentLeague->LeaguePlayers.size(), 10u);
        // Read from the preferences, not the model: the restored gold must also have been written
        // to the local store.
        EXPECT_EQ(world.Prefs().GetInt("gold_", 0, engine::PrefVariant::Protected), 120);
    });
    EXPECT_TRUE(r.taken) << r.logged;
    EXPECT_EQ(r.gold, 120);
}

TEST(CloudRecord, ARecordBuiltWithoutALeagueReadsBackWithNone) {
    const std::string text = PlayedRecord(false);
    // Searching the raw text shows that the entries are absent, not merely written with default
    // values.
    EXPECT_EQ(text.find("PVP_LEAGUE_RangeId"), std::string::npos);
    Restore r = RestoreInto(text, [](ProgressWorld& world) { EXPECT_FALSE(world.PvP().CurrentLeague); });
    EXPECT_TRUE(r.taken) << r.logged;
}

TEST(CloudRecord, AMissingOptionalEntryTakesItsDefault) {
    Restore r = RestoreInto(Edited(PlayedRecord(true), "gold_", std::nullopt));
    EXPECT_TRUE(r.taken) << r.logged;
    // 0 is the default, not the 42 the installation had before: a missing optional entry doesn't
    // leave the old value in place.
    EXPECT_EQ(r.gold, 0);
}

TEST(CloudRecord, AnyFaultRefusesTheWholeRecordAndTheProgressStays) {
    // Each case puts one fault into the same good text, so the expected message can only come from
    // that fault. For the repeated key, the closing two characters are cut off and put back after
    // a second gold_ item; for broken JSON, half the text is dropped.
    const std::string good = PlayedRecord(true);
    const struct {
        const char* what;
        std::string text;
        const char* logged;
    } cases[] = {
        {"a league player without its rating", Edited(good, "PVP_LEAGUE_LEAGUE_PLAYERS_3_Rating", std::nullopt),
         "\"PVP_LEAGUE_LEAGUE_PLAYERS_3_Rating\" is missing"},
        {"a level's play count without its stars' company", Edited(good, "CampaignLevels01LevelPlayedCount", std::nullopt),
         "\"CampaignLevels01LevelPlayedCount\" is missing"},
        {"gold as a text", Edited(good, "gold_", SaveDataValue(std::string("120"))), "\"gold_\" is a text, not an int"},
        {"negative gold", Edited(good, "gold_", SaveDataValue(-5)), "\"gold_\" is -5, outside 0.."},
        {"level 0", Edited(good, "player_level_", SaveDataValue(0)), "\"player_level_\" is 0, outside 1.."},
        {"four stars", Edited(good, "CampaignLevels01StarsReceived", SaveDataValue(4)), "outside 0..3"},
        {"a rank that is none", Edited(good, "Anvil_rank_thr", SaveDataValue(9)), "\"Anvil_rank_thr\" holds 9, which names nothing"},
        {"a flag of 2", Edited(good, "adsne_", SaveDataValue(2)), "\"adsne_\" is 2, outside 0..1"},
        {"a league of no range", Edited(good, "PVP_LEAGUE_RangeId", SaveDataValue(7)), "\"PVP_LEAGUE_RangeId\" is 7"},
        {"an overlong nickname", Edited(good, "nickname_", SaveDataValue(std::string(300, 'n'))), "longer than 256 bytes"},
        {"a date that is a number", Edited(good, "LAST_ENERGY_GIVE_TIME", SaveDataValue(5)), "not a date-time"},
        {"a key twice", good.substr(0, good.size() - 2) + R"(,{"Key":"gold_","Value":1}]})", "the key \"gold_\" repeats"},
        {"not JSON", good.substr(0, good.size() / 2), "not JSON"},
    };
    for (const auto& c : cases) {
        // The good record holds 120 gold, so 42 afterwards means nothing was applied. The flag
        // case tests this hardest: gold_ comes well before adsne_ in the record, so a load that
        // applied entries while reading would already have changed the gold.
        Restore r = RestoreInto(c.text);
        EXPECT_FALSE(r.taken) << c.what;
        EXPECT_EQ(r.gold, 42) << c.what;
        EXPECT_NE(r.logged.find(c.logged), std::string::npos) << c.what << ": " << r.logged;
    }
}

}  // namespace
