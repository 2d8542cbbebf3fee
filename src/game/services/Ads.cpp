/*
 * Shows adverts through the ad network and pays for watched videos. ShowRewardVideo notes the
 * reward and marks a video as running; the result comes back to OnVideoEnd, which closes an
 * unfinished video at once but leaves a completed one to Tick, where the registered reward is
 * called. While _videoRunning is set no other video starts, so typeOfCurrentAd still names the
 * right reward at payment.
 */
#include "game/services/Ads.h"

#include "engine/log/Log.h"
#include "game/services/AMAnalatics.h"

void Ads::SetAdsManager(const std::string& key, bool consent) {
    if (!_network) return;
    _network->Initialize(key, consent);
    bannerLoaded = _network->IsLoaded(outside::AdKind::Banner);
    OnRewardedVideoLoaded.Raise(_network->IsLoaded(outside::AdKind::RewardedVideo));
}

void Ads::SetVideoAdsAction(std::map<VideoRewards, std::function<void()>> map) {
    onRewardedFinishedMethod = std::move(map);
}

void Ads::ShowRewardVideo(VideoRewards reward) {
    // A second tap while a video runs would start nothing new; its reason stays.
    if (_videoRunning) return;
    typeOfCurrentAd = reward;
    _videoRunning = true;
    if (!_network) {
        // Ends through the usual path, so listeners of OnRewardedVideoEnded get an answer without
        // a network too.
        OnVideoEnd(outside::AdOutcome::NoFill);
        return;
    }
    _network->ShowRewardedVideo([this](outside::AdOutcome outcome) { OnVideoEnd(outcome); });
}

void Ads::OnVideoEnd(outside::AdOutcome outcome) {
    engine::Log::Info(std::string("ads: the ") + std::string(EnumName(typeOfCurrentAd)) + " video ended " +
                      outside::AdOutcomeName(outcome));
    if (outcome == outside::AdOutcome::Completed) {
        // Only the flag: a phone network reports from its own thread.
        rewardFinished = true;
        OnRewardedVideoFinished.Raise();
        return;
    }
    _videoRunning = false;
    OnRewardedVideoEnded.Raise(typeOfCurrentAd, outcome);
}

void Ads::Tick() {
    // Reads and clears the flag in one atomic step, so a report from another thread cannot be lost
    // between the two.
    if (!rewardFinished.exchange(false)) return;
    // Copied, and the running mark dropped, before the reward is called: that call may start
    // another video, which overwrites typeOfCurrentAd, while the lines below must still name the
    // reward just paid.
    const VideoRewards reward = typeOfCurrentAd;
    _videoRunning = false;
    if (auto it = onRewardedFinishedMethod.find(reward); it != onRewardedFinishedMethod.end() && it->second)
        it->second();
    else
        engine::Log::Warning(std::string("ads: no reward is registered for ") + std::string(EnumName(reward)));
    if (_analytics) _analytics->LogAppEvent("RewardWatched", {{"type", std::string(EnumName(reward))}});
    OnRewardedVideoEnded.Raise(reward, outside::AdOutcome::Completed);
}

bool Ads::IsLoaded(outside::AdKind kind) const { return _network && _network->IsLoaded(kind); }

void Ads::ShowBanner() {
    if (_network) _network->ShowBanner("Default");
}

void Ads::HideBanner() {
    if (_network) _network->HideBanner();
}

void Ads::ShowInterstitial(const std::function<void()>& callback) {
    // Also false without a network, which makes the call through _network below valid. The
    // callback is not run when no advert is loaded.
    if (!IsLoaded(outside::AdKind::Interstitial)) return;
    if (callback) callback();
    _network->ShowInterstitial();
}
