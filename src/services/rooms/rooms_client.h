#pragma once

#include "engine/base/current.h"
#include "protocol/room.h"
#include "services/rooms/line_quality.h"
#include "services/server_addresses.h"

#include <functional>
#include <memory>

namespace services {

using protocol::Call;
using protocol::ListedRoom;
using protocol::NullText;
using protocol::Properties;
using protocol::RoomPlayer;
using protocol::Value;

class RelayConnection;
class Servers;

enum class RoomsState { idle, connecting, inLobby, creatingRoom, joiningRoom, inRoom, disconnecting };

enum class ConnectFailure { noServer = 1, unknownHost, noAnswer };

/// What the lobby hears from the rooms service. Everything here is called from RoomsClient::poll, after the client's
/// own state has changed, and may use the client freely.
class RoomsListener {
public:
    virtual void onFailedToConnect(ConnectFailure /*statusCode*/) {}
    /// A connection has closed, whether asked to or not.
    virtual void onDisconnected() {}
    virtual void onRoomListChanged() {}
    /// Followed at once by onJoinedRoom.
    virtual void onCreatedRoom() {}
    virtual void onJoinedRoom() {}
    virtual void onCreateRoomFailed() {}
    virtual void onJoinRoomFailed() {}
    virtual void onPlayerEntered(const RoomPlayer&) {}
    /// If that was the master client, the role has already passed on.
    virtual void onPlayerLeft(const RoomPlayer&) {}
    virtual void onRoomPropertiesChanged() {}

protected:
    ~RoomsListener() = default;
};

/// The game's end of the rooms service. Nothing here waits. An operation that does not fit the state does nothing.
class RoomsClient : public engine::Current<RoomsClient> {
public:
    /// Gets the actor number of the real sender. The name, count and types of the values are the sender's word.
    using CallHandler = std::function<void(int sender, const Call& call)>;

    explicit RoomsClient(const Servers& servers, LineQuality line = {});
    ~RoomsClient();

    /// A listener that goes away first must be taken back with nullptr.
    void setListener(RoomsListener* newListener);
    void setCallHandler(CallHandler handler) { callHandler = std::move(handler); }

    /// Once a step: sends what is waiting, and runs the listener and the call handler for what has arrived.
    void poll();

    /// The region of the next connection.
    void setRegion(Region preferred) { region = preferred; }
    /// When idle. The lobby is joined by itself, and its room list follows.
    void connect(std::string_view gameVersion);
    /// Leaves the room and closes the connection, which takes a second at most; calls already sent still arrive.
    /// An attempt to connect is given up at once, without a word to the listener.
    void disconnect();

    RoomsState state() const { return currentState; }
    /// The state in words for the player.
    std::string_view stateName() const;
    /// From entering the lobby until onDisconnected.
    bool isConnected() const { return currentState != RoomsState::idle && currentState != RoomsState::connecting; }
    bool isInRoom() const { return currentState == RoomsState::inRoom; }
    /// Of the latest attempt to connect.
    const std::string& serverAddress() const { return address; }

    /// Kept with or without a connection. The others see the one that the player entered the room with.
    const std::string& nickname() const { return localNickname; }
    void setNickname(std::string nickname) { localNickname = std::move(nickname); }
    /// 0 outside a room.
    int actorNumber() const { return localActor; }
    /// The master client is the player who has been in the room longest. 0 outside a room.
    int masterActorNumber() const { return roomPlayers.empty() ? 0 : roomPlayers.front().actorNumber; }
    /// False outside a room.
    bool isMasterClient() const { return isInRoom() && localActor == masterActorNumber(); }

    /// The rooms of this region and game version, while in the lobby.
    const std::vector<ListedRoom>& roomList() const { return listedRooms; }
    /// From the lobby. The room is open and visible, and all its properties are listed.
    void createRoom(std::string_view name, int maxPlayers, Properties properties);
    void joinRoom(std::string_view name);

    /// By actor number, the local player included. Empty outside a room.
    const std::vector<RoomPlayer>& players() const { return roomPlayers; }
    const Properties& roomProperties() const { return properties; }
    /// Replaces the whole table: here at once, and then for everybody through onRoomPropertiesChanged.
    void setRoomProperties(Properties table);

    /// Sends a call to the others in the room, reliably and in order, and runs the call handler here before it
    /// returns, also outside a room. The others drop a call that holds a number that is not finite.
    void call(std::string_view name, std::vector<Value> values);

private:
    struct Receiver;

    void dial();
    void onClosed();
    void forgetRoom();

    const Servers& servers;
    LineQuality line;
    RoomsListener* listener;
    CallHandler callHandler;
    std::unique_ptr<RelayConnection> connection;

    RoomsState currentState = RoomsState::idle;
    Region region = Region::us;
    std::string version;
    std::string address;
    std::string localNickname;
    int localActor = 0;
    std::vector<ListedRoom> listedRooms;
    std::vector<RoomPlayer> roomPlayers;
    Properties properties;
};

}  // namespace services
