#include "server/relay.h"

#include <fmt/core.h>

#include <cstring>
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

/// The peer whose relay is servicing its host on this thread, for ENet's callback has no room for it.
thread_local Relay* servicing = nullptr;

bool isHandshake(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
}

/// The id of the connection that a datagram asks for, if it is a request to connect.
std::optional<enet_uint32> connectionRequest(const ENetHost& host) {
    ENetProtocolHeader header{};
    if (host.receivedDataLength < sizeof header.peerID) return std::nullopt;
    std::memcpy(&header.peerID, host.receivedData, sizeof header.peerID);
    const enet_uint16 flags = ENET_NET_TO_HOST_16(header.peerID);
    // ENet drops compressed datagrams itself, as this host takes none.
    const auto others = static_cast<enet_uint16>(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if ((flags & ~others) != ENET_PROTOCOL_MAXIMUM_PEER_ID || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return std::nullopt;
    }
    const std::size_t offset =
        (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof header : sizeof header.peerID;
    ENetProtocolConnect connect{};
    if (host.receivedDataLength < offset + sizeof connect) return std::nullopt;
    std::memcpy(&connect, host.receivedData + offset, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    return enet_uint32{connect.connectID};
}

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
      handshakeSince(limits.peers),
      rooms([this](PeerId peer, std::string_view packet) { protocol::sendReliably(host->peers[peer], packet); },
            limits.rooms),
      thread([this](const std::stop_token& stop) { run(stop); }) {}

void Relay::run(const std::stop_token& stop) {
    servicing = this;
    host->intercept = beforeDatagram;
    Clock::time_point nextSweep;
    while (!stop.stop_requested()) {
        // Servicing visits every peer, so all that has arrived is handled before the next visit.
        ENetEvent event;
        bool pending = enet_host_service(host.get(), &event, longestWaitMs) > 0;
        const auto now = Clock::now();
        for (; pending; pending = enet_host_check_events(host.get(), &event) > 0) handle(event, now);
        if (std::exchange(handshakesArrived, false)) noteHandshakes(now);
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
        handshakeSince[peer.incomingPeerID] = {};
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
    noteHandshakes(now);
    for (PeerId id = 0; id < connections.size(); ++id) {
        ENetPeer& peer = host->peers[id];
        // ENet would wait half a minute for the answer, holding a place that may be wanted.
        if (handshakeSince[id] != Clock::time_point{} && now - handshakeSince[id] > limits.timeToGreet) {
            enet_peer_reset(&peer);
            handshakeSince[id] = {};
        }
        if (!connections[id]) continue;
        const bool neverGreeted = !rooms.knows(id) && now - connections[id]->since > limits.timeToGreet;
        if (neverGreeted || protocol::isSilent(peer) || enet_list_size(&peer.outgoingCommands) > limits.backlog) {
            hangUp(peer);
        }
    }
    rooms.publishLists();
}

int Relay::beforeDatagram(ENetHost* host, ENetEvent*) {
    if (const auto connectId = connectionRequest(*host)) servicing->makeRoomForHandshake(*connectId);
    return 0;
}

/// A real player must get in after any number of requests that were never followed up, from the same address or not.
/// So when the one at hand would find no place, the oldest unanswered request gives up its own.
void Relay::makeRoomForHandshake(enet_uint32 connectId) {
    handshakesArrived = true;
    const ENetAddress& from = host->receivedAddress;
    std::size_t fromThere = 0;
    bool placeFree = false;
    ENetPeer* oldestThere = nullptr;
    ENetPeer* oldest = nullptr;
    const auto since = [&](const ENetPeer* peer) {
        const auto time = handshakeSince[peer->incomingPeerID];
        return time == Clock::time_point{} ? Clock::time_point::max() : time;
    };
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) placeFree = true;
        if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_CONNECTING) continue;
        const bool there = peer.address.host == from.host;
        // ENet ignores a request that it has already taken.
        if (there && peer.address.port == from.port && peer.connectID == connectId) return;
        fromThere += there ? 1 : 0;
        if (!isHandshake(peer)) continue;
        if (!oldest || since(&peer) < since(oldest)) oldest = &peer;
        if (there && (!oldestThere || since(&peer) < since(oldestThere))) oldestThere = &peer;
    }
    ENetPeer* yielding = fromThere >= host->duplicatePeers ? oldestThere : placeFree ? nullptr : oldest;
    if (yielding) {
        enet_peer_reset(yielding);
        handshakeSince[yielding->incomingPeerID] = {};
    }
}

void Relay::noteHandshakes(Clock::time_point now) {
    for (PeerId id = 0; id < handshakeSince.size(); ++id) {
        if (!isHandshake(host->peers[id])) {
            handshakeSince[id] = {};
        } else if (handshakeSince[id] == Clock::time_point{}) {
            handshakeSince[id] = now;
        }
    }
}

void Relay::hangUp(ENetPeer& peer) {
    connections[peer.incomingPeerID].reset();
    rooms.remove(peer.incomingPeerID);
    enet_peer_disconnect_now(&peer, 0);
}

}  // namespace server
