// Rewarded videos on the real start-up with the desktop ad network: a reward is paid
// only for a video watched to the end, once, on the frame after the network's report;
// every end is announced for its message; the banner and the full-screen advert go
// through the advert policy.
#include "engine/log/Log.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/Ads.h"
#include "game/services/Media.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "outside/ads/StandInAdNetwork.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using outside::AdBehaviour;
using outside::AdOutcome;

// A started game with the desktop ad network plugged in, which records each end of a rewarded
// video in ends. The subscription's handler captures this and the platform holds the network's
// address, so an AdsGame has to stay where it was built.
class AdsGame {
public:
    // The network is handed over before Start, so that the start-up already runs with it.
    explicit AdsGame(AdBehaviour behaviour) : network(behaviour) {
        game.platform.AdNetwork = &network;
        game.Start(test_support::Bare());
        // The rewards are handed over a frame or two after the start-up.
        game.Frames(3);
        ended = Provider().OnRewardedVideoEnded.Subscribe(
            [this](VideoRewards reward, AdOutcome outcome) { ends.push_back({reward, outcome}); });
    }
    Ads& Provider() { return *Media::Instance->AdsProvider; }
    GlobalContext& Ctx() { return game.Ctx(); }
    // Asks as a video button does, lets the advert play, presses its close button.
    void WatchFor(VideoRewards reward, double seconds) {
        // Close() counts only once the advert offers its button, so seconds has to cover the
        // countdown of a filled video. The frames afterwards let the network's report arrive and
        // the reward be paid on the frame that follows it.
        Ctx().GlobalDataManager->Controller.StartVideo(reward);
        game.Wait(seconds);
        network.Close();
        game.Frames(3);
    }

    struct End {
        VideoRewards reward;
        AdOutcome outcome;
    };
    // Declared before the game, so it is built first and destroyed last: the game never holds a
    // pointer to a dead network.
    outside::StandInAdNetwork network;
    test_support::TestGame game;
    std::vector<End> ends;
    engine::Subscription ended;
};

// The extra 0.2 s puts the close press clearly after the countdown, whatever the rounding of the
// frame steps.
constexpr double kWholeVideo = outside::StandInAdNetwork::VIDEO_SECONDS + 0.2;

TEST(RewardedVideo, EnergyIsPaidOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        AdBehaviour behaviour;
        AdOutcome outcome;
        int energyAfter;
    };
    // Starting at 20, a completed video pays 10 and gives 30; the other three ends leave 20. Skip
    // stays unpaid although the full length is played here too.
    const std::vector<Case> cases{
        {AdBehaviour::Fill, AdOutcome::Completed, 30},
        {AdBehaviour::Skip, AdOutcome::Skipped, 20},
        {AdBehaviour::Fail, AdOutcome::Failed, 20},
        {AdBehaviour::NoFill, AdOutcome::NoFill, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(outside::AdOutcomeName(c.outcome));
        // A new game for each case, so neither energy nor analytics counts carry over from the one
        // before.
        AdsGame w(c.behaviour);
        w.Ctx().EnergyManager->SetEnergy(20);
        w.WatchFor(VideoRewards::rw_energy, kWholeVideo);
        EXPECT_EQ(w.Ctx().EnergyManager->Energy(), c.energyAfter);
        // ASSERT rather than EXPECT, because the next lines read ends[0].
        ASSERT_EQ(w.ends.size(), 1u) << "every end is announced once, for its message";
        EXPECT_EQ(w.ends[0].reward, VideoRewards::rw_energy);
        EXPECT_EQ(w.ends[0].outcome, c.outcome);
        const bool paid = c.outcome == AdOutcome::Completed;
        EXPECT_EQ(w.game.analytics.Count("RewardWatched"), paid ? 1 : 0);
        EXPECT_FALSE(w.Provider().IsVideoRunning());
        // Nothing more comes later.
        w.game.Wait(10.0);
        EXPECT_EQ(w.Ctx().EnergyManager->Energy() - c.energyAfter, 0) << "no late payment";
    }
}

TEST(RewardedVideo, EachReasonPaysItsReward) {
    AdsGame w(AdBehaviour::Fill);
    GlobalContext& ctx = w.Ctx();
    // The gold reward is read from the shop's configuration, so a change of price data does not
    // break the test. The check that it is above 0 keeps the later comparison from passing without
    // any payment.
    const int goldCount = ctx.ShopConfig->GoldShopItemsByKey.at(GoldShopPurchases::gold_shop_video_ads_item).Count;
    ASSERT_GT(goldCount, 0);
    GlobalDataModel& progress = ctx.GlobalDataManager->Model;
    const int gold = progress.Gold();
    const int chests = ctx.ChestsManager->Model.ChestsCount()[ChestItem::GoldChest];
    // Above the cap too: the energy manager decides about a full pool.
    ctx.EnergyManager->SetEnergy(GlobalConstants::ENERGY_MAX_COUNT);

    w.WatchFor(VideoRewards::rw_gold, kWholeVideo);
    EXPECT_EQ(progress.Gold(), gold + goldCount);
    w.WatchFor(VideoRewards::rw_chest, kWholeVideo);
    EXPECT_EQ(ctx.ChestsManager->Model.ChestsCount()[ChestItem::GoldChest], chests + 1);
    w.WatchFor(VideoRewards::rw_energy, kWholeVideo);
    EXPECT_EQ(ctx.EnergyManager->Energy(), GlobalConstants::ENERGY_MAX_COUNT + 10);

    std::vector<std::string> types;
    // The first parameter of each RewardWatched event holds the reward's name as text; std::get
    // throws if it holds another type. The list also proves the order of the three payments.
    for (const auto* e : w.game.analytics.Named("RewardWatched"))
        types.push_back(std::get<std::string>(e->params.at(0).second));
    EXPECT_EQ(types, (std::vector<std::string>{"rw_gold", "rw_chest", "rw_energy"}));
}

