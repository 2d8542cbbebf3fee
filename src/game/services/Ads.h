#pragma once
// The ad layer of the service object: rewarded videos that pay the reward the caller
// asked for only when the video was watched to the end, the bottom banner and the
// full-screen advert. The network's "finished" report only sets a flag; the reward is
// paid on the next frame tick, so two reports before that pay once.
#include "game/core/GuardedEvent.h"
#include "game/services/VideoRewards.h"
#include "outside/ads/AdNetwork.h"

#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>

class AMAnalatics;

class Ads : public engine::Component {
public:
    // network may be nullptr (no ad network on this device: every video ends NoFill).
    explicit Ads(outside::AdNetwork* network) : _network(network) {}

    GuardedEvent<bool> OnRewardedVideoLoaded{"Ads.OnRewardedVideoLoaded"};
    GuardedEvent<> OnRewardedVideoFinished{"Ads.OnRewardedVideoFinished"};
    // Every end of a rewarded video the game asked for, after a completed one's reward
    // was paid: what the message window tells the player.
    GuardedEvent<VideoRewards, outside::AdOutcome> OnRewardedVideoEnded{"Ads.OnRewardedVideoEnded"};

    std::map<VideoRewards, std::function<void()>> onRewardedFinishedMethod;
    VideoRewards typeOfCurrentAd = VideoRewards::rw_gold;
    // Set by the network's report, cleared by the next frame tick.
    std::atomic<bool> rewardFinished{false};
    bool bannerLoaded = false;

    void SetAdsManager(const std::string& key, bool consent);
    void SetVideoAdsAction(std::map<VideoRewards, std::function<void()>> map);
    void ShowRewardVideo(VideoRewards reward);
    bool IsLoaded(outside::AdKind kind) const;
    void ShowBanner();
    void HideBanner();
    // Shows a loaded full-screen advert, running callback first; nothing when none is loaded.
    void ShowInterstitial(const std::function<void()>& callback);
    // Once a frame, on the frame loop: pays a finished video's reward.
    void Tick();

    // Where "RewardWatched" goes; nullptr: nowhere.
    void SetAnalytics(AMAnalatics* analytics) { _analytics = analytics; }
    outside::AdNetwork* Network() const { return _network; }
    // A rewarded video the game asked for is on its way or on screen.
    bool IsVideoRunning() const { return _videoRunning; }

private:
    void OnVideoEnd(outside::AdOutcome outcome);

    outside::AdNetwork* _network;
    AMAnalatics* _analytics = nullptr;
    bool _videoRunning = false;
};
