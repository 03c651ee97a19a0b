#pragma once

#include "engine/base/current.h"
#include "services/server_addresses.h"

#include <memory>

namespace services {

class LocalServer;

/// Where the game's servers are. The web client and the rooms client ask here each time they connect.
class Servers : public engine::Current<Servers> {
public:
    /// With no addresses the game is offline: every request and every connection fails.
    explicit Servers(ServerAddresses addresses = {});
    explicit Servers(std::unique_ptr<LocalServer> local);
    ~Servers();

    /// Once a step, before the clients are polled.
    void poll();

    /// While the local server is coming up, requests and connections wait for it instead of failing.
    bool isStarting() const;
    const ServerAddresses& addresses() const;

    /// Whether co-op is worth trying: a rooms server is on this machine, or the machine is on a network.
    bool isNetworkReachable() const;

private:
    ServerAddresses configured;
    std::unique_ptr<LocalServer> local;
};

}  // namespace services
