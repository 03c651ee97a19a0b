/*
 * Runs the lobby's connection, nickname and region, and the properties of the room that comes of
 * it. StartLobby connects when the service is idle, newGame opens a room, and the setters publish
 * changes to it while keeping local copies. Changing region disconnects and goes through
 * ST_LEAVEGAMEMULTI. Seats are indices into playerList, which has to be sorted by actor number
 * after players are added.
 */
#include "game/net/netplay_menu.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/core/common.h"
#include "game/core/sound.h"
#include "game/flow/focus.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/game_status.h"
#include "game/net/room_list.h"
#include "services/rooms/rooms_client.h"
#include "services/stored_settings.h"

namespace game::NetplayMenu {
namespace {

using services::RoomsClient;
using services::StoredSettings;

constexpr int longestName = 12;
/// The room list stops at five, but two players may join in the same moment.
constexpr int roomCapacity = 10;
// The index is the region ID, so the order must match the numbers that connectUS and its
// neighbours pass to switchRegion.
constexpr std::string_view regionButtons[] = {"uiLobby/btnUSA", "uiLobby/btnChina", "uiLobby/btnJapan",
                                              "uiLobby/btnUK"};

InputField* nameField() {
    return GameUI::objUI ? GameUI::objUI->get<InputField>("uiLobby/inputField") : nullptr;
}

// A dimmed button is set to scale 1, while the chosen one grows by 0.2 in width and height from
// its present scale, from 1 to 1.2 for instance.
void updateCountryIcon(Object* button, bool isDimmed) {
    auto* control = button ? button->get<Selectable>() : nullptr;
    if (!control) return;
    control->normalColor = isDimmed ? Color{0.7f, 0.7f, 0.7f} : white;
    button->setLocalScale(isDimmed ? Vec3(1) : button->localScale() + Vec3(0.2f, 0.2f, 0));
}

// With nothing stored, a random name is used but not stored. The field is given the shortened
// name, so the player sees what the others will see.
void checkPlayerName() {
    const std::string stored = StoredSettings::current().getString("playerName");
    const std::string name = shortName(stored.empty() ? GameUI::getRandomName() : stored);
    RoomsClient::current().setNickname(name);
    if (InputField* field = nameField()) field->setText(name);
}

// Sends the full set of properties with one entry replaced, so the other entries keep their
// values. Outside a room the local copy stays as it was, too.
template <class T>
void setRoomProperty(const std::string& key, T& copy, const T& value) {
    auto& rooms = RoomsClient::current();
    if (!rooms.isInRoom()) return;
    auto properties = rooms.roomProperties();
    properties[key] = copy = value;
    rooms.setRoomProperties(std::move(properties));
}

}  // namespace

void StartLobby() {
    clearRoomList();
    playerList.clear();
    Common::isStatusOwed = false;
    auto& rooms = RoomsClient::current();
    // A connection that is already up or under way is kept, along with its region.
    if (rooms.state() == services::RoomsState::idle) {
        rooms.setRegion(static_cast<services::Region>(GameUI::regionID));
        for (int region = 0; region < std::ssize(regionButtons); ++region) {
            updateCountryIcon(GameUI::screenChild(regionButtons[region]), region != GameUI::regionID);
        }
        rooms.connect(gameVersion);
    }
    checkPlayerName();
    // Back from an ending that the creator of a room has replayed. Nothing can be opened or joined from inside a room.
    if (rooms.isInRoom()) switchRegion(GameUI::regionID);
}

void Disconnect() {
    RoomsClient::current().disconnect();
}

void back() {
    Common::PlayForcedSound("click1");
    // Must come before Disconnect, or Lobby::onDisconnected would treat this as a lost connection
    // and could replace the title with a disconnect state.
    GameUI::isMulti = false;
    GameUI::discard(GameUI::objUI);
    // Saved before the title is entered, because the title reloads the profile.
    GameUI::saveRecord();
    GameUI::setState(GameUI::ST_TITLE);
    Disconnect();
}

void switchRegion(int regionID) {
    GameUI::regionID = regionID;
    Disconnect();
    GameUI::setState(GameUI::ST_LEAVEGAMEMULTI);
}

void rename() {
    InputField* field = nameField();
    if (!field) return;
    GameUI::selectedButton = field;
    field->select();
    field->activate();
    // Stays set until renameComplete clears it, so an edit has to end there.
    GameUI::isBlockFocusButton = true;
}

void renameComplete() {
    // The text is stored as typed; checkPlayerName then reads it back and shortens it for the
    // service and the field. An emptied field thus yields a random name.
    if (const InputField* field = nameField()) StoredSettings::current().setString("playerName", field->text());
    checkPlayerName();
    GameUI::saveRecord();
    GameUI::isBlockFocusButton = false;
    GameUI::focusButton("uiLobby/btnName");
}

std::string shortName(std::string_view name) {
    return std::string(firstCharacters(name, longestName));
}

void setStatus(std::string_view s) {
    if (GameUI::objUI) GameUI::setText(GameUI::objUI->find("uiLobby/txtStatus"), s);
}

void newGame() {
    auto& rooms = RoomsClient::current();
    roomName = rooms.nickname();
    // The map goes in as a std::string because that is the type Lobby reads it back as. The room
    // takes its name from the nickname, so creation can fail when that name is in use.
    rooms.createRoom(roomName, roomCapacity,
                     {{"map", std::string(noMapYet)}, {"rating", 1}, {"maxPlayer", roomMaxPlayer}, {"gameMode", 0}});
}

void setMapName(const std::string& mapName) {
    setRoomProperty("map", roomMap, mapName);
}

void setGameMode(int gameMode) {
    setRoomProperty("gameMode", roomGameMode, gameMode);
}

void setMinRating(int rating) {
    setRoomProperty("rating", roomMinRating, rating);
}

// Changes the advertised property and its copy, not the capacity that newGame gave the room.
void setMaxPlayer(int count) {
    setRoomProperty("maxPlayer", roomMaxPlayer, count);
}

int mySeatID() {
    return GameUI::isMulti ? getSeatID(Common::getMyPlayerID()) : 0;
}

// Outside co-op any id gets seat 0. In a room with actors 2 and 5, the id of actor 5 gives seat 1,
// and an id that is not listed gives -1.
int getSeatID(std::string_view objectID) {
    if (!GameUI::isMulti) return 0;
    const auto seat = std::ranges::find_if(
        playerList, [&](const auto& player) { return Common::playerID(player.actorNumber) == objectID; });
    return seat == playerList.end() ? -1 : static_cast<int>(seat - playerList.begin());
}

// Actor numbers are the same for everyone in the room, so peers with the same list agree on the
// seats whatever order they heard of the players in.
void sortPlayerList() {
    std::ranges::sort(playerList, {}, &protocol::RoomPlayer::actorNumber);
}

}  // namespace game::NetplayMenu
