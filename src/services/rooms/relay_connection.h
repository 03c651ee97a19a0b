#pragma once

#include "protocol/transport.h"
#include "services/rooms/line_quality.h"

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace services {

class BadLine;

/// One connection to a relay, from looking up its name to closing, as a stream of packets.
class RelayConnection {
public:
    /// The address is "host:port".
    RelayConnection(const std::string& address, LineQuality quality);
    ~RelayConnection();

    /// May be called before the connection is open.
    void send(std::string packet);

    /// Sends what is waiting and returns what has arrived.
    std::vector<std::string> exchange();

    /// Closes once everything sent has arrived, or after a second.
    void close();

    bool isClosed() const { return phase == Phase::closed; }
    bool isHostUnknown() const { return hostUnknown; }

private:
    enum class Phase { resolving, dialling, open, closing, closed };
    using Clock = std::chrono::steady_clock;

    void dial(std::optional<ENetAddress> relay);
    void service(std::vector<std::string>& arrived);

    LineQuality quality;
    Phase phase = Phase::resolving;
    bool hostUnknown = false;
    Clock::time_point deadline;
    std::future<std::optional<ENetAddress>> lookup;
    std::unique_ptr<BadLine> badLine;
    protocol::Host host;
    ENetPeer* peer = nullptr;
    std::vector<std::string> unsent;
};

}  // namespace services
