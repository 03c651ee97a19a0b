/*
 * Rebuilds the lobby's rows from the service's list and keeps the focus and the scroll position in
 * step with them. showRoomList notes the focused row, destroys the old buttons and makes new ones
 * for the rooms in play, while followFocus finds the row again through the same buttonList. Each
 * button holds its own copy of its room, so joining does not depend on the list that was passed
 * in.
 */
#include "game/net/room_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/screen.h"
#include "game/net/netplay_menu.h"
#include "services/rooms/rooms_client.h"

namespace game::NetplayMenu {
namespace {

using protocol::ListedRoom;

constexpr int fullRoom = 5;

Object* lobbyChild(const std::string& path) {
    return GameUI::objUI ? GameUI::objUI->find("uiLobby/" + path) : nullptr;
}

Object* listContent() {
    return lobbyChild("ScrollView/Viewport/Content");
}

/// -1 while the focus is elsewhere.
int focusedRow() {
    if (!GameUI::selectedButton) return -1;
    // The empty entries at the end of buttonList cannot match, because the address of an existing
    // object is sought.
    const auto row = std::ranges::find(buttonList, &GameUI::selectedButton->object(), &Ref<Object>::get);
    return row == buttonList.end() ? -1 : static_cast<int>(row - buttonList.begin());
}

/// Not while its creator is still choosing the stage.
bool isInPlay(const ListedRoom& room) {
    const auto* map = propertyOf<std::string>(room.properties, "map");
    // They come off the wire: a room without a map text or a whole-number mode would crash every lobby listing it.
    if (!map || !propertyOf<int>(room.properties, "gameMode")) return false;
    return *map != "choosing";
}

// Reads the map without a check, so only rooms that passed isInPlay may come here. With 3 players
// the label ends in "3p", with 5 in "full".
std::string labelOf(const ListedRoom& room) {
    return fmt::format("{} {} {}", shortName(room.name),
                       GameUI::getMapName(*propertyOf<std::string>(room.properties, "map")),
                       room.playerCount >= fullRoom ? "full" : fmt::format("{}p", room.playerCount));
}

Object& addRoomButton(std::string_view btnName, const ListedRoom& room, int gameMode) {
    Object& button = instantiate(*GameUI::GetInstance()->objJoinRoom, *listContent());
    button.getOrAdd<Button>().action = [room] { joinRoom(room); };
    GameUI::setText(&button.child("txtRoom"), btnName);
    if (gameMode == 1) GameUI::setSprite(&button, "btnorangesquare");
    if (gameMode == 2) GameUI::setSprite(&button, "btnredsquare");
    return button;
}

}  // namespace

void clearRoomList() {
    buttonList.clear();
    if (const Object* content = listContent())
        std::ranges::for_each(content->children(), [](Object* row) { destroy(row); });
}

void showRoomList(const std::vector<ListedRoom>& rooms) {
    if (!listContent()) return;
    // Has to be read before clearRoomList empties buttonList, from which the row is worked out.
    const int oldFocus = focusedRow();
    if (oldFocus >= 0) GameUI::selectedButton = nullptr;
    // From row 4 with 3 rooms left, the focus goes to row 2. A result of -1, from a focus
    // elsewhere or an empty list, matches no row.
    const int focus = std::min<int>(oldFocus, std::ssize(rooms) - 1);
    clearRoomList();
    for (const ListedRoom& room : rooms) {
        if (!isInPlay(room)) continue;
        Object& button = addRoomButton(labelOf(room), room, *propertyOf<int>(room.properties, "gameMode"));
        // Compared before the button is added, when the size is still the new row's index.
        if (std::ssize(buttonList) == focus) GameUI::selectedButton = button.get<Selectable>();
        buttonList.emplace_back(&button);
    }
    buttonList.resize(rooms.size());
}

void followFocus() {
    const int row = focusedRow();
    const Object* list = lobbyChild("ScrollView");
    if (row < 0 || !list) return;
    // Row 0 gives 1, the top. With 10 entries, row 3 gives about 0.67 and row 9 gives 0; with 20,
    // row 19 would fall just below 0, hence the clamp. A focused row implies that the list is not
    // empty, so nothing is divided by 0.
    const float share = static_cast<float>(row) / (0.9f * static_cast<float>(buttonList.size()));
    list->get<ScrollView>()->setVerticalNormalizedPosition(std::max(1 - share, 0.0f));
}

void joinRoom(const ListedRoom& room) {
    log("joinRoom {}", room.name);
    if (room.playerCount < fullRoom) services::RoomsClient::current().joinRoom(room.name);
}

}  // namespace game::NetplayMenu
