// The whole game, headless, through the driver's session: a fresh installation's
// start-up and quit leave exactly the entries of a first run, with their defaults; the
// driver's clock moves energy and chest timers; the state dump shows the models.
#include "ProgressTestWorld.h"

#include "driver/Session.h"
#include "driver/StateDump.h"
#include "engine/log/Log.h"
#include "game/core/GamePlatform.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ConfigLoader.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/SpellsConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

using engine::DateTime;
using engine::DateTimeKind;
using engine::PrefKind;

namespace {

// One row of the store that a first run should leave. The kind picks which of the other fields
// counts: intValue with intMax for Int, text for Text, dateKind for Date; the rest keep their
// defaults and are not compared. FreshInstallEntries builds these rows by key, and the first test
// checks them against the store that a finished session leaves behind.
struct Expected {
    PrefKind kind;
    int64_t intValue = 0;
    std::string text;                    // text entries
    std::optional<DateTimeKind> dateKind;  // date entries: the kind the value must keep
    // A negative intMax asks for exactly intValue, so a range whose upper end is below zero cannot
    // be expressed here.
    int intMax = -1;                       // int entries with intMax >= 0: any value in [intValue, intMax]
};

// The shipped catalogue, read the way the start-up reads it.
struct ShippedCatalogue {
    // The loads run as member initialisers, when the struct is created. A failed load leaves a
    // null pointer, which is why a test asserts Ok() before it passes the catalogue on.
    std::unique_ptr<PlayerConfig> player = LoadConfigAsset<PlayerConfig>("PlayerConfig");
    std::unique_ptr<ThrowObjectsConfig> weapons = LoadConfigAsset<ThrowObjectsConfig>("ThrowObjectsConfig");
    std::unique_ptr<SpellsConfig> spells = LoadConfigAsset<SpellsConfig>("SpellsConfig");
    std::unique_ptr<CampaignConfig> campaign = LoadConfigAsset<CampaignConfig>("CampaignConfig");
    std::unique_ptr<PvPConfig> pvp = LoadConfigAsset<PvPConfig>("PvPConfig");
    bool Ok() const { return player && weapons && spells && campaign && pvp; }
};

// Derives the rows from the loaded configuration, so a weapon, spell or campaign level added to
// the assets is expected here without an edit. The pointers in c are dereferenced unchecked: call
// it after Ok() has returned true. A key written twice keeps its last row.
std::map<std::string, Expected> FreshInstallEntries(const ShippedCatalogue& c) {
    std::map<std::string, Expected> e;
    // The braces fill Expected by position, so a field added to or moved in that struct must be
    // followed here and in the rows written out by hand below.
    auto integer = [&](const std::string& key, int64_t v) { e[key] = {PrefKind::Int, v, "", std::nullopt, -1}; };
    // A date row holds no moment, just the kind; the test works out the allowed moment from the
    // session's start time.
    auto date = [&](const std::string& key, DateTimeKind k) { e[key] = {PrefKind::Date, 0, "", k, -1}; };
    for (const ThrowObjectData& w : c.weapons->ThrowObjects) {
        // A weapon owned by default starts as already shown too, so both flags are 1; another
        // weapon has 0 in both.
        integer(SaveKeys::WeaponIsBought(w.Name), w.IsBuyedByDefault ? 1 : 0);
        integer(SaveKeys::WeaponLevel(w.Name), 1);
        integer(SaveKeys::WeaponRank(w.Name), static_cast<int>(w.DefaultRank));
        integer(SaveKeys::WeaponIsShown(w.Name), w.IsBuyedByDefault ? 1 : 0);
    }
    for (const auto& key : {GlobalConstants::GOLD_SAVE_KEY, GlobalConstants::JEWELS_SAVE_KEY, GlobalConstants::HONOR_SAVE_KEY,
                            GlobalConstants::PVPSCORE_SAVE_KEY, GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY})
        integer(key, 0);
    integer(GlobalConstants::LEVEL_SAVE_KEY, 1);
    e[GlobalConstants::NICKNAME_SAVE_KEY] = {PrefKind::Text, 0, c.player->DefaultPlayerNickname, std::nullopt, -1};
    // Keys are made from the positions of world and level in the configuration, counted from 0. A
    // world with 5 levels gives 5 x 4 entries and one active level, 21 in all.
    for (size_t wi = 0; wi < c.campaign->CampaignWorlds.size(); ++wi) {
        const int world = static_cast<int>(wi);
        for (size_t li = 0; li < c.campaign->CampaignWorlds[wi].Levels.size(); ++li) {
            const int level = static_cast<int>(li);
            integer(SaveKeys::CampaignStarsReceived(world, level), 0);
            integer(SaveKeys::CampaignLevelPlayedCount(world, level), 0);
            integer(SaveKeys::CampaignIsCompleted(world, level), 0);
            integer(SaveKeys::CampaignIsRewardRecieved(world, level), 0);
        }
        // Outside the inner loop, so a world without levels is still expected to have its active
        // level entry.
        integer(SaveKeys::CurrentActiveLevel(world), 0);
    }
    // Four entries a spell. Unlike a weapon, a spell has no rank entry.
    for (const SpellData& s : c.spells->SpellDatas) {
        integer(SaveKeys::SpellIsBought(s.Name), 0);
        integer(SaveKeys::SpellLevel(s.Name), 1);
        integer(SaveKeys::SpellIsWeared(s.Name), 0);
        integer(SaveKeys::SpellIsShown(s.Name), 0);
    }
    // The rating starts from the configuration's default, not from zero like the win and defeat
    // counts.
    integer(SaveKeys::PlayerPvPRating, c.pvp->DefaultPVPRating);
    integer(SaveKeys::PlayerPvPWins, 0);
    integer(SaveKeys::PlayerPvPDefeats, 0);
    for (ChestItem item : EnumValues<ChestItem>()) {
        integer(SaveKeys::ChestsCount(item), 0);
        // Chest timers keep the Local kind, which makes the test hold them to the exact load
        // moment.
        date(SaveKeys::ChestsTimers(item), DateTimeKind::Local);
    }
    integer(SaveKeys::UncheckedArmorItemsCount, 0);
    integer(SaveKeys::ArmorIdCounterInventory, 0);
    // Written out as a number, not read from the catalogue, so a change of the starting energy has
    // to be made here as well.
    integer(GlobalConstants::ENERGY_SAVE_KEY, 35);
    date(SaveKeys::LastEnergyGiveTime, DateTimeKind::Local);
    integer(SaveKeys::EntriesCountToday, 2);  // the stored default 1, plus this visit
    // This date is Utc while the others are Local, and the test uses that difference to choose
    // between the moment of the quit and the moment of the load.
    date(SaveKeys::LastEntryToTheGameUtc, DateTimeKind::Utc);
    integer(SaveKeys::EntriesCountAll, 2);
    integer(GlobalConstants::NADS_SAVE_KEY, 0);
    integer(GlobalConstants::TUTORIAL_THROWN_KEY, 0);
    for (const auto& key : {GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY,
                            GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY, GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY,
                            GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY})
        integer(key, 1);
    for (const auto& key : {GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN,
                            GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT,
                            GlobalConstants::SETTINGS_PVP_STARTS_COUNT, GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT})
        integer(key, 0);
    // The first start is stored as 0, not 1.
    integer("Sessions", 0);  // the start counter
    // The language the texts were loaded in, from the machine's system language: one of the 15.
    e["saved_language_key"] = {PrefKind::Int, 0, "", std::nullopt, 14};
    // The desktop store's prices, kept from its first answer under each product's name.
    const std::pair<const char*, const char*> prices[] = {
        {"zelvansmoney1", "$0.99"}, {"zelvansmoney2", "$2.99"},   {"zelvansmoney3", "$4.99"}, {"zelvansmoney4", "$9.99"},
        {"zelvansmoney5", "$19.99"}, {"zelvansmoney6", "$49.99"}, {"zelvansset1", "$4.99"},   {"zelvansset2", "$9.99"},
        {"zelvansset3", "$14.99"},  {"zelvansset4", "$19.99"},   {"zelvansset5", "$49.99"}, {"zelvansset6", "$99.99"}};
    for (const auto& [id, price] : prices) e[id] = {PrefKind::Text, 0, price, std::nullopt, -1};
    return e;
}

// Options for a run without a window on a clock that starts at the given ISO time. A known start
// lets the tests compare stored dates with it instead of with the machine's time.
driver::Options Headless(const std::filesystem::path& dir, const std::string& clock) {
    driver::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.width = 320;
    o.height = 180;
    o.clock = clock;
    return o;
}

// Runs one short session in an empty directory, then opens the store it left and compares both
// ways: no entry beyond the expected ones, and no expected one missing or different.
TEST(FreshInstall, StartAndQuitLeaveExactlyTheFirstRunEntries) {
    ShippedCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok()) << "the shipped configuration assets load";
    progress_test::TempDir dir("fresh_session");
    const DateTime start = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    {
        // The inner block destroys the session before the store is opened again, so what is read
        // below includes whatever was written up to the end of its shutdown.
        driver::Session session;
        ASSERT_EQ(session.Start(Headless(dir.Path(), "2026-03-01T12:00:00Z")), 0);
        for (int i = 0; i < 3; ++i) session.App().Frame();
        session.App().RequestQuit();
    }
    auto prefs = engine::PreferenceStore::Open(dir.Path().string());
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->IntegrityCheck());
    const auto expected = FreshInstallEntries(catalogue);
    std::map<std::string, engine::PrefEntry> actual;
    // The variant is checked before the entries go into a map by key, because two variants under
    // one key would collapse into one there.
    for (auto& e : prefs->AllEntries()) {
        EXPECT_EQ(e.variant, engine::PrefVariant::Protected) << e.key << ": every entry is protected";
        actual[e.key] = e;
    }
    for (const auto& [key, e] : actual) EXPECT_TRUE(expected.count(key)) << "unexpected entry " << key;
    for (const auto& [key, want] : expected) {
        SCOPED_TRACE(key);
        auto it = actual.find(key);
        // A missing key is recorded and skipped, so one run reports all the missing entries
        // instead of stopping at the first.
        if (it == actual.end()) {
            ADD_FAILURE() << "missing entry " << key;
            continue;
        }
        const engine::PrefEntry& got = it->second;
        // Fatal, because the kind decides which value field is worth reading below.
        ASSERT_EQ(got.kind, want.kind);
        if (want.kind == PrefKind::Int && want.intMax < 0) {
            EXPECT_EQ(got.intValue, want.intValue);
        }
        if (want.kind == PrefKind::Int && want.intMax >= 0) {
            EXPECT_GE(got.intValue, want.intValue);
            EXPECT_LE(got.intValue, want.intMax);
        }
        if (want.kind == PrefKind::Text) {
            EXPECT_EQ(got.textValue, want.text);
        }
        if (want.kind == PrefKind::Date) {
            auto parsed = DateTime::ParseIso(got.textValue);
            // Must stop here on text that does not parse, since the optional is dereferenced right
            // after.
            ASSERT_TRUE(parsed.has_value()) << got.textValue;
            EXPECT_EQ(parsed->Kind(), *want.dateKind) << got.textValue;
            // Both kinds are brought to universal time first, so a Local date can be subtracted
            // from the Utc start.
            const double since = parsed->ToUniversalTime().SecondsSince(start);
            if (parsed->Kind() == DateTimeKind::Utc) {
                // Accepts 0 to 0.1 s after the start, room for the three frames that ran before
                // the quit.
                EXPECT_NEAR(since, 0.05, 0.05) << got.textValue << ": the moment of the quit's save";
            } else {
                EXPECT_NEAR(since, 0.0, 1e-6) << got.textValue << ": the load moment";
            }
        }
    }
    // Follows from the two loops when both pass; on a failure it adds the two totals to the
    // report.
    EXPECT_EQ(actual.size(), expected.size());
}

