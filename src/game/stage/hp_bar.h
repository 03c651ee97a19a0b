#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class GameObj;
class Player;

/// The name, flag and health that float over a ship.
class HPBar : public Component {
public:
    /// A new bar for the ship; none if there is no template for one.
    static Object* makeFor(Player& ship);

    void start() override;
    void afterFrame() override;

    Ref<GameObj> targetObj;

private:
    Ref<Object> fill;
};

}  // namespace game
