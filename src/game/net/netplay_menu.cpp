#include "game/net/netplay_menu.h"

#include <algorithm>

#include "game/flow/run.h"
#include "services/rooms/rooms_client.h"

namespace game::NetplayMenu {
namespace {

using services::RoomsClient;

void setRoomProperty(const std::string& key, protocol::Value value) {
    auto& rooms = RoomsClient::current();
    if (!rooms.isInRoom()) return;
    auto properties = rooms.roomProperties();
    properties[key] = std::move(value);
    rooms.setRoomProperties(std::move(properties));
}

}  // namespace

int mySeatID() {
    if (!GameUI::isMulti) return 0;
    const int me = RoomsClient::current().actorNumber();
    const auto seat = std::ranges::find(playerList, me, &protocol::RoomPlayer::actorNumber);
    return seat == playerList.end() ? -1 : static_cast<int>(seat - playerList.begin());
}

void setGameMode(int gameMode) {
    setRoomProperty("gameMode", gameMode);
}

void setMapName(const std::string& mapName) {
    setRoomProperty("map", mapName);
}

void Disconnect() {
    if (RoomsClient::current().isConnected()) RoomsClient::current().disconnect();
}

}  // namespace game::NetplayMenu
