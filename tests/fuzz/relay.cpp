// An input is a run of packets, each after a byte for its sender and a byte for its length.

#include "fuzz/target.h"
#include "server/rooms.h"

#include <array>
#include <cstdlib>

using namespace protocol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<bool, 4> connected{};
    // Whatever the relay sends must go to a peer that is still marked connected and must decode as
    // a message to a client, or the run aborts.
    server::Rooms rooms(
        [&](server::PeerId peer, std::string_view packet) {
            if (!connected.at(peer) || !decodeToClient(packet)) std::abort();
        },
        2);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (input.size() >= 2) {
        // The remainder folds the byte onto four peers: a sender byte of 6 speaks for peer 2.
        const server::PeerId peer = static_cast<std::uint8_t>(input[0]) % connected.size();
        // substr stops at the end of the input, so a length byte of 200 with 10 bytes left gives a
        // packet of 10. The prefix removed next uses that shortened size.
        const std::string_view packet = input.substr(2, static_cast<std::uint8_t>(input[1]));
        input.remove_prefix(2 + packet.size());

        decodeToClient(packet);
        // Set before the call, because an answer to the sender from inside receive would otherwise
        // abort in the callback.
        connected[peer] = true;
        connected[peer] = rooms.receive(peer, packet);
        if (!connected[peer]) rooms.remove(peer);
        rooms.publishLists();
    }
    return 0;
}

std::vector<std::string> fuzzSeeds() {
    const auto from = [](char peer, const ToRelay& message) {
        const std::string packet = encodeToRelay(message);
        // The length has a single byte, so a seed message may encode to at most 255 bytes.
        return std::string{peer, static_cast<char>(packet.size())} + packet;
    };
    const Properties properties{{"map", "map3"}, {"gameMode", 1}};
    std::string session;
    for (const char peer : {0, 1, 2, 3}) session += from(peer, EnterLobby{"1.1", "eu"});
    session += from(0, CreateRoom{"Ann", "Ann", 2, properties}) + from(1, JoinRoom{"Ann", "Bo"}) +
               from(2, JoinRoom{"Ann", "Cy"}) + from(2, CreateRoom{"Cy", "Cy", 10, {}}) +
               from(1, SetProperties{properties}) +
               from(0, Call{"receivePos", {"p1", NullText{}, -70000, 0.5f, glm::vec3(1, 2, 3)}});
    return {session};
}
