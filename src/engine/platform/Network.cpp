/*
 * Answers whether the machine has a network from a pinned value if one is set, and otherwise by
 * walking the system's interface list afresh on each call.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine::platform {
namespace {

std::optional<bool>& Pinned() {
    static std::optional<bool> pinned;
    return pinned;
}

bool AnInterfaceIsUp() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = all; i && !up; i = i->ifa_next) {
        // getifaddrs may list an entry without an address, so the pointer is checked before
        // sa_family is read below.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(all);
    return up;
}

}  // namespace

bool HasNetworkConnection() { return Pinned() ? *Pinned() : AnInterfaceIsUp(); }

void PinNetworkConnection(std::optional<bool> connected) { Pinned() = connected; }

}  // namespace engine::platform
