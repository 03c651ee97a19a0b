#pragma once

#include "protocol/messages.h"

#include <functional>
#include <unordered_map>

namespace server {

using PeerId = std::size_t;

/// Who is in which lobby and room, and who hears what. It knows nothing of sockets or time.
class Rooms {
public:
    /// Must not call back into the rooms.
    using Send = std::function<void(PeerId peer, std::string_view packet)>;

    Rooms(Send send, std::size_t maxRooms) : send(std::move(send)), maxRooms(maxRooms) {}

    /// False for anything that the game would never send: the caller then removes the peer.
    [[nodiscard]] bool receive(PeerId peer, std::string_view packet);
    void remove(PeerId peer);

    /// Whether the peer has entered a lobby.
    bool knows(PeerId peer) const { return guests.contains(peer); }

    /// Sends out the room lists that have changed. Changes wait for this, so a busy room cannot flood its lobby.
    void publishLists();

private:
    struct Member {
        PeerId peer;
        protocol::RoomPlayer player;
    };

    struct Room {
        std::string name;
        int maxPlayers = 0;
        protocol::Properties properties;
        /// In order of arrival.
        std::vector<Member> members;
        int lastActorNumber = 0;
    };

    struct Lobby {
        std::map<std::string, Room> rooms;
        std::vector<PeerId> browsing;
        bool changed = false;
    };

    /// By game version and region.
    using Lobbies = std::map<std::pair<std::string, std::string>, Lobby>;

    struct Guest {
        PeerId peer;
        Lobbies::iterator place;
        Room* room = nullptr;
        int actorNumber = 0;

        Lobby& lobby() const { return place->second; }
    };

    void enterLobby(PeerId peer, const protocol::EnterLobby& request);
    bool handle(Guest& guest, protocol::EnterLobby& request);
    bool handle(Guest& guest, protocol::CreateRoom& request);
    bool handle(Guest& guest, protocol::JoinRoom& request);
    bool handle(Guest& guest, protocol::SetProperties& request);
    bool handle(Guest& guest, protocol::Call& call);

    void admit(Guest& guest, Room& room, std::string nickname);
    void leaveRoom(const Guest& guest);
    void tell(const Room& room, const protocol::ToClient& message, const Guest* except = nullptr) const;
    static std::string encodeList(const Lobby& lobby);

    Send send;
    std::size_t maxRooms;
    std::size_t roomCount = 0;
    Lobbies lobbies;
    std::unordered_map<PeerId, Guest> guests;
};

}  // namespace server
