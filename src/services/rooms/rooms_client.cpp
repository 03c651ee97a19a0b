/*
 * Keeps the client's state in step with the relay. Requests such as joinRoom() check the state,
 * change it and send a message; the answer is taken up in a later poll(), which hands each decoded
 * packet to a Receiver. The Receiver updates the client first and then tells the listener. A
 * connection that has closed is dealt with last, after the packets that came before the end.
 */
#include "services/rooms/rooms_client.h"

#include "protocol/messages.h"
#include "services/rooms/relay_connection.h"
#include "services/servers.h"

#include <algorithm>
#include <cmath>

namespace services {
namespace {

// Listens when nobody else does, so the listener pointer is never null and is called without a
// check.
struct : RoomsListener {
} nobody;

// Values that are neither a float nor a vector pass.
bool isFinite(const Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return std::isfinite(*number);
    const auto* vector = std::get_if<glm::vec3>(&value);
    return !vector || (std::isfinite(vector->x) && std::isfinite(vector->y) && std::isfinite(vector->z));
}

/// The relay hangs up on a name that is too long.
std::string fitName(std::string_view name) {
    return std::string(name.substr(0, protocol::maxNameBytes));
}

}  // namespace

/// Takes the relay's messages. One that does not fit the state is ignored: it was sent before we asked to leave.
struct RoomsClient::Receiver {
    RoomsClient& client;

    bool isEntering() const {
        return client.currentState == RoomsState::creatingRoom || client.currentState == RoomsState::joiningRoom;
    }

    void operator()(protocol::RoomList& list) const {
        // The first list is the sign that the relay has let us into the lobby.
        if (client.currentState == RoomsState::connecting) client.currentState = RoomsState::inLobby;
        // Lists are still taken while a request to create or join is pending, as the relay may
        // refuse it and the lobby then goes on.
        if (client.currentState != RoomsState::inLobby && !isEntering()) return;
        client.listedRooms = std::move(list.rooms);
        client.listener->onRoomListChanged();
    }

    void operator()(protocol::RoomEntered& room) const {
        if (!isEntering()) return;
        // The state before the change tells which request this answers, because the message itself
        // is the same for both.
        const bool created = std::exchange(client.currentState, RoomsState::inRoom) == RoomsState::creatingRoom;
        client.listedRooms.clear();
        // The newcomer is the last in the list, so the local player is read from the back, before
        // the list is moved away.
        client.localActor = room.players.back().actorNumber;
        client.roomPlayers = std::move(room.players);
        client.properties = std::move(room.properties);
        if (created) client.listener->onCreatedRoom();
        client.listener->onJoinedRoom();
    }

    void operator()(protocol::RoomRefused) const {
        if (!isEntering()) return;
        // Back in the lobby before the listener hears of it, so it can try another room from
        // inside the callback.
        if (std::exchange(client.currentState, RoomsState::inLobby) == RoomsState::creatingRoom) {
            client.listener->onCreateRoomFailed();
        } else {
            client.listener->onJoinRoomFailed();
        }
    }

    void operator()(const protocol::PlayerEntered& entered) const {
        if (!client.isInRoom() || std::ssize(client.roomPlayers) >= protocol::maxRoomPlayers) return;
        client.roomPlayers.push_back(entered.player);
        client.listener->onPlayerEntered(entered.player);
    }

    void operator()(protocol::PlayerLeft left) const {
        const auto found = std::ranges::find(client.roomPlayers, left.actorNumber, &RoomPlayer::actorNumber);
        // Needs no check of the state, since the list is empty outside a room. The local player is
        // never removed this way; leaving goes through disconnect().
        if (found == client.roomPlayers.end() || left.actorNumber == client.localActor) return;
        // Copied, because the listener gets the player after the entry has been erased.
        const RoomPlayer player = *found;
        client.roomPlayers.erase(found);
        client.listener->onPlayerLeft(player);
    }

    void operator()(protocol::SetProperties& changed) const {
        if (!client.isInRoom()) return;
        client.properties = std::move(changed.properties);
        client.listener->onRoomPropertiesChanged();
    }

