// Energy: the refill on the one-second tick, time spent away, the cap, spending,
// buying for jewels, the saves, and the daily visit count.
#include "ProgressTestWorld.h"

#include "engine/log/Log.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::DateTimeKind;
using progress_test::ProgressWorld;

namespace {

constexpr auto P = engine::PrefVariant::Protected;

// A stored energy level and refill start, `ago` seconds before the clock's start.
void Seed(ProgressWorld& w, int energy, double ago) {
    // Must run before Start, which loads these values. A negative `ago` puts the refill start in
    // the future.
    w.Prefs().SetInt(GlobalConstants::ENERGY_SAVE_KEY, energy, P);
    w.Prefs().SetDate(SaveKeys::LastEnergyGiveTime, w.clock.LocalNow().AddSeconds(-ago), P);
}

TEST(EnergyAway, TimeAwayIsCreditedAtLoad) {
    struct Case {
        const char* name;
        int stored;
        double away;
        int expect;
    };
    // A full period is 120 s and gives 2 energy, up to a cap of 35. So 600 s is five periods, 20 +
    // 10 = 30; 250 s is two, 20 + 4 = 24; 34 + 2 is cut to 35. A start 300 s ahead counts by its
    // size, two periods, again 24. A stored 50 is neither raised nor cut.
    const Case cases[] = {
        {"ten minutes, five periods", 20, 600, 30},
        {"250 seconds, two periods", 20, 250, 24},
        {"119 seconds, nothing yet", 34, 119, 34},
        {"exactly 120 seconds", 34, 120, 35},
        {"never above the cap", 30, 3600, 35},
        {"a refill start in the future counts too", 20, -300, 24},
        {"above the cap stays", 50, 600, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("energy_away");
        Seed(w, c.stored, c.away);
        w.Start();
        EXPECT_EQ(w.Energy().Energy(), c.expect);
        EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::ENERGY_SAVE_KEY, -1, P), c.expect) << "every change is saved";
    }
}

TEST(EnergyAway, AfterARefillTheNextPeriodStartsAtTheTick) {
    ProgressWorld w("energy_restart_period");
    Seed(w, 20, 250);
    w.Start();
    ASSERT_EQ(w.Energy().Energy(), 24);
    EXPECT_EQ(w.Energy().LastEnergyGive, w.clock.LocalNow()) << "the 10 s beyond the periods are dropped";
    // If the 10 s left over from the load were carried on, the refill would come at tick 110; 119
    // quiet ticks rule that out.
    w.Frames(119, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 24);
    w.Frames(1, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 26);
}

TEST(EnergyInSession, RefillsEveryFullPeriodOnTheSecondTick) {
    ProgressWorld w("energy_ticks");
    // The refill start equals the clock's start, so the periods end at ticks 120, 240 and 360.
    Seed(w, 30, 0);
    w.Start();
    int timeChanged = 0;
    w.Energy().OnTimeChanged.Add([&] { ++timeChanged; });
    w.Frames(60, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 30);
    EXPECT_EQ(timeChanged, 60);
    EXPECT_EQ(w.Energy().EnergyTimeInSecondsToGive, 60);
    EXPECT_FALSE(w.Energy().IsMaxEnergyCount);
    w.Frames(60, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 32);
    // Two more periods: 32 to 34, then to 35.
    w.Frames(240, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 35) << "34 + 2 stops at the cap";
    w.Frames(1, 1.0);
    EXPECT_TRUE(w.Energy().IsMaxEnergyCount);
}

TEST(EnergyInSession, AtTheCapThePeriodRestartsEveryTick) {
    ProgressWorld w("energy_cap");
    w.Start();  // fresh: 35
    // 500 s is four periods and 20 s. Were the period to run on at the cap, the next refill would
    // be due 100 ticks after the spending, inside the 119 checked below.
    w.Frames(500, 1.0);
    ASSERT_EQ(w.Energy().Energy(), 35);
    ASSERT_TRUE(w.Energy().TryRemoveEnergy(5, Mode::Campaign));
    EXPECT_EQ(w.Energy().Energy(), 30);
    w.Frames(119, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 30) << "a full 120 s wait after dropping below the cap";
    w.Frames(1, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 32);
}