TEST(RewardedVideo, TwoReportsBeforeTheNextFramePayOnce) {
    AdsGame w(AdBehaviour::Fill);
    Ads& ads = w.Provider();
    w.Ctx().EnergyManager->SetEnergy(5);
    // Sets the provider's fields directly, without a video, to act out a network that reports
    // twice within one frame. The second write finds the flag already set, so the next frame sees
    // one finished reward: 5 becomes 15, not 25.
    ads.typeOfCurrentAd = VideoRewards::rw_energy;
    ads.rewardFinished = true;
    ads.rewardFinished = true;
    EXPECT_EQ(w.Ctx().EnergyManager->Energy(), 5) << "nothing is paid by the report itself";
    w.game.Frames(2);
    EXPECT_EQ(w.Ctx().EnergyManager->Energy(), 15);
    EXPECT_EQ(w.game.analytics.Count("RewardWatched"), 1);
}

TEST(RewardedVideo, ASecondTapWhileAVideoRunsKeepsTheFirstReason) {
    AdsGame w(AdBehaviour::Fill);
    w.Ctx().EnergyManager->SetEnergy(0);
    const int gold = w.Ctx().GlobalDataManager->Model.Gold();
    w.Ctx().GlobalDataManager->Controller.StartVideo(VideoRewards::rw_energy);
    w.game.Wait(1.0);
    // This request comes 1 s into the first video and must change nothing: energy goes from 0 to
    // 10, gold stays, and only one end is announced, so the refused tap gets no end of its own.
    w.Ctx().GlobalDataManager->Controller.StartVideo(VideoRewards::rw_gold);
    w.game.Wait(kWholeVideo);
    w.network.Close();
    w.game.Frames(3);
    EXPECT_EQ(w.Ctx().EnergyManager->Energy(), 10);
    EXPECT_EQ(w.Ctx().GlobalDataManager->Model.Gold(), gold);
    EXPECT_EQ(w.ends.size(), 1u);
}

TEST(RewardedVideo, WithoutAnAdNetworkAVideoEndsUnfilledAndPaysNothing) {
    // A plain TestGame is used instead of AdsGame, so no ad network is set on the platform. The
    // end is still announced, which lets a waiting screen show its message.
    test_support::TestGame game;
    game.Start(test_support::Bare());
    game.Frames(3);
    std::optional<AdOutcome> outcome;
    auto sub = Media::Instance->AdsProvider->OnRewardedVideoEnded.Subscribe(
        [&](VideoRewards, AdOutcome o) { outcome = o; });
    game.Ctx().EnergyManager->SetEnergy(3);
    game.Ctx().GlobalDataManager->Controller.StartVideo(VideoRewards::rw_energy);
    game.Frames(3);
    EXPECT_EQ(outcome, AdOutcome::NoFill);
    EXPECT_EQ(game.Ctx().EnergyManager->Energy(), 3);
}

TEST(RewardedVideo, BoughtNoAdsStopsTheBannerAndTheInterstitialButNotTheVideos) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds);
        AdsGame w(AdBehaviour::Fill);
        SettingsDataModel& settings = w.Ctx().GlobalDataManager->SettingsModel;
        settings.IsNoAdsAvailable = noAds;
        // Both rounds use the same number of played games, so noAds is the only thing that differs
        // between them.
        settings.SetGamesCountPlayed(2);
        AnalyticsManager& policy = *w.Ctx().AnalyticsManager;
        policy.ShowBanner();
        EXPECT_EQ(w.network.BannerShown(), !noAds);
        policy.HideBanner();
        EXPECT_FALSE(w.network.BannerShown());
        policy.ShowInterstellar();
        EXPECT_EQ(w.network.Showing().has_value(), !noAds);
        // The full-screen advert has to run out and be closed first, since the network shows one
        // advert at a time and would refuse the video. With noAds there is nothing on screen and
        // the close has no effect.
        w.game.Wait(outside::StandInAdNetwork::INTERSTITIAL_SECONDS + 0.2);
        w.network.Close();
        w.game.Frames(2);
        w.Ctx().EnergyManager->SetEnergy(0);
        w.WatchFor(VideoRewards::rw_energy, kWholeVideo);
        EXPECT_EQ(w.Ctx().EnergyManager->Energy(), 10);
    }
}

}  // namespace