// Seeds a store, starts the game on it and moves the clock by hand, to show that elapsed time
// turns into energy on the periodic tick and not in the jump itself.
TEST(FreshInstall, TheDriversClockRefillsEnergyOnTheNextSecondTick) {
    progress_test::TempDir dir("clock_jump");
    {
        // A player with 20 energy, seeded before the first start.
        auto prefs = engine::PreferenceStore::Open(dir.Path().string());
        // Written as Protected, the variant the game keeps its entries in. The block then releases
        // this store before the session opens the same directory.
        prefs->SetInt(GlobalConstants::ENERGY_SAVE_KEY, 20, engine::PrefVariant::Protected);
    }
    driver::Session session;
    ASSERT_EQ(session.Start(Headless(dir.Path(), "2026-03-01T12:00:00Z")), 0);
    EnergyManager* energy = session.Context().EnergyManager;
    EXPECT_EQ(energy->Energy(), 20);
    // Fatal, as the pointer is used on the next line.
    ASSERT_NE(session.ManualClock(), nullptr);
    session.ManualClock()->Jump(600);
    session.App().Frame();
    EXPECT_EQ(energy->Energy(), 20) << "the one-second tick has not come yet";
    // At most 61 more frames, enough to pass the one-second tick. If the tick never comes, the
    // loop still ends and the check below fails instead of hanging.
    for (int i = 0; i < 61 && energy->Energy() == 20; ++i) session.App().Frame();
    // Ten energy for five periods means 2 for each 120 s: 20 + 5 x 2 = 30.
    EXPECT_EQ(energy->Energy(), 30) << "600 s are five refill periods";

    const auto dump = driver::BuildStateDump(session.App(), session.Context());
    EXPECT_EQ(dump["Energy"]["Energy"], 30);
    EXPECT_EQ(dump["Progress"]["Level"], 1);
    // A new player is in no league, and the dump shows that as null instead of a made-up range.
    EXPECT_TRUE(dump["PvP"]["LeagueRangeId"].is_null());
    ASSERT_TRUE(dump["Settings"].contains("IsSoundOn"));
    ASSERT_TRUE(dump["Inventory"]["Weapons"].is_array());
    // The chest timers were set to the load moment; the clock moved by 600 s and a second.
    const int fromNow = dump["Chests"]["Timers"]["GoldChest"]["SecondsFromNow"];
    // Negative because the timer lies in the past: 600 s of jump and about one second of frames,
    // with up to 603 allowed for the frames and rounding.
    EXPECT_LE(fromNow, -600);
    EXPECT_GE(fromNow, -603);
    session.App().RequestQuit();
}