TEST(EnergyInSession, AClockJumpIsCreditedOnTheNextTick) {
    ProgressWorld w("energy_jump");
    Seed(w, 10, 0);
    w.Start();
    // Moves the clock without running a frame, so the energy can't change until the next tick
    // looks at it.
    w.Jump(600);
    EXPECT_EQ(w.Energy().Energy(), 10) << "nothing before a tick";
    w.Frames(1, 1.0);
    // Five full periods at 2 each: 10 + 10.
    EXPECT_EQ(w.Energy().Energy(), 20);
    w.Jump(-1200);  // the device clock set back: counts as elapsed, too
    w.Frames(1, 1.0);
    // Going back about 1200 s is worth at least nine periods, which would give 38 or more from 20,
    // so the cap decides.
    EXPECT_EQ(w.Energy().Energy(), 35);
}

TEST(EnergySpending, TooLittleIsRefusedAndNothingChanges) {
    ProgressWorld w("energy_spend");
    Seed(w, 4, 0);
    w.Start();
    int changed = 0;
    // Added after Start, so changes made by the load aren't counted.
    w.Energy().OnEnergyChanged.Add([&] { ++changed; });
    EXPECT_FALSE(w.Energy().TryRemoveEnergy(5, Mode::PvP));
    EXPECT_EQ(w.Energy().Energy(), 4);
    EXPECT_EQ(changed, 0);
    // A cost equal to the balance is accepted and leaves exactly 0.
    EXPECT_TRUE(w.Energy().TryRemoveEnergy(4, Mode::Infinity));
    EXPECT_EQ(w.Energy().Energy(), 0);
    EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::ENERGY_SAVE_KEY, -1, P), 0);
    // Must exist before the call whose message it is to catch.
    engine::LogCapture log;
    EXPECT_FALSE(w.Energy().TryRemoveEnergy(-10, Mode::Campaign)) << "a negative cost would add energy";
    EXPECT_EQ(w.Energy().Energy(), 0);
    EXPECT_TRUE(log.Contains("TryRemoveEnergy(-10) refused"));
}

TEST(EnergyBuying, JewelsBuyThirtyFiveWithoutACapAndBothAreSaved) {
    ProgressWorld w("energy_buy");
    Seed(w, 20, 0);
    w.Prefs().SetInt(GlobalConstants::JEWELS_SAVE_KEY, 30, P);
    w.Start();
    w.Energy().TryToBuyEnergyForJewels();
    // 20 + 35 = 55, past the cap of 35 that limits refills. The price is 25 jewels: 30 become 5.
    EXPECT_EQ(w.Energy().Energy(), 55);
    EXPECT_EQ(w.Progress().Jewels(), 5);
    EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::ENERGY_SAVE_KEY, -1, P), 55);
    EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::JEWELS_SAVE_KEY, -1, P), 5) << "the price reaches the store too";
    // Two and a half periods pass without a refill and without the surplus being cut back to 35.
    w.Frames(300, 1.0);
    EXPECT_EQ(w.Energy().Energy(), 55) << "idle above the cap";
    w.Energy().TryToBuyEnergyForJewels();  // 5 jewels: not enough
    EXPECT_EQ(w.Energy().Energy(), 55);
    EXPECT_EQ(w.Progress().Jewels(), 5);
    // The ratio isn't limited to 1; above the cap it is about 1.57 here, so a display using it
    // must expect that.
    EXPECT_FLOAT_EQ(w.Energy().EnergyNormalized(), 55.0f / 35.0f);
}

TEST(EnergyLoad, TheSaveAtLoadKeepsTheStoredRefillStartAndCounts) {
    ProgressWorld w("energy_load_save");
    const DateTime start = w.clock.LocalNow().AddSeconds(-60);
    w.Prefs().SetInt(GlobalConstants::ENERGY_SAVE_KEY, 20, P);
    w.Prefs().SetDate(SaveKeys::LastEnergyGiveTime, start, P);
    // Setting the energy during the load saves the whole group, so a value not yet read at that
    // point could be overwritten with a default. The stored 3 and 7 would show such a loss.
    w.Prefs().SetInt(SaveKeys::EntriesCountToday, 3, P);
    w.Prefs().SetInt(SaveKeys::EntriesCountAll, 7, P);
    w.Start();
    // The load wrote the group (Energy's setter saves); 60 s is less than a period.
    EXPECT_EQ(w.Prefs().GetDate(SaveKeys::LastEnergyGiveTime, DateTime::MinValue(), P), start);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::EntriesCountToday, -1, P), 4) << "the stored 3, and this visit (the start-up's last step)";
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::EntriesCountAll, -1, P), 8);
    // Visits are stored in UTC, while the refill start above is in local time.
    EXPECT_EQ(w.Prefs().GetDate(SaveKeys::LastEntryToTheGameUtc, DateTime::MinValue(), P), w.clock.UtcNow());
}

