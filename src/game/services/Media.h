#pragma once
// The service object: the one scene object that the outside services hang off.
// Start() brings them up in their start order: the ad network, analytics, the store
// purchaser, the remote config, the cloud saves. Their answers are taken once a frame, on the frame loop. Callers check
// Media::Instance for presence before use.
#include "engine/routines/Routine.h"
#include "game/config/RemoteState.h"
#include "game/core/GamePlatform.h"
#include "game/core/SingletonBehaviour.h"
#include "game/services/AMAnalatics.h"

#include <memory>

class Ads;
class Purchaser;
class RemoteConfig;
class CloudSaves;

class Media : public SingletonBehaviour<Media> {
public:
    // Only the analytics sink: no remote config or cloud service answers.
    explicit Media(outside::AnalyticsClient* analyticsClient) : _analyticsClient(analyticsClient) {}
    // Every service the platform has.
    explicit Media(const GamePlatform& platform);

    void Start();
    void OnDestroy() override;

    // The analytics sender, created on first use.
    AMAnalatics* AMAnalytics();
    // The remote config component, added on first use.
    ::RemoteConfig* RemoteConfig();
    // Set by Start().
    ::CloudSaves* CloudSaves = nullptr;
    ::Ads* AdsProvider = nullptr;
    ::Purchaser* Purchaser = nullptr;

private:
    void InitAds();
    void InitAnalytics();
    void InitIAP();
    void InitRemoteConfig();
    void InitCloudSave();
    engine::Routine TakeAnswers();

    outside::AnalyticsClient* _analyticsClient;
    outside::AdNetwork* _adNetwork = nullptr;
    outside::StoreService* _store = nullptr;
    engine::PreferenceStore* _prefs = nullptr;
    outside::CloudSlotService* _cloud = nullptr;
    outside::RemoteConfigService* _remoteConfigService = nullptr;
    engine::RoutineScheduler* _routines = nullptr;
    const engine::FrameClock* _frameClock = nullptr;
    const engine::IClockSource* _clockSource = nullptr;
    std::unique_ptr<AMAnalatics> _aMAnalytics;
    ::RemoteConfig* _remoteConfig = nullptr;
    engine::RoutineHandle _answers;
};

// The seasonal theme: the remote config's state, Default without a service object.
RemoteState CurrentRemoteState();
