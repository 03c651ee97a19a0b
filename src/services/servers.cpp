/*
 * Says where the servers are, from a LocalServer if there is one and otherwise from fixed
 * addresses. The answers can change while a local server starts, which is why poll() has to run.
 */
#include "services/servers.h"

#include "services/local_server.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace services {
namespace {

bool isOnANetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An interface can come without an address, so the pointer is tested before the family.
        // Only IPv4 counts.
        found = each->ifa_addr && each->ifa_addr->sa_family == AF_INET && (each->ifa_flags & IFF_RUNNING) &&
                !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Servers::Servers(ServerAddresses addresses) : configured(std::move(addresses)) {}

Servers::Servers(std::unique_ptr<LocalServer> local) : local(std::move(local)) {}

Servers::~Servers() = default;

void Servers::poll() {
    if (local) local->poll();
}

bool Servers::isStarting() const {
    return local && local->isStarting();
}

const ServerAddresses& Servers::addresses() const {
    return local ? local->addresses() : configured;
}

bool Servers::isNetworkReachable() const {
    if (local || std::ranges::any_of(configured.rooms, isOnThisMachine)) return true;
    // With no rooms address at all there is nothing to reach, whatever the network.
    return !std::ranges::all_of(configured.rooms, &std::string::empty) && isOnANetwork();
}

}  // namespace services
