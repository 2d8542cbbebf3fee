// The desktop ad network: how each --ads choice ends a rewarded video, when its close
// button is offered, and that answers come only from Pump.
#include "outside/ads/StandInAdNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using outside::AdBehaviour;
using outside::AdKind;
using outside::AdOutcome;
using outside::StandInAdNetwork;

// Collects what a rewarded video reports. The listener captures this, so the object must stay in
// place and alive for as long as the network can still report to it.
struct Ended {
    std::vector<AdOutcome> outcomes;
    outside::AdNetwork::OnRewardedEnd Listener() {
        return [this](AdOutcome o) { outcomes.push_back(o); };
    }
};

// Initialises the network before handing it out; one that skipped Initialize reports its videos as
// not loaded.
StandInAdNetwork Started(AdBehaviour behaviour) {
    StandInAdNetwork network(behaviour);
    network.Initialize("key", true);
    return network;
}

// Plays `seconds` in steps of a frame.
void Play(StandInAdNetwork& network, double seconds) {
    // Only whole frames are played, so the total can pass the asked time by up to a step of about
    // 0.017 s. The tests therefore add a margin of 0.1 s or compare with a tolerance.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) network.Pump(1.0 / 60.0);
}

TEST(StandInAdNetwork, EachBehaviourEndsTheVideoItsWay) {
    struct Case {
        AdBehaviour behaviour;
        double playBeforeClose;  // then the close button is pressed
        std::optional<AdOutcome> outcome;
    };
    // Skip appears twice, closed early and closed after the full length, because both must end as
    // Skipped. Fail and NoFill end without the button, so the close that follows must not add a
    // second outcome.
    const std::vector<Case> cases{
        {AdBehaviour::Fill, StandInAdNetwork::VIDEO_SECONDS + 0.1, AdOutcome::Completed},
        {AdBehaviour::Skip, 0.5, AdOutcome::Skipped},
        {AdBehaviour::Skip, StandInAdNetwork::VIDEO_SECONDS + 0.1, AdOutcome::Skipped},
        {AdBehaviour::Fail, StandInAdNetwork::FAIL_AFTER_SECONDS + 0.1, AdOutcome::Failed},
        {AdBehaviour::NoFill, 0.1, AdOutcome::NoFill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        SCOPED_TRACE(c.playBeforeClose);
        StandInAdNetwork network = Started(c.behaviour);
        Ended ended;
        network.ShowRewardedVideo(ended.Listener());
        Play(network, c.playBeforeClose);
        network.Close();
        // A pump of no time delivers the waiting answer without moving the advert on.
        network.Pump(0.0);
        ASSERT_EQ(ended.outcomes.size(), 1u);
        EXPECT_EQ(ended.outcomes[0], *c.outcome);
        EXPECT_FALSE(network.Showing()) << "the advert is gone once it ended";
    }
}

TEST(StandInAdNetwork, AFilledVideoCannotBeClosedBeforeItsCountdownEnds) {
    StandInAdNetwork network = Started(AdBehaviour::Fill);
    Ended ended;
    network.ShowRewardedVideo(ended.Listener());
    // Stops one second short of the end, so about 1.0 s is left; the tolerance of 0.05 s covers
    // three frames of rounding.
    Play(network, StandInAdNetwork::VIDEO_SECONDS - 1.0);
    ASSERT_TRUE(network.Showing());
    EXPECT_FALSE(network.Showing()->CanClose);
    EXPECT_NEAR(network.Showing()->SecondsLeft, 1.0, 0.05);
    network.Close();
    network.Pump(0.0);
    EXPECT_TRUE(ended.outcomes.empty()) << "a close the advert does not offer is ignored";
    ASSERT_TRUE(network.Showing());
    // 1.1 s more passes the remaining second. The time left is then compared with exactly 0.0, so
    // it has to stop there and not run below zero.
    Play(network, 1.1);
    EXPECT_TRUE(network.Showing()->CanClose);
    EXPECT_EQ(network.Showing()->SecondsLeft, 0.0);
    EXPECT_TRUE(ended.outcomes.empty()) << "a finished countdown waits for the close";
}

TEST(StandInAdNetwork, AnswersComeFromPumpNeverFromTheCall) {
    StandInAdNetwork network = Started(AdBehaviour::NoFill);
    Ended ended;
    // NoFill is settled at the moment of asking, which makes it the case where an answer inside
    // the call would be easiest to give. The list must still be empty until the pump.
    network.ShowRewardedVideo(ended.Listener());
    EXPECT_TRUE(ended.outcomes.empty());
    network.Pump(0.0);
    EXPECT_EQ(ended.outcomes, std::vector<AdOutcome>{AdOutcome::NoFill});
}

TEST(StandInAdNetwork, OneVideoAtATimeAndNothingBeforeInitialisation) {
    StandInAdNetwork idle(AdBehaviour::Fill);
    EXPECT_FALSE(idle.IsLoaded(AdKind::RewardedVideo)) << "not initialised";
    StandInAdNetwork network = Started(AdBehaviour::Fill);
    Ended first, second;
    network.ShowRewardedVideo(first.Listener());
    // Refusing the second request must not disturb the first: it gets NoFill through the pump,
    // while the first listener hears nothing and its video stays up.
    network.ShowRewardedVideo(second.Listener());
    network.Pump(0.0);
    EXPECT_EQ(second.outcomes, std::vector<AdOutcome>{AdOutcome::NoFill}) << "a second request while one shows";
    EXPECT_TRUE(first.outcomes.empty());
    EXPECT_FALSE(network.ShowInterstitial()) << "nor a full-screen advert over it";
}

TEST(StandInAdNetwork, BannerAndInterstitialAreReadyInFillAndSkipOnly) {
    struct Case {
        AdBehaviour behaviour;
        bool ready;
    };
    // Fail and NoFill have no banner and no full-screen advert to offer, so for them
    // ShowInterstitial returns false and the rest of the round is skipped.
    for (const Case& c : {Case{AdBehaviour::Fill, true}, Case{AdBehaviour::Skip, true},
                          Case{AdBehaviour::Fail, false}, Case{AdBehaviour::NoFill, false}}) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        StandInAdNetwork network = Started(c.behaviour);
        network.ShowBanner("Default");
        EXPECT_EQ(network.BannerShown(), c.ready);
        network.HideBanner();
        EXPECT_FALSE(network.BannerShown());
        EXPECT_EQ(network.ShowInterstitial(), c.ready);
        if (!c.ready) continue;
        ASSERT_TRUE(network.Showing());
        EXPECT_EQ(network.Showing()->Kind, AdKind::Interstitial);
        EXPECT_FALSE(network.Showing()->CanClose) << "a full-screen advert is never skippable";
        Play(network, StandInAdNetwork::INTERSTITIAL_SECONDS + 0.1);
        // Unlike the rewarded videos above, this advert has no listener to answer, and it is gone
        // right after the close without another pump.
        network.Close();
        EXPECT_FALSE(network.Showing());
    }
}

TEST(StandInAdNetwork, BehaviourNames) {
    EXPECT_EQ(outside::AdBehaviourFromName("fill"), AdBehaviour::Fill);
    EXPECT_EQ(outside::AdBehaviourFromName("skip"), AdBehaviour::Skip);
    EXPECT_EQ(outside::AdBehaviourFromName("fail"), AdBehaviour::Fail);
    EXPECT_EQ(outside::AdBehaviourFromName("nofill"), AdBehaviour::NoFill);
    // Names match by exact case, and an unknown or empty text gives no behaviour instead of a
    // default.
    EXPECT_FALSE(outside::AdBehaviourFromName("Fill"));
    EXPECT_FALSE(outside::AdBehaviourFromName(""));
}

}  // namespace
