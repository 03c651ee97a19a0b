/*
 * Carries packets over one ENet peer, and exchange() drives it through its phases: it picks up the
 * finished lookup, dials, services the host and checks for a time-out. Without regular calls
 * nothing opens, arrives or closes.
 */
#include "services/rooms/relay_connection.h"

#include "services/rooms/bad_line.h"

#include <charconv>
#include <thread>
#include <utility>

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr auto maxConnectTime = 5s;
constexpr auto maxCloseTime = 1s;
/// Keeps a relay that talks without end from holding up a frame.
constexpr std::size_t maxPacketsPerStep = 1000;

std::optional<ENetAddress> resolve(const std::string& address) {
    const auto colon = address.rfind(':');
    if (colon == address.npos) return std::nullopt;
    ENetAddress resolved{};
    const char* end = address.data() + address.size();
    // The number has to use up the rest of the text, so "relay:70x" is refused. With "relay:" or
    // "relay:70000" nothing is stored and the port stays 0.
    if (std::from_chars(address.data() + colon + 1, end, resolved.port).ptr != end || resolved.port == 0) {
        return std::nullopt;
    }
    if (enet_address_set_host(&resolved, address.substr(0, colon).c_str()) != 0) return std::nullopt;
    return resolved;
}

}  // namespace

RelayConnection::RelayConnection(const std::string& address, LineQuality quality)
    : quality(quality), deadline(Clock::now() + maxConnectTime) {
    // A lookup can take many seconds and cannot be cancelled, so nobody ever waits for its thread.
    std::packaged_task task([address] { return resolve(address); });
    // Taken before the task moves into its thread. Unlike a future from std::async, this one does
    // not wait in its destructor.
    lookup = task.get_future();
    std::thread(std::move(task)).detach();
}

RelayConnection::~RelayConnection() {
    // Spares the others in the room the wait for a time-out.
    if (peer) enet_peer_disconnect_now(peer, 0);
}

void RelayConnection::send(std::string packet) {
    if (phase == Phase::open) {
        protocol::sendReliably(*peer, packet);
    } else if (phase < Phase::open) {
        // Relies on the order of Phase: the two before open keep the packet, while closing and
        // closed drop it.
        unsent.push_back(std::move(packet));
    }
}

void RelayConnection::close() {
    if (phase != Phase::open) return;
    enet_peer_disconnect_later(peer, 0);
    phase = Phase::closing;
    deadline = Clock::now() + maxCloseTime;
}

std::vector<std::string> RelayConnection::exchange() {
    // get() empties the future, so it may run only once; dial() sees to that by leaving the
    // resolving phase.
    if (phase == Phase::resolving && lookup.wait_for(0s) == std::future_status::ready) dial(lookup.get());

    std::vector<std::string> arrived;
    if (peer && !isClosed()) {
        if (badLine) badLine->poll();
        service(arrived);
        // The first poll brings in datagrams for the host to read, this one picks up what the host
        // has just sent.
        if (badLine) badLine->poll();
    }
    // An open connection ends through silence. The deadline covers resolving and dialling
    // together, and close() sets a new one for closing.
    if (phase == Phase::open ? protocol::isSilent(*peer) : Clock::now() > deadline) phase = Phase::closed;
    return arrived;
}

void RelayConnection::dial(std::optional<ENetAddress> relay) {
    hostUnknown = !relay;
    if (relay) host = protocol::openHost(nullptr, 1);
    if (host) {
        if (quality.delayMs > 0 || quality.lossPercent > 0) {
            badLine = std::make_unique<BadLine>(*relay, quality);
            relay = badLine->entrance();
        }
        peer = enet_host_connect(host.get(), &*relay, 1, 0);
    }
    // A null peer stands for each way to fail: no address, no host or no free peer.
    phase = peer ? Phase::dialling : Phase::closed;
}

void RelayConnection::service(std::vector<std::string>& arrived) {
    ENetEvent event;
    while (arrived.size() < maxPacketsPerStep && enet_host_service(host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            arrived.emplace_back(protocol::Received(event).bytes());
        } else if (event.type == ENET_EVENT_TYPE_CONNECT && phase == Phase::dialling) {
            phase = Phase::open;
            protocol::setTimeouts(*peer);
            // The phase is already open, so send() passes these on instead of queueing them again.
            for (auto& packet : std::exchange(unsent, {})) send(std::move(packet));
        } else {
            phase = Phase::closed;
            return;
        }
    }
}

}  // namespace services
