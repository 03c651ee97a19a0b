/*
 * Turns a call that arrives as a name and loosely typed values into a typed handler call. receive
 * builds the Sender and looks the name up in a table, then deliver checks the number of values and
 * take checks their types and sizes. One bad value drops the message before its handler runs, so
 * what is left to the handlers is what the values mean, such as whether a map exists.
 */
#include "game/net/handlers.h"

#include "game/core/common.h"
#include "game/flow/state.h"
#include "services/rooms/rooms_client.h"

namespace game::Common {
namespace {

using services::Value;
using Values = std::vector<Value>;

/// Far beyond anything in play, and far short of what would overflow in the scripts or the physics.
constexpr float largestNumber = 1e6f;
constexpr int largestCount = 1'000'000'000;

// Compared with both ends, since std::abs of the lowest int would overflow.
bool isSound(int count) {
    return count >= -largestCount && count <= largestCount;
}

// NaN fails the comparison and infinity exceeds the limit, so neither gets through.
bool isSound(float number) {
    return std::abs(number) <= largestNumber;
}

bool isSound(Vec3 vector) {
    return isSound(vector.x) && isSound(vector.y) && isSound(vector.z);
}

bool isSound(const std::string& text) {
    return text.size() <= longestText;
}

// The held type must match exactly: an int sent for a float parameter is refused, not converted.
template <class T>
bool take(const Value& value, T& argument) {
    const T* given = std::get_if<T>(&value);
    if (given) argument = *given;
    return given && isSound(argument);
}

bool take(const Value& value, OptionalText& argument) {
    return std::holds_alternative<services::NullText>(value) || take<std::string>(value, argument);
}

bool take(const Value& value, LongText& argument) {
    const auto* given = std::get_if<std::string>(&value);
    if (given) argument.assign(*given);
    return given;
}

// Values are taken from left to right, up to the first bad one. receiveHP, for instance, needs
// exactly two: a text, then a float. Without parameters the fold is true, so receiveStageClear
// runs on an empty list.
template <class... Parameters>
void deliver(void (*handler)(const Sender&, Parameters...), const Sender& from, const Values& values) {
    if (values.size() != sizeof...(Parameters)) return;
    [[maybe_unused]] auto next = values.begin();
    const auto takeAndRun = [&](auto&&... arguments) {
        if ((take(*next++, arguments) && ...)) handler(from, std::move(arguments)...);
    };
    takeAndRun(Parameters{}...);
}

// Gives handlers with different parameters one signature, so that a single table can hold them.
template <auto handler>
void deliverTo(const Sender& from, const Values& values) {
    deliver(handler, from, values);
}

constexpr std::pair<std::string_view, void (*)(const Sender&, const Values&)> messages[] = {
    {"receiveAction", deliverTo<receiveAction>},
    {"receivePos", deliverTo<receivePos>},
    {"receiveHP", deliverTo<receiveHP>},
    {"receiveDead", deliverTo<receiveDead>},
    {"receiveRemove", deliverTo<receiveRemove>},
    {"receiveSpawnPlayer", deliverTo<receiveSpawnPlayer>},
    {"receiveCharge", deliverTo<receiveCharge>},
    {"receiveWeapon", deliverTo<receiveWeapon>},
    {"receiveSuper", deliverTo<receiveSuper>},
    {"receiveRespawn", deliverTo<receiveRespawn>},
    {"receiveCheckPoint", deliverTo<receiveCheckPoint>},
    {"receiveGameOver", deliverTo<receiveGameOver>},
    {"receiveStageClear", deliverTo<receiveStageClear>},
    {"receiveStage", deliverTo<receiveStage>},
    {"receiveZone", deliverTo<receiveZone>},
    {"receiveRestartMap", deliverTo<receiveRestartMap>},
    {"receiveGameStatus", deliverTo<receiveGameStatus>},
};

}  // namespace

void receive(int sender, const protocol::Call& call) {
    // A player who is still waiting for the status has no part in the others' stage, nor in how it ends.
    if (GameUI::state == GameUI::ST_LOBBY && call.name != "receiveGameStatus") return;
    // The identity comes from the actor number, not from the values, so a handler can hold a
    // claimed senderID against from.id.
    const auto& rooms = services::RoomsClient::current();
    const Sender from{playerID(sender), sender == rooms.actorNumber(), sender == rooms.masterActorNumber()};
    for (const auto& [name, handler] : messages) {
        if (name == call.name) handler(from, call.values);
    }
}

}  // namespace game::Common
