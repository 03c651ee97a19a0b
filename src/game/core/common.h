#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Keeps the clock, fades the music and takes the messages of the peers.
class CommonServices : public Component {
public:
    static constexpr int order = -3;

    void start() override;
    void tick() override;
};

namespace Common {

/// None until it has started.
CommonServices* GetInstance();

/// The object id of the local player's ship.
std::string getMyPlayerID();
/// The object id of the ship of the room's player with that number.
std::string playerID(int actorNumber);

/// True on exactly one peer of a room, and never in single play.
bool isMasterClient();

}  // namespace Common
}  // namespace game
