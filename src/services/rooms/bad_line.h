#pragma once

#include "protocol/transport.h"
#include "services/rooms/line_quality.h"

#include <chrono>
#include <deque>
#include <random>
#include <string>

namespace services {

/// Stands between one client and its relay, and delays and loses their datagrams as a real line would.
class BadLine {
public:
    BadLine(const ENetAddress& relay, LineQuality quality);
    BadLine(const BadLine&) = delete;
    BadLine& operator=(const BadLine&) = delete;
    ~BadLine();

    /// Where the client connects to in place of the relay.
    ENetAddress entrance() const;

    void poll();

private:
    struct Datagram {
        std::chrono::steady_clock::time_point due;
        ENetAddress destination;
        std::string bytes;
    };

    ENetAddress relay;
    ENetAddress client{};
    std::chrono::milliseconds delay;
    std::bernoulli_distribution isLost;
    std::minstd_rand random{std::random_device{}()};
    ENetSocket socket;
    std::deque<Datagram> underWay;
};

}  // namespace services
