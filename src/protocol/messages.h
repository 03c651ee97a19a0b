#pragma once

#include "protocol/room.h"

#include <cstddef>
#include <optional>
#include <string_view>

/// What a client and the relay say to each other. A message is one reliable ENet packet that holds a MessagePack
/// array: the message's index in ToRelay or ToClient, then its fields. New messages therefore go at the end.
namespace protocol {

/// Leaves room for a game status that names every enemy of the longest map as dead.
constexpr std::size_t maxMessageBytes = 128 * 1024;
/// Of names, versions, regions, and the keys and texts of properties.
constexpr std::size_t maxNameBytes = 64;
constexpr std::size_t maxProperties = 8;
constexpr std::size_t maxCallValues = 32;
constexpr std::size_t maxListedRooms = 100;
constexpr int maxRoomPlayers = 10;
constexpr int maxActorNumber = 99998;

/// A client's first message. Only clients that agree on both fields see one another's rooms.
struct EnterLobby {
    std::string gameVersion;
    std::string region;
};

struct CreateRoom {
    std::string name;
    std::string nickname;
    int maxPlayers = 0;
    Properties properties;
};

struct JoinRoom {
    std::string name;
    std::string nickname;
};

/// Replaces the room's whole table. The relay passes it on to everybody in the room, the sender included.
struct SetProperties {
    Properties properties;
};

struct RoomList {
    std::vector<ListedRoom> rooms;
};

/// The players are in order of arrival, so the first is the master client and the last is the receiver.
struct RoomEntered {
    std::vector<RoomPlayer> players;
    Properties properties;
};

struct RoomRefused {};

struct PlayerEntered {
    RoomPlayer player;
};

struct PlayerLeft {
    int actorNumber = 0;
};

struct RelayedCall {
    /// Filled in by the relay, so no client can speak for another.
    int sender = 0;
    Call call;
};

using ToRelay = std::variant<EnterLobby, CreateRoom, JoinRoom, SetProperties, Call>;
using ToClient =
    std::variant<RoomList, RoomEntered, RoomRefused, PlayerEntered, PlayerLeft, SetProperties, RelayedCall>;

std::string encodeToRelay(const ToRelay& message);
std::string encodeToClient(const ToClient& message);

/// None unless the bytes are exactly one well-formed message that keeps to the limits above.
std::optional<ToRelay> decodeToRelay(std::string_view bytes);
std::optional<ToClient> decodeToClient(std::string_view bytes);

}  // namespace protocol
