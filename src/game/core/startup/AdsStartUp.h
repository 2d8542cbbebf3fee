#pragma once
// The start-up's part of the adverts: the advert policy's hooks into the ad layer of
// the service object, and the routine that registers the rewarded videos' rewards.
#include "engine/routines/Routine.h"

#include <functional>
#include <map>

#include "game/services/VideoRewards.h"

class GlobalContext;

namespace AdsStartUp {

// How many frames the registration looks for the service object before it gives up.
constexpr int MEDIA_CHECKS = 100;

// The policy (AnalyticsManager) shows the banner and the full-screen advert through
// the service object's ad layer, whenever there is one.
void ConnectAdPolicy(GlobalContext& globalContext);
// What each rewarded video pays.
std::map<VideoRewards, std::function<void()>> VideoRewardHandlers(GlobalContext& globalContext);
// Waits a frame, then looks once a frame (at most MEDIA_CHECKS times) for the service
// object, and hands it the rewards.
engine::Routine InitializeAds(GlobalContext& globalContext);

}  // namespace AdsStartUp
