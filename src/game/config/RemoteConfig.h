#pragma once
// The remote config on the service object: the seasonal theme comes from the remote
// setting "sets". Every run starts in Default; only a fresh answer of the service
// changes the state (a default or cached answer leaves it), so a run without network
// stays Default throughout.
#include "engine/scene/Component.h"
#include "game/config/RemoteState.h"
#include "game/core/GuardedEvent.h"
#include "outside/remote/RemoteConfigService.h"

#include <string>

class RemoteConfig : public engine::Component {
public:
    static constexpr const char* SETS_KEY = "sets";

    // service may be nullptr (no remote config on this device): the state stays Default.
    explicit RemoteConfig(outside::RemoteConfigService* service) : _service(service) {}

    GuardedEvent<> OnRemoteStateChanged{"RemoteConfig.OnRemoteStateChanged"};
    RemoteState State = RemoteState::Default;

    void OnAttach() override;
    // Asks the service for the settings, when this object is active.
    void FetchRemoteConfiguration();
    void ApplyRemoteSettings(const outside::RemoteConfigAnswer& response);
    // "Squid" (exactly) is the squid season, any other text the default theme; the
    // event is raised either way.
    void SetData(const std::string& setName);

private:
    outside::RemoteConfigService* _service;
};
