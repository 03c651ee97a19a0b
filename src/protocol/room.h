#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace protocol {

/// A text that is absent, as opposed to empty.
using NullText = std::monostate;

/// An argument of a call or a property of a room. Each arrives with the type and the bits that it was sent with.
using Value = std::variant<NullText, std::string, int, float, glm::vec3>;

using Properties = std::map<std::string, Value, std::less<>>;

/// A handler's name and its arguments.
struct Call {
    std::string name;
    std::vector<Value> values;

    bool operator==(const Call&) const = default;
};

struct RoomPlayer {
    /// Counts up from 1 in order of arrival, and is never given out twice in a room.
    int actorNumber = 0;
    std::string nickname;

    bool operator==(const RoomPlayer&) const = default;
};

/// A room as the lobby sees it. Its name and properties are whatever its players made them.
struct ListedRoom {
    std::string name;
    int playerCount = 0;
    Properties properties;

    bool operator==(const ListedRoom&) const = default;
};

}  // namespace protocol