// Puts a plain file where the data directory should go, so no directory can be made there, and
// checks that the game still starts, saves and reads within the run.
TEST(FreshInstall, ADataDirectoryThatCannotHoldTheStoreRunsOnOneInMemory) {
    progress_test::TempDir dir("unusable_store");
    const std::filesystem::path blocked = dir.Path() / "data";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // session looks at the path.
    std::ofstream(blocked) << "a file where the data directory should be";
    // Created before Start so that the message logged during the start is caught.
    engine::LogCapture log;
    driver::Session session;
    ASSERT_EQ(session.Start(Headless(blocked, "2026-03-01T12:00:00Z")), 0);
    EXPECT_TRUE(log.Contains("is unavailable; progress will not be kept"));
    GlobalContext& ctx = session.Context();
    // Setting gold changes the model alone; SaveAll carries it to the store, where the next read
    // finds it.
    ctx.GlobalDataManager->Model.SetGold(77);
    EXPECT_TRUE(ctx.SaveLoadManager->SaveAll()) << "the saves reach the store in memory";
    EXPECT_EQ(ctx.Platform->Prefs->GetInt(GlobalConstants::GOLD_SAVE_KEY, 0, engine::PrefVariant::Protected), 77);
    // The fallback of -1 tells a stored 0 from an entry that is not there.
    EXPECT_EQ(ctx.Platform->Prefs->GetInt("Sessions", -1, engine::PrefVariant::Protected), 0) << "a first start";
    session.App().RequestQuit();
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked)) << "nothing was written over the file";
}

}  // namespace
