#pragma once

#include <enet/enet.h>

#include <memory>
#include <string_view>

/// How both ends of a rooms connection use ENet.
namespace protocol {

/// An end that has acknowledged nothing for this long is gone.
constexpr enet_uint32 maxSilenceMs = 8000;

struct HostCloser {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, HostCloser>;

/// Listens on the address, or with none only calls out. Empty when the socket cannot be had.
Host openHost(const ENetAddress* address, std::size_t maxPeers);

/// To be called on every new connection.
void setTimeouts(ENetPeer& peer);

/// ENet notices silence only when a resend falls due, and waits twice as long before each one.
bool isSilent(const ENetPeer& peer);

void sendReliably(ENetPeer& peer, std::string_view bytes);

/// The packet of a receive event, which is freed with this object.
class Received {
public:
    explicit Received(const ENetEvent& event) : packet(event.packet, enet_packet_destroy) {}

    std::string_view bytes() const { return {reinterpret_cast<const char*>(packet->data), packet->dataLength}; }

private:
    std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet;
};

}  // namespace protocol
