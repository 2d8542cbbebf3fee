// When the analytics manager lets the full-screen advert and the banner appear.
#include "ModesWorld.h"

#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace modes_test;

namespace {

// Counts advert requests by name in the list the test world records, so a test can tell how often
// the policy asked for an advert. Each test starts the world and clears that list, which leaves
// only requests made after set-up. It then changes the settings, the clock or the mode, calls the
// policy and compares the counts.
int Count(const std::vector<std::string>& requests, const std::string& what) {
    return static_cast<int>(std::count(requests.begin(), requests.end(), what));
}

}  // namespace

TEST(AdPolicy, TheInterstitialNeedsTwoGamesNoBoughtNoAdsAndTheAdvertPause) {
    struct Case {
        const char* what;
        bool noAds;
        int gamesPlayed;
        double secondsSinceLast;  // negative: the last advert lies in the future (a clock put back)
        bool shown;
    };
    // The pause is 210 seconds, inclusive: 210 shows and 209 does not. A last advert in the future
    // counts by its distance from now, so 300 seconds ahead shows while 100 ahead still waits.
    const std::vector<Case> cases{
        {"two games, long after the last", false, 2, 86400.0, true},
        {"exactly the pause", false, 2, 210.0, true},
        {"a second short of the pause", false, 2, 209.0, false},
        {"one game only", false, 1, 86400.0, false},
        {"no-ads bought", true, 5, 86400.0, false},
        {"a clock put back past the pause", false, 2, -300.0, true},
        {"a clock put back within the pause", false, 2, -100.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModesWorld world;
        world.Start();
        SettingsDataModel& settings = world.Settings();
        settings.IsNoAdsAvailable = c.noAds;
        settings.SetGamesCountPlayed(c.gamesPlayed);
        // The sign flips here: 210 puts the last advert 210 seconds ago, and -300 puts it 300
        // seconds ahead of the clock.
        settings.LastInterstellar = world.clockSource.LocalNow().AddSeconds(-c.secondsSinceLast);
        world.adRequests.clear();
        world.Ctx().AnalyticsManager->ShowInterstellar();
        EXPECT_EQ(Count(world.adRequests, "interstitial"), c.shown ? 1 : 0);
        if (c.shown) EXPECT_EQ(settings.LastInterstellar, world.clockSource.LocalNow()) << "the shown advert restarts the pause";
    }
}

TEST(AdPolicy, ASecondInterstitialWaitsForThePause) {
    ModesWorld world;
    world.Start();
    world.Settings().SetGamesCountPlayed(3);
    AnalyticsManager& policy = *world.Ctx().AnalyticsManager;
    world.adRequests.clear();
    policy.ShowInterstellar();
    world.Wait(100.0);
    policy.ShowInterstellar();
    EXPECT_EQ(Count(world.adRequests, "interstitial"), 1) << "the first of a run may come at once, the next not";
    // 100 seconds fell short of the pause; 111 more make 211, just past it.
    world.Wait(111.0);
    policy.ShowInterstellar();
    EXPECT_EQ(Count(world.adRequests, "interstitial"), 2);
}

TEST(AdPolicy, TheBannerShowsOnlyWithoutBoughtNoAdsAndEverySwitchHidesIt) {
    ModesWorld world;
    world.Start();
    AnalyticsManager& policy = *world.Ctx().AnalyticsManager;
    world.adRequests.clear();
    policy.ShowBanner();
    world.Settings().IsNoAdsAvailable = true;
    policy.ShowBanner();
    // The second call came after no-ads was bought and must add nothing, so the count stays at
    // one.
    EXPECT_EQ(Count(world.adRequests, "banner shown"), 1);
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::CampaignMap);
    EXPECT_EQ(Count(world.adRequests, "banner hidden"), 1);
}