    void operator()(const protocol::RelayedCall& relayed) const {
        if (!client.isInRoom() || !client.callHandler || !std::ranges::all_of(relayed.call.values, isFinite)) return;
        client.callHandler(relayed.sender, relayed.call);
    }
};

RoomsClient::RoomsClient(const Servers& servers, LineQuality line) : servers(servers), line(line), listener(&nobody) {}

RoomsClient::~RoomsClient() = default;

void RoomsClient::setListener(RoomsListener* newListener) {
    listener = newListener ? newListener : &nobody;
}

std::string_view RoomsClient::stateName() const {
    switch (currentState) {
        case RoomsState::idle: return "Not connected";
        case RoomsState::connecting: return "Connecting";
        case RoomsState::inLobby: return "In the lobby";
        case RoomsState::creatingRoom: return "Creating a room";
        case RoomsState::joiningRoom: return "Joining";
        case RoomsState::inRoom: return "Joined";
        case RoomsState::disconnecting: return "Disconnecting";
    }
    return {};
}

// Only notes the wish. poll() does the dialling, once a local server that is still starting has
// come up.
void RoomsClient::connect(std::string_view gameVersion) {
    if (currentState != RoomsState::idle) return;
    version = fitName(gameVersion);
    currentState = RoomsState::connecting;
}

void RoomsClient::disconnect() {
    if (isConnected()) {
        // The connection object stays until poll() finds it closed and onClosed() reports it. The
        // room is forgotten at once, so late messages about it find nothing to change.
        connection->close();
        currentState = RoomsState::disconnecting;
        forgetRoom();
    } else {
        // Here the connection may not exist yet, or may still be looking up its host; dropping it
        // waits for neither.
        connection.reset();
        currentState = RoomsState::idle;
    }
}

void RoomsClient::poll() {
    if (currentState == RoomsState::connecting && !connection && !servers.isStarting()) dial();
    if (!connection) return;

    // A listener may call disconnect() in the middle of this loop. The packets that are left then
    // meet the disconnecting state and are ignored.
    for (const std::string& packet : connection->exchange()) {
        if (auto message = protocol::decodeToClient(packet)) std::visit(Receiver{*this}, *message);
    }
    if (connection && connection->isClosed()) onClosed();
}

void RoomsClient::dial() {
    // The region number picks both the address and the name: Region::asia is 1, which gives the
    // second address and "asia".
    const auto index = static_cast<std::size_t>(region);
    address = servers.addresses().rooms.at(index);
    if (address.empty()) {
        currentState = RoomsState::idle;
        return listener->onFailedToConnect(ConnectFailure::noServer);
    }
    connection = std::make_unique<RelayConnection>(address, line);
    // The connection is not open yet and keeps this packet. Nothing else can be sent while
    // connecting, so it is the first that the relay gets.
    connection->send(protocol::encodeToRelay(protocol::EnterLobby{version, std::string(regionNames[index])}));
}

// What the report depends on is read first. The connection and the state are then cleared before
// the listener runs, so it may call connect() again at once. A connection that ends before the
// first room list counts as a failure to connect.
void RoomsClient::onClosed() {
    const bool wasConnected = isConnected();
    const auto failure = connection->isHostUnknown() ? ConnectFailure::unknownHost : ConnectFailure::noAnswer;
    connection.reset();
    currentState = RoomsState::idle;
    forgetRoom();
    if (wasConnected) {
        listener->onDisconnected();
    } else {
        listener->onFailedToConnect(failure);
    }
}

void RoomsClient::forgetRoom() {
    localActor = 0;
    listedRooms.clear();
    roomPlayers.clear();
    properties.clear();
}

void RoomsClient::createRoom(std::string_view name, int maxPlayers, Properties table) {
    if (currentState != RoomsState::inLobby) return;
    // Changed before the answer comes, so a second request in the meantime does nothing.
    currentState = RoomsState::creatingRoom;
    connection->send(protocol::encodeToRelay(
        protocol::CreateRoom{fitName(name), fitName(localNickname), maxPlayers, std::move(table)}));
}

void RoomsClient::joinRoom(std::string_view name) {
    if (currentState != RoomsState::inLobby) return;
    currentState = RoomsState::joiningRoom;
    connection->send(protocol::encodeToRelay(protocol::JoinRoom{fitName(name), fitName(localNickname)}));
}

void RoomsClient::setRoomProperties(Properties table) {
    if (!isInRoom()) return;
    properties = std::move(table);
    connection->send(protocol::encodeToRelay(protocol::SetProperties{properties}));
}

void RoomsClient::call(std::string_view name, std::vector<Value> values) {
    const protocol::ToRelay message = Call{std::string(name), std::move(values)};
    // Sent before the local handler runs, so calls that the handler makes reach the relay after
    // this one. Outside a room nothing is sent and the handler gets 0 as the sender.
    if (isInRoom()) connection->send(protocol::encodeToRelay(message));
    if (callHandler) callHandler(localActor, std::get<Call>(message));
}

}  // namespace services
