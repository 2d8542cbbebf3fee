/*
 * Turns the service's answer into the theme state: OnAttach resets it and fetches,
 * ApplyRemoteSettings filters the answer, and SetData stores the state before raising the event,
 * so listeners already read the new value.
 */
#include "game/config/RemoteConfig.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void RemoteConfig::OnAttach() {
    State = RemoteState::Default;
    FetchRemoteConfiguration();
}

void RemoteConfig::FetchRemoteConfiguration() {
    if (!_service || !Owner().ActiveInHierarchy()) return;
    _service->Fetch([this](const outside::RemoteConfigAnswer& response) { ApplyRemoteSettings(response); });
}

void RemoteConfig::ApplyRemoteSettings(const outside::RemoteConfigAnswer& response) {
    if (response.Origin != outside::ConfigOrigin::Remote) return;
    auto it = response.Values.find(SETS_KEY);
    // A remote answer without the key passes an empty name, which selects Default.
    SetData(it == response.Values.end() ? std::string() : it->second);
}

void RemoteConfig::SetData(const std::string& setName) {
    State = setName == "Squid" ? RemoteState::Squid : RemoteState::Default;
    engine::Log::Info(std::string("remote config: \"") + SETS_KEY + "\" is \"" + setName + "\"; the theme is " +
                      std::string(EnumName(State)));
    OnRemoteStateChanged.Raise();
}
