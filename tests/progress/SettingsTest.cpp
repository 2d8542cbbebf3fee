// The settings model: switches raise events and wait for the next settings save,
// counters save at once, and the load writes the stored counters back.
#include "ProgressTestWorld.h"

#include "game/core/GlobalConstants.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <functional>

using progress_test::ProgressWorld;

namespace {

// Seeds and checks in these tests all pass this one variant to the store, so they address the same
// entries. The expectations hold only while the settings model saves its values under the same
// variant.
constexpr auto P = engine::PrefVariant::Protected;

// One row per switch, with the model's accessors wrapped as functions so a single test body can
// drive them all. The model is passed in on each call rather than captured, so the same row works
// before and after a restart.
struct SwitchCase {
    const char* name;
    std::string key;
    std::function<void(SettingsDataModel&, bool)> set;
    std::function<bool(SettingsDataModel&)> get;
    // Returns a reference so that the handler is added to the model's own event.
    std::function<GuardedEvent<>&(SettingsDataModel&)> event;
};

// The event lambdas spell out their return type because a deduced one would drop the reference and
// yield a GuardedEvent by value.
std::vector<SwitchCase> Switches() {
    return {
        {"sound", GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, [](SettingsDataModel& s, bool v) { s.SetIsSoundOn(v); },
         [](SettingsDataModel& s) { return s.IsSoundOn(); },
         [](SettingsDataModel& s) -> GuardedEvent<>& { return s.OnSoundStateChanged; }},
        {"music", GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY, [](SettingsDataModel& s, bool v) { s.SetIsMusicOn(v); },
         [](SettingsDataModel& s) { return s.IsMusicOn(); },
         [](SettingsDataModel& s) -> GuardedEvent<>& { return s.OnMusicStateChanged; }},
        {"notifications", GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY,
         [](SettingsDataModel& s, bool v) { s.SetIsNotificationsOn(v); },
         [](SettingsDataModel& s) { return s.IsNotificationsOn(); },
         [](SettingsDataModel& s) -> GuardedEvent<>& { return s.OnNotificationsStateChanged; }},
        {"vibrations", GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY,
         [](SettingsDataModel& s, bool v) { s.SetIsVibrationsOn(v); },
         [](SettingsDataModel& s) { return s.IsVibrationsOn(); },
         [](SettingsDataModel& s) -> GuardedEvent<>& { return s.OnVibrationsStateChanged; }},
        {"high graphics", GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY,
         [](SettingsDataModel& s, bool v) { s.SetIsHighGraphicsEnabled(v); },
         [](SettingsDataModel& s) { return s.IsHighGraphicsEnabled(); },
         [](SettingsDataModel& s) -> GuardedEvent<>& { return s.OnHighGraphicsEnabledChanged; }},
    };
}

// Each case builds its own world inside the loop, so handlers and model state from one switch
// don't carry into the next.
TEST(SettingsSwitches, RaiseTheirEventEvenUnchangedAndReachTheStoreOnlyWithTheNextSave) {
    for (const SwitchCase& c : Switches()) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("settings_switch");
        w.Start();
        SettingsDataModel& s = w.Settings();
        // The fallback of -1 tells a missing key apart from a stored 0 or 1. This check also sets
        // the baseline: the later read of 1 means "not written" only because 1 was there before
        // the toggle.
        ASSERT_EQ(w.Prefs().GetInt(c.key, -1, P), 1) << "the load wrote the settings group";
        int raised = 0;
        c.event(s).Add([&] { ++raised; });
        // The switch is already on after the load, so a setter that compared old and new values
        // first would leave the count at 0.
        c.set(s, true);  // unchanged
        EXPECT_EQ(raised, 1);
        c.set(s, false);
        EXPECT_EQ(raised, 2);
        EXPECT_FALSE(c.get(s));
        // At this point the model says false and the store still says 1; they agree again only
        // after the save below.
        EXPECT_EQ(w.Prefs().GetInt(c.key, -1, P), 1) << "a toggle writes nothing";
        s.SaveCurrentData();
        EXPECT_EQ(w.Prefs().GetInt(c.key, -1, P), 0);
        w.Restart();
        // The model is fetched again through the world after the restart, so the false seen here
        // has come through the store and not from the earlier reference.
        EXPECT_FALSE(c.get(w.Settings()));
    }
}

TEST(SettingsSwitches, BackgroundColourRaisesAndIsNeverStored) {
    ProgressWorld w("settings_background");
    w.Start();
    int raised = 0;
    w.Settings().OnBackgroundColorChanged.Add([&] { ++raised; });
    // 0 is also the value a fresh run starts with, so this first call checks that an unchanged
    // colour raises too. With the change to 2 the count comes to 2.
    w.Settings().SetBackgroundColor(0);
    w.Settings().SetBackgroundColor(2);
    EXPECT_EQ(raised, 2);
    // A full save runs while the colour is 2. Without it, the 0 after the restart could just mean
    // that nothing had been saved.
    w.Store().SaveAll();
    w.Restart();
    EXPECT_EQ(w.Settings().BackgroundColor(), 0) << "starts fresh every run";
}

