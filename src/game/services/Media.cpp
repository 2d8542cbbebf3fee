#include "game/services/Media.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/config/RemoteConfig.h"
#include "game/core/GamePlatform.h"
#include "game/progress/cloud/CloudSaves.h"
#include "game/services/Ads.h"
#include "game/services/Purchaser.h"
#include "outside/ads/AdNetwork.h"
#include "outside/store/StoreService.h"
#include "outside/cloud/CloudSlotService.h"
#include "outside/remote/RemoteConfigService.h"

namespace {
// The ad network's application key, issued by the network for this game; a build
// setting (-DANVILARC_ADS_APP_KEY=...) so a store build carries its own.
#ifdef ANVILARC_ADS_APP_KEY
constexpr const char* kAdsAppKey = ANVILARC_ADS_APP_KEY;
#else
constexpr const char* kAdsAppKey = "5d3c1a7e09b24f6c8e1d0a9b7c6f5e4d3c2b1a0f9e8d7c6b";
#endif
}  // namespace

Media::Media(const GamePlatform& platform)
    : _analyticsClient(platform.Analytics),
      _adNetwork(platform.AdNetwork),
      _store(platform.Store),
      _prefs(platform.Prefs),
      _cloud(platform.Cloud),
      _remoteConfigService(platform.RemoteConfig),
      _routines(platform.Routines),
      _frameClock(platform.Clock),
      _clockSource(platform.ClockSource) {}

void Media::Start() {
    if (Instance != this) return;  // a second service object is on its way out
    InitAds();
    InitAnalytics();
    InitIAP();
    InitRemoteConfig();
    InitCloudSave();
    AdsProvider->SetAnalytics(AMAnalytics());
    Purchaser->SetAnalytics(AMAnalytics());
    if (_routines) _answers = _routines->Start(TakeAnswers());
}

void Media::OnDestroy() { _answers.Cancel(); }

void Media::InitAds() {
    if (AdsProvider) return;
    AdsProvider = Owner().AddComponent<::Ads>(_adNetwork);
    // Consent is always given: the network's own dialog asks where the law wants it.
    AdsProvider->SetAdsManager(kAdsAppKey, true);
}

void Media::InitAnalytics() { _aMAnalytics = std::make_unique<AMAnalatics>(_analyticsClient); }

void Media::InitIAP() {
    if (Purchaser) return;
    Purchaser = Owner().AddComponent<::Purchaser>(_store, _prefs);
    Purchaser->InitializePurchasing();
}

void Media::InitRemoteConfig() {
    if (!_remoteConfig) _remoteConfig = Owner().AddComponent<::RemoteConfig>(_remoteConfigService);
}

void Media::InitCloudSave() {
    if (CloudSaves) return;
    const engine::IClockSource* clock = _clockSource;
    CloudSaves = Owner().AddComponent<::CloudSaves>(_cloud, [clock] {
        return clock ? clock->LocalNow() : engine::DateTime::MinValue();
    });
}

engine::Routine Media::TakeAnswers() {
    for (;;) {
        co_await engine::NextFrame();
        const double elapsed = _frameClock ? _frameClock->unscaledDeltaTime : 0.0;
        if (_adNetwork) _adNetwork->Pump(elapsed);
        AdsProvider->Tick();
        // Grants first: what the store sells in this frame is granted in the next, after it was recorded.
        Purchaser->Tick();
        if (_store) _store->Pump();
        if (_cloud) _cloud->Pump(elapsed);
        if (_remoteConfigService) _remoteConfigService->Pump();
    }
}

AMAnalatics* Media::AMAnalytics() {
    if (!_aMAnalytics) InitAnalytics();
    return _aMAnalytics.get();
}

::RemoteConfig* Media::RemoteConfig() {
    InitRemoteConfig();
    return _remoteConfig;
}

RemoteState CurrentRemoteState() {
    if (!Media::Instance) return RemoteState::Default;
    ::RemoteConfig* config = Media::Instance->RemoteConfig();
    return config ? config->State : RemoteState::Default;
}
