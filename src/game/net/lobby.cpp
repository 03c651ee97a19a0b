/*
 * Translates events of the rooms service into changes of the player list, the room's properties
 * and the game state. On joining, the master goes on to pick a stage, while the others stay in
 * ST_LOBBY until a status brings them into the running one. Players who enter later are owed such
 * a status, which is tried at once and then again on each tick.
 */
#include "game/net/lobby.h"

#include "engine/base/log.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/net/game_status.h"
#include "game/net/netplay_menu.h"
#include "game/net/room_list.h"
#include "game/stage/spawning.h"
#include "services/localisation.h"

namespace game {

using namespace GameUI;
using namespace NetplayMenu;
using services::RoomsClient;

namespace {

Lobby* lobby = nullptr;

/// The creator of a room picks its stage, and so does a player whom the others have left before they sent a status.
void pickStageIfMaster() {
    if (state == ST_LOBBY && Common::isMasterClient()) setState(ST_STAGESELECT);
}

// Keeps the old copy when propertyOf finds nothing to give for the key.
template <class T>
void copyProperty(std::string_view key, T& copy) {
    if (const T* value = propertyOf<T>(RoomsClient::current().roomProperties(), key)) copy = *value;
}

}  // namespace

Lobby* Lobby::getInstance() {
    return lobby;
}

// A newer lobby may have awoken before this one is destroyed; its pointer and its listener must
// then stay.
Lobby::~Lobby() {
    if (lobby != this) return;
    lobby = nullptr;
    RoomsClient::current().setListener(nullptr);
}

void Lobby::awake() {
    lobby = this;
    NetplayMenu::playerList.clear();
    RoomsClient::current().setListener(this);
}

void Lobby::tick() {
    // Comes before the check for ST_LOBBY because the sender is in a stage. It also covers a
    // newcomer who entered before the stage was ready, or whose master left before sending.
    Common::sendOwedStatus();
    if (state != ST_LOBBY || !isBrowsing) return;
    setStatus(services::localise(RoomsClient::current().stateName()));
    if (isControllerControl) followFocus();
}

void Lobby::showError(std::string_view term) {
    setStatus(services::localise(term));
    isBrowsing = true;
}

void Lobby::onFailedToConnect(services::ConnectFailure statusCode) {
    connectFailed = true;
    log("OnFailedToConnectToNetplay. StatusCode: {} ServerAddress: {}", static_cast<int>(statusCode),
        RoomsClient::current().serverAddress());
    isBrowsing = true;
}

void Lobby::onDisconnected() {
    log("Disconnected from Netplay.");
    isBrowsing = true;
    // back() clears isMulti before it disconnects, so leaving for the title ends here and is not
    // shown as a lost connection.
    if (!isMulti || state == ST_LEAVEGAMEMULTI || state == ST_END) return;
    // The title reloads the profile, which would drop what was earned since the last save.
    saveRecord();
    setState(state == ST_LOBBY ? ST_DISCONNECTLOBBY : ST_DISCONNECT);
}

void Lobby::onRoomListChanged() {
    showRoomList(RoomsClient::current().roomList());
}

void Lobby::onCreatedRoom() {
    log("OnCreatedRoom");
    isBrowsing = false;
}

void Lobby::onJoinedRoom() {
    isBrowsing = false;
    NetplayMenu::playerList = RoomsClient::current().players();
    // Seats are indices into this list, so it must be in order before anything asks for one.
    sortPlayerList();
    pickStageIfMaster();
}

void Lobby::onCreateRoomFailed() {
    showError("Error: Can't create room (room name maybe already used).");
    log("OnNetplayCreateRoomFailed got called. This can happen if the room exists (even if not visible). Try another "
        "room name.");
}

void Lobby::onJoinRoomFailed() {
    showError("Error: Can't join room (full or unknown room name).");
    log("OnNetplayJoinRoomFailed got called. This can happen if the room is not existing or full or closed.");
}

void Lobby::onPlayerEntered(const services::RoomPlayer& player) {
    log("playerJoined {} {}", player.actorNumber, player.nickname);
    NetplayMenu::playerList.push_back(player);
    sortPlayerList();
    Common::isStatusOwed = true;
    Common::sendOwedStatus();
}

void Lobby::onPlayerLeft(const services::RoomPlayer& player) {
    const std::string id = Common::playerID(player.actorNumber);
    log("playerLeft {} {}", id, player.nickname);
    // Later players move down a seat: with actors 1, 3 and 4 on seats 0, 1 and 2, the loss of 3
    // puts 4 on seat 1.
    std::erase(NetplayMenu::playerList, player);
    // A ship is registered under its player's id, so this takes the ship out of the stage.
    MapManager::removeObject(id);
    // The one who left may have been the master, and this peer may have taken over while still
    // waiting in the lobby.
    pickStageIfMaster();
}

void Lobby::onRoomPropertiesChanged() {
    copyProperty("map", roomMap);
    copyProperty("rating", roomMinRating);
    copyProperty("gameMode", roomGameMode);
}

}  // namespace game
