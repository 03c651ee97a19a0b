/*
 * Turns each decoded packet into changes to the lobbies and rooms, and into packets for the peers
 * concerned. A peer must first enter a lobby, where it browses until it creates or joins a room;
 * from then on its property changes and calls go to the members. Guests keep an iterator to their
 * lobby and a pointer to their room, which stay valid as others come and go because std::map never
 * moves its elements. Nothing here locks, so calls must not overlap.
 */
#include "server/rooms.h"

#include <algorithm>
#include <utility>

namespace server {

using namespace protocol;

bool Rooms::receive(PeerId peer, std::string_view packet) {
    auto message = decodeToRelay(packet);
    if (!message) return false;
    if (const auto guest = guests.find(peer); guest != guests.end()) {
        return std::visit([&](auto& request) { return handle(guest->second, request); }, *message);
    }
    const auto* greeting = std::get_if<EnterLobby>(&*message);
    if (greeting) enterLobby(peer, *greeting);
    return greeting != nullptr;
}

void Rooms::enterLobby(PeerId peer, const EnterLobby& request) {
    const auto place = lobbies.try_emplace({request.gameVersion, request.region}).first;
    guests.emplace(peer, Guest{peer, place});
    place->second.browsing.push_back(peer);
    // The newcomer gets the list at once, since publishLists() sends nothing until the lobby next
    // changes.
    send(peer, encodeList(place->second));
}

// Only a peer that is already in a lobby gets here, so a second greeting counts as a breach of the
// protocol.
bool Rooms::handle(Guest&, EnterLobby&) {
    return false;
}

bool Rooms::handle(Guest& guest, CreateRoom& request) {
    if (guest.room) return false;
    auto& rooms = guest.lobby().rooms;
    if (roomCount >= maxRooms || rooms.contains(request.name)) {
        send(guest.peer, encodeToClient(RoomRefused{}));
    } else {
        ++roomCount;
        // The room starts without members; admit() adds its creator as actor 1.
        Room& room = rooms[request.name] = {request.name, request.maxPlayers, std::move(request.properties)};
        admit(guest, room, std::move(request.nickname));
    }
    return true;
}

bool Rooms::handle(Guest& guest, JoinRoom& request) {
    if (guest.room) return false;
    const auto found = guest.lobby().rooms.find(request.name);
    Room* room = found == guest.lobby().rooms.end() ? nullptr : &found->second;
    // Actor numbers are not reused within a room, so one that has reached the highest number takes
    // nobody else, even with seats free.
    if (room && std::ssize(room->members) < room->maxPlayers && room->lastActorNumber < maxActorNumber) {
        admit(guest, *room, std::move(request.nickname));
    } else {
        send(guest.peer, encodeToClient(RoomRefused{}));
    }
    return true;
}

bool Rooms::handle(Guest& guest, SetProperties& request) {
    if (!guest.room) return false;
    // The comparison must come before the copy, and the copy before tell(), which is handed the
    // request by move.
    if (guest.room->properties != request.properties) guest.lobby().changed = true;
    guest.room->properties = request.properties;
    // The sender hears its own change too, whereas a Call skips the one who made it.
    tell(*guest.room, std::move(request));
    return true;
}

bool Rooms::handle(Guest& guest, Call& call) {
    if (!guest.room) return false;
    tell(*guest.room, RelayedCall{guest.actorNumber, std::move(call)}, &guest);
    return true;
}

void Rooms::admit(Guest& guest, Room& room, std::string nickname) {
    const RoomPlayer player{++room.lastActorNumber, std::move(nickname)};
    // Told before the newcomer is a member, so only the others hear of the arrival. The newcomer
    // finds itself in the welcome instead, last in the list of players.
    tell(room, PlayerEntered{player});
    room.members.push_back({guest.peer, player});
    guest.room = &room;
    guest.actorNumber = player.actorNumber;
    std::erase(guest.lobby().browsing, guest.peer);
    guest.lobby().changed = true;

    RoomEntered welcome{.properties = room.properties};
    for (const Member& member : room.members) welcome.players.push_back(member.player);
    send(guest.peer, encodeToClient(welcome));
}

void Rooms::remove(PeerId peer) {
    // The extracted entry keeps the guest alive until the end of this method, though it is no
    // longer in the map. An unknown peer is ignored, so removing one twice does no harm.
    const auto entry = guests.extract(peer);
    if (!entry) return;
    const Guest& guest = entry.mapped();
    if (guest.room) {
        leaveRoom(guest);
    } else {
        std::erase(guest.lobby().browsing, peer);
    }
    // Each guest is either browsing or a member of a room, and a room goes with its last member.
    // With both empty, no other guest still holds an iterator to this lobby.
    if (guest.lobby().rooms.empty() && guest.lobby().browsing.empty()) lobbies.erase(guest.place);
}

void Rooms::leaveRoom(const Guest& guest) {
    Room& room = *guest.room;
    // Taken out first, so that the one who leaves is not sent the news.
    std::erase_if(room.members, [&](const Member& member) { return member.peer == guest.peer; });
    tell(room, PlayerLeft{guest.actorNumber});
    guest.lobby().changed = true;
    if (room.members.empty()) {
        --roomCount;
        // This destroys the room, so neither room nor guest.room may be used after it.
        guest.lobby().rooms.erase(guest.lobby().rooms.find(room.name));
    }
}

void Rooms::tell(const Room& room, const ToClient& message, const Guest* except) const {
    const std::string packet = encodeToClient(message);
    for (const Member& member : room.members) {
        if (!except || member.peer != except->peer) send(member.peer, packet);
    }
}

void Rooms::publishLists() {
    for (auto& [key, lobby] : lobbies) {
        // The flag is cleared even if nobody is browsing: whoever enters later gets a fresh list
        // anyway.
        if (!std::exchange(lobby.changed, false) || lobby.browsing.empty()) continue;
        const std::string packet = encodeList(lobby);
        for (const PeerId peer : lobby.browsing) send(peer, packet);
    }
}

std::string Rooms::encodeList(const Lobby& lobby) {
    std::vector<const Room*> shown;
    for (const auto& [name, room] : lobby.rooms) shown.push_back(&room);
    if (shown.size() > maxListedRooms) {
        // When not all fit, those with the most free seats are the ones worth showing.
        std::ranges::stable_sort(shown, {}, [](const Room* room) { return room->members.size(); });
        shown.resize(maxListedRooms);
    }
    RoomList list;
    for (const Room* room : shown) {
        list.rooms.push_back({room->name, static_cast<int>(room->members.size()), room->properties});
    }
    return encodeToClient(list);
}

}  // namespace server
