#pragma once
// Whether the device is on a network: a phone's reachability check. It says that an
// interface is up with an address (the loopback does not count), not that a server
// answers. A run may pin the answer (the headless driver does, so that a script
// replays alike on a machine with or without a network).
#include <optional>

namespace engine::platform {

bool HasNetworkConnection();
// nullopt: ask the system again.
void PinNetworkConnection(std::optional<bool> connected);

}  // namespace engine::platform