// Like the switch rows but with int values and no event, since the counter test looks only at what
// reaches the store.
struct CounterCase {
    const char* name;
    std::string key;
    std::function<void(SettingsDataModel&, int)> set;
    std::function<int(SettingsDataModel&)> get;
};

TEST(SettingsCounters, SaveTheWholeGroupAtOnceEvenWhenUnchanged) {
    const CounterCase cases[] = {
        {"games played", GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED,
         [](SettingsDataModel& s, int v) { s.SetGamesCountPlayed(v); }, [](SettingsDataModel& s) { return s.GamesCountPlayed(); }},
        {"campaign", GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT,
         [](SettingsDataModel& s, int v) { s.SetCampaignStartCount(v); },
         [](SettingsDataModel& s) { return s.CampaignStartCount(); }},
        {"infinity", GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT,
         [](SettingsDataModel& s, int v) { s.SetInfinityStartCount(v); },
         [](SettingsDataModel& s) { return s.InfinityStartCount(); }},
        {"PvP", GlobalConstants::SETTINGS_PVP_STARTS_COUNT, [](SettingsDataModel& s, int v) { s.SetPVPStartCount(v); },
         [](SettingsDataModel& s) { return s.PVPStartCount(); }},
        {"two players", GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT,
         [](SettingsDataModel& s, int v) { s.SetTwoPlayersStartCount(v); },
         [](SettingsDataModel& s) { return s.TwoPlayersStartCount(); }},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("settings_counter");
        w.Start();
        SettingsDataModel& s = w.Settings();
        // A flag set without saving shows whether the unchanged write saved the group.
        s.IsTutorialThrown = true;
        // Writes the counter's own value back. Its key would read the same with or without a save,
        // so the check looks at the tutorial flag instead.
        c.set(s, c.get(s));
        EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::TUTORIAL_THROWN_KEY, -1, P), 1);
        // No save is called between this and the restart, so the 6 found in the store and after
        // the restart was put there by the setter itself.
        c.set(s, 6);
        EXPECT_EQ(w.Prefs().GetInt(c.key, -1, P), 6);
        w.Restart();
        EXPECT_EQ(c.get(w.Settings()), 6);
    }
}

// The five counts are all different (1, 2, 3, 4 and 9), so a load or write-back that mixed up two
// keys would fail.
TEST(SettingsLoad, TheStoredCountsAreWrittenBackWithEveryOtherSettingAtLoad) {
    ProgressWorld w("settings_load");
    auto& prefs = w.Prefs();
    // The store is filled before Start, because the load that Start runs is what is being tested.
    prefs.SetInt(GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, 1, P);
    prefs.SetInt(GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT, 2, P);
    prefs.SetInt(GlobalConstants::SETTINGS_PVP_STARTS_COUNT, 3, P);
    prefs.SetInt(GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT, 4, P);
    prefs.SetInt(GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, 9, P);
    prefs.SetInt(GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY, 0, P);
    // Traced through: 7 is stored, the load turns it into true, and the write-back stores 1. The 1
    // expected below therefore also shows that the load rewrote this entry and didn't leave it
    // alone.
    prefs.SetInt(GlobalConstants::TUTORIAL_THROWN_KEY, 7, P);  // any value but 0 is set
    w.Start();
    SettingsDataModel& s = w.Settings();
    EXPECT_EQ(s.CampaignStartCount(), 1);
    EXPECT_EQ(s.InfinityStartCount(), 2);
    EXPECT_EQ(s.PVPStartCount(), 3);
    EXPECT_EQ(s.TwoPlayersStartCount(), 4);
    EXPECT_EQ(s.GamesCountPlayed(), 9);
    EXPECT_FALSE(s.IsMusicOn());
    EXPECT_TRUE(s.IsTutorialThrown);
    // The whole group is in the store after the load, the counts as they were.
    const std::pair<std::string, int> expect[] = {
        {GlobalConstants::NADS_SAVE_KEY, 0},
        {GlobalConstants::TUTORIAL_THROWN_KEY, 1},
        {GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, 1},
        {GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY, 0},
        {GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY, 1},
        {GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY, 1},
        {GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY, 1},
        {GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, 9},
        {GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN, 0},
        {GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, 1},
        {GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT, 2},
        {GlobalConstants::SETTINGS_PVP_STARTS_COUNT, 3},
        {GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT, 4},
    };
    // Keys that were not seeded, such as sound, must appear with their defaults; a key the load
    // failed to write would read as -1 and be named in the failure message.
    for (const auto& [key, value] : expect) EXPECT_EQ(w.Prefs().GetInt(key, -1, P), value) << key;
}

TEST(SettingsLoad, LastInterstellarIsADayBeforeTheLoad) {
    ProgressWorld w("settings_interstellar");
    w.Start();
    const double behind = w.clock.LocalNow().SecondsSince(w.Settings().LastInterstellar);
    // A day is 24 * 60 * 60 = 86400 seconds. The result is positive because the stored time lies
    // before the clock's present time, and the tolerance allows a second either way.
    EXPECT_NEAR(behind, 86400.0, 1.0);
    // The kind needs its own check, as a difference in seconds doesn't show it.
    EXPECT_EQ(w.Settings().LastInterstellar.Kind(), engine::DateTimeKind::Local);
}

}  // namespace
