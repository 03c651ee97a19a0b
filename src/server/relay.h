#pragma once

#include "protocol/transport.h"
#include "server/rate_limit.h"
#include "server/rooms.h"

#include <thread>

namespace server {

struct RelayLimits {
    /// ENet numbers no more than 4095.
    std::size_t peers = 4000;
    std::size_t peersPerAddress = 64;
    std::size_t rooms = 2000;
    /// From each peer. A player sends a few dozen small messages a second, and hundreds at once after a stall.
    Rate messages{.perSecond = 500, .burst = 3000};
    Rate bytes{.perSecond = 100'000, .burst = 1'000'000};
    /// Packets that a peer has not yet taken.
    std::size_t backlog = 10'000;
    Clock::duration timeToGreet = std::chrono::seconds(5);
};

/// The rooms on the network. It serves on a thread of its own for as long as it lives, and hangs up on a peer that
/// breaks the protocol or a limit.
class Relay {
public:
    /// Port 0 takes a free one. Throws if it cannot listen.
    Relay(const std::string& address, int port, const RelayLimits& limits = {});

    int port() const { return host->address.port; }

private:
    struct Connection {
        Clock::time_point since;
        Allowance messages;
        Allowance bytes;
    };

    void run(const std::stop_token& stop);
    void handle(const ENetEvent& event, Clock::time_point now);
    void sweep(Clock::time_point now);
    void hangUp(ENetPeer& peer);

    static int beforeDatagram(ENetHost* host, ENetEvent* event);
    void makeRoomForHandshake(enet_uint32 connectId);
    void noteHandshakes(Clock::time_point now);

    RelayLimits limits;
    protocol::Host host;
    /// By ENet's number for the peer, which is also its PeerId.
    std::vector<std::optional<Connection>> connections;
    /// When each peer that has asked to connect and not yet answered ENet's reply was first seen; empty for others.
    std::vector<Clock::time_point> handshakeSince;
    bool handshakesArrived = false;
    Rooms rooms;
    std::jthread thread;
};

}  // namespace server
