#pragma once

#include <string>
#include <vector>

#include "protocol/room.h"

/// The lobby, and the room that it has led to.
namespace game::NetplayMenu {

/// The room's players by actor number. A player's index is its seat.
inline std::vector<protocol::RoomPlayer> playerList;

/// 0 outside co-op, and -1 when the local player has no seat.
int mySeatID();

/// What the room list says of this room. Each does nothing outside a room.
void setGameMode(int gameMode);
void setMapName(const std::string& mapName);

/// Does nothing unless connected.
void Disconnect();

}  // namespace game::NetplayMenu
