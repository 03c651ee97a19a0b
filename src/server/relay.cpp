#include "server/relay.h"

#include <fmt/core.h>

#include <span>
#include <utility>

namespace server {
namespace {

constexpr std::chrono::milliseconds sweepInterval{200};
/// ENet resends only while it is being serviced.
constexpr enet_uint32 longestWaitMs = 10;
/// Letting datagrams gather for a moment saves most of the visits.
constexpr std::chrono::microseconds restTime{500};
/// ENet reads no more than this at a time, so after as many there is no time to rest.
constexpr enet_uint32 datagramsPerVisit = 256;
constexpr int socketBufferBytes = 4 * 1024 * 1024;

protocol::Host listenOn(const std::string& address, int port, const RelayLimits& limits) {
    ENetAddress where{.port = static_cast<enet_uint16>(port)};
    protocol::Host host;
    if (enet_address_set_host(&where, address.c_str()) == 0) host = protocol::openHost(&where, limits.peers);
    if (!host) throw std::runtime_error(fmt::format("cannot listen on {}:{} (UDP)", address, port));
    host->duplicatePeers = limits.peersPerAddress;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, socketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, socketBufferBytes);
    return host;
}

}  // namespace

Relay::Relay(const std::string& address, int port, const RelayLimits& limits)
    : limits(limits),
      host(listenOn(address, port, limits)),
      connections(limits.peers),
      rooms([this](PeerId peer, std::string_view packet) { protocol::sendReliably(host->peers[peer], packet); },
            limits.rooms),
      thread([this](const std::stop_token& stop) { run(stop); }) {}

void Relay::run(const std::stop_token& stop) {
    Clock::time_point nextSweep;
    while (!stop.stop_requested()) {
        // Servicing visits every peer, so all that has arrived is handled before the next visit.
        ENetEvent event;
        bool pending = enet_host_service(host.get(), &event, longestWaitMs) > 0;
        const auto now = Clock::now();
        for (; pending; pending = enet_host_check_events(host.get(), &event) > 0) handle(event, now);
        if (now >= nextSweep) {
            sweep(now);
            nextSweep = now + sweepInterval;
        }
        enet_host_flush(host.get());
        if (std::exchange(host->totalReceivedPackets, 0) < datagramsPerVisit)
            std::this_thread::sleep_until(now + restTime);
    }
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) enet_peer_disconnect_now(&peer, 0);
}

void Relay::handle(const ENetEvent& event, Clock::time_point now) {
    ENetPeer& peer = *event.peer;
    auto& connection = connections[peer.incomingPeerID];
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        rooms.remove(peer.incomingPeerID);
        connection = Connection{now, Allowance(limits.messages), Allowance(limits.bytes)};
        protocol::setTimeouts(peer);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const protocol::Received packet(event);
        const bool allowed = connection && connection->messages.spend(1, now) &&
                             connection->bytes.spend(static_cast<double>(packet.bytes().size()), now);
        if (!allowed || !rooms.receive(peer.incomingPeerID, packet.bytes())) hangUp(peer);
    } else {
        hangUp(peer);
    }
}

void Relay::sweep(Clock::time_point now) {
    for (PeerId id = 0; id < connections.size(); ++id) {
        if (!connections[id]) continue;
        ENetPeer& peer = host->peers[id];
        const bool neverGreeted = !rooms.knows(id) && now - connections[id]->since > limits.timeToGreet;
        if (neverGreeted || protocol::isSilent(peer) || enet_list_size(&peer.outgoingCommands) > limits.backlog) {
            hangUp(peer);
        }
    }
    rooms.publishLists();
}

void Relay::hangUp(ENetPeer& peer) {
    connections[peer.incomingPeerID].reset();
    rooms.remove(peer.incomingPeerID);
    enet_peer_disconnect_now(&peer, 0);
}

}  // namespace server
