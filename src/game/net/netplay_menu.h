#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/room.h"

/// The lobby, and the room that it has led to. The component that hears from the rooms service is Lobby.
namespace game::NetplayMenu {

/// Only games of the same version meet.
inline constexpr std::string_view gameVersion = "1.1";
/// The map of a room whose creator has not yet picked one.
inline constexpr std::string_view noMapYet = "choosing";

inline std::string roomName = "myRoom";
/// The properties of the current room, as last set or heard of.
inline std::string roomMap = "myMap";
inline int roomMinRating = -1;
inline int roomGameMode = 0;
inline int roomMaxPlayer = 5;

inline bool connectFailed = false;

/// The room's players by actor number. A player's index is its seat.
inline std::vector<protocol::RoomPlayer> playerList;

/// For the lobby screen's first tick: connects to the profile's region and applies the nickname.
void StartLobby();
/// Also gives up an attempt to connect.
void Disconnect();
/// Out of co-op, to the title.
void back();
/// Starts the lobby again in another region.
void switchRegion(int regionID);
/// The region buttons: America, Asia, Japan and Europe.
inline void connectUS() {
    switchRegion(0);
}
inline void connectHK() {
    switchRegion(1);
}
inline void connectJP() {
    switchRegion(2);
}
inline void connectUK() {
    switchRegion(3);
}

void rename();
void renameComplete();
/// As much of a nickname as the others get to see.
std::string shortName(std::string_view name);

/// Writes on the lobby screen, if that is up.
void setStatus(std::string_view s);

/// Opens a room under the player's nickname.
void newGame();

/// What the room list says of this room. Each does nothing outside a room.
void setMapName(const std::string& mapName);
void setGameMode(int gameMode);
void setMinRating(int rating);
void setMaxPlayer(int count);

/// 0 outside co-op, and -1 for a player who has no seat.
int mySeatID();
int getSeatID(std::string_view objectID);
void sortPlayerList();

}  // namespace game::NetplayMenu
