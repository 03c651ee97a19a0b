#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "protocol/room.h"

/// The rooms on the lobby screen.
namespace game::NetplayMenu {

/// An entry for each room of the service's list: first the buttons of those that are shown, then empty ones.
inline std::vector<engine::Ref<engine::Object>> buttonList;

void clearRoomList();
/// The focus stays on the same row, or on the last.
void showRoomList(const std::vector<protocol::ListedRoom>& rooms);
/// Scrolls to the row that has the focus.
void followFocus();

/// Nothing when the room is full.
void joinRoom(const protocol::ListedRoom& room);

/// A room's property, or none if it is missing or of another type.
template <class T>
const T* propertyOf(const protocol::Properties& properties, std::string_view key) {
    const auto entry = properties.find(key);
    return entry == properties.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace game::NetplayMenu
