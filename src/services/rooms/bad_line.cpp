/*
 * Passes datagrams on through one non-blocking socket. Each poll() takes in what has come, draws
 * which are lost, queues the rest with a due time and sends those that are due. Nothing moves
 * between calls, so a datagram can leave later than its due time.
 */
#include "services/rooms/bad_line.h"

#include <algorithm>
#include <array>

namespace services {

BadLine::BadLine(const ENetAddress& relay, LineQuality quality)
    : relay(relay),
      delay(quality.delayMs / 2),
      isLost(std::clamp(quality.lossPercent / 100.0, 0.0, 1.0)),
      socket(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)) {
    enet_socket_bind(socket, nullptr);
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
}

BadLine::~BadLine() {
    enet_socket_destroy(socket);
}

ENetAddress BadLine::entrance() const {
    ENetAddress address{};
    enet_socket_get_address(socket, &address);
    enet_address_set_host_ip(&address, "127.0.0.1");
    return address;
}

void BadLine::poll() {
    const auto now = std::chrono::steady_clock::now();
    std::array<char, ENET_PROTOCOL_MAXIMUM_MTU> space;
    ENetBuffer incoming{.data = space.data(), .dataLength = space.size()};
    ENetAddress from{};
    for (int size = 0; (size = enet_socket_receive(socket, &from, &incoming, 1)) > 0;) {
        const bool fromRelay = from.host == relay.host && from.port == relay.port;
        // The client is known only by its datagrams: whatever does not come from the relay sets
        // its address.
        if (!fromRelay) client = from;
        if (!isLost(random))
            underWay.push_back({now + delay, fromRelay ? client : relay, std::string(space.data(), size)});
    }
    // The delay is the same for all, so the queue is in order of due time and checking the front
    // is enough.
    for (; !underWay.empty() && underWay.front().due <= now; underWay.pop_front()) {
        Datagram& datagram = underWay.front();
        const ENetBuffer outgoing{.data = datagram.bytes.data(), .dataLength = datagram.bytes.size()};
        enet_socket_send(socket, &datagram.destination, &outgoing, 1);
    }
}

}  // namespace services
