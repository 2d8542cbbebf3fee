#include "game/services/Media.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/config/RemoteConfig.h"
#include "game/core/GamePlatform.h"
#include "game/progress/cloud/CloudSaves.h"
#include "outside/cloud/CloudSlotService.h"
#include "outside/remote/RemoteConfigService.h"

Media::Media(const GamePlatform& platform)
    : _analyticsClient(platform.Analytics),
      _cloud(platform.Cloud),
      _remoteConfigService(platform.RemoteConfig),
      _routines(platform.Routines),
      _frameClock(platform.Clock),
      _clockSource(platform.ClockSource) {}

void Media::Start() {
    if (Instance != this) return;  // a second service object is on its way out
    InitAnalytics();
    InitRemoteConfig();
    InitCloudSave();
    if (_routines && (_cloud || _remoteConfigService)) _answers = _routines->Start(TakeAnswers());
}

void Media::OnDestroy() { _answers.Cancel(); }

void Media::InitAnalytics() { _aMAnalytics = std::make_unique<AMAnalatics>(_analyticsClient); }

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
        if (_cloud) _cloud->Pump(_frameClock ? _frameClock->unscaledDeltaTime : 0.0);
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