TEST(EnergyVisits, AFirstStartReportsTwoAndTwo) {
    ProgressWorld w("visits_first");
    w.Start();
    // Set after Start, so a reported 11 proves that the event comes from the explicit call below
    // and reads the current gold.
    w.Progress().SetGold(11);
    w.Energy().RecalculateEntriesToday();
    const auto* e = w.analytics.Last("entries_count_today");
    ASSERT_NE(e, nullptr);
    const std::vector<std::pair<std::string, int>> expect = {
        {"entriesCountToday", 2}, {"entriesCountAll", 2}, {"gold", 11}, {"jewels", 0}, {"honor", 0}};
    // Stops the test on a wrong size, since the loop indexes both lists. The order of the
    // parameters is checked along with their values.
    ASSERT_EQ(e->params.size(), expect.size());
    for (size_t i = 0; i < expect.size(); ++i) {
        EXPECT_EQ(e->params[i].first, expect[i].first);
        EXPECT_EQ(std::get<int>(e->params[i].second), expect[i].second) << expect[i].first;
    }
    EXPECT_EQ(w.Energy().LastEntryToTheGame, w.clock.UtcNow());
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::EntriesCountToday, -1, P), 2) << "the visit is kept at once";
}

// Start and the explicit call together count one visit: 4 becomes 5, not 6, and the total 40
// becomes 41.
TEST(EnergyVisits, TheDailyCountComparesMonthAndDayInUtc) {
    struct Case {
        const char* name;
        DateTime lastVisit;
        int expectToday;
    };
    // The clock: 2026-05-01 10:00 UTC; the stored count is 4.
    const Case cases[] = {
        {"earlier the same day", DateTime::FromCivil(2026, 5, 1, 0, 0, 1, DateTimeKind::Utc), 5},
        {"yesterday just before midnight", DateTime::FromCivil(2026, 4, 30, 23, 59, 59, DateTimeKind::Utc), 1},
        {"the same day a year before", DateTime::FromCivil(2025, 5, 1, 9, 0, 0, DateTimeKind::Utc), 5},
        {"the same day of another month", DateTime::FromCivil(2026, 4, 1, 10, 0, 0, DateTimeKind::Utc), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("visits_days");
        w.Prefs().SetInt(SaveKeys::EntriesCountToday, 4, P);
        w.Prefs().SetInt(SaveKeys::EntriesCountAll, 40, P);
        w.Prefs().SetDate(SaveKeys::LastEntryToTheGameUtc, c.lastVisit, P);
        w.Start();
        w.Energy().RecalculateEntriesToday();
        EXPECT_EQ(w.Energy().EntriesCountToday, c.expectToday);
        // The total grows by one in every case, whether or not the daily count restarts.
        EXPECT_EQ(w.Energy().EntriesCountAll, 41);
    }
}

TEST(EnergyVisits, ACountCarriesAcrossRestartsOnTheSameDayAndResetsAfterMidnight) {
    ProgressWorld w("visits_midnight", DateTime::FromCivil(2026, 5, 1, 23, 0, 0, DateTimeKind::Utc));
    std::vector<int> today;
    for (int visit = 0; visit < 3; ++visit) {
        w.Start();
        w.Energy().RecalculateEntriesToday();
        today.push_back(w.Energy().EntriesCountToday);
        // Ends the session, so the next Start has to take the count from the store.
        w.Quit();
        w.Jump(1800);  // half an hour between visits: 23:00, 23:30, then midnight
    }
    // The first visit on an empty store gives 2, the one at 23:30 gives 3, and the one at 00:00
    // falls on the next UTC day and starts again at 1.
    EXPECT_EQ(today, (std::vector<int>{2, 3, 1}));
}

}  // namespace
