#include "protocol/transport.h"

#include "protocol/messages.h"

#include <algorithm>

namespace protocol {

Host openHost(const ENetAddress* address, std::size_t maxPeers) {
    static const bool started = enet_initialize() == 0;
    Host host(started ? enet_host_create(address, maxPeers, 1, 0, 0) : nullptr);
    if (host) {
        host->maximumPacketSize = 2 * maxMessageBytes;
        host->maximumWaitingData = 4 * maxMessageBytes;
    }
    return host;
}

void setTimeouts(ENetPeer& peer) {
    // On the calling side nothing has been acknowledged yet.
    peer.lastReceiveTime = peer.host->serviceTime;
    enet_peer_timeout(&peer, 0, maxSilenceMs, maxSilenceMs);
    // The throttle answers every jitter in the round trip by narrowing the window, which only holds calls back.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

bool isSilent(const ENetPeer& peer) {
    return peer.host->serviceTime - peer.lastReceiveTime > maxSilenceMs;
}

void sendReliably(ENetPeer& peer, std::string_view bytes) {
    // ENet resends after the round trip plus four times this. On a steady line that is a millisecond or two, and then
    // one late frame sets off enough resends to make the next one late too.
    constexpr enet_uint32 leastVarianceMs = 15;
    peer.roundTripTimeVariance = std::max(peer.roundTripTimeVariance, leastVarianceMs);

    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace protocol
