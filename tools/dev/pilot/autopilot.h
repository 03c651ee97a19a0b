#pragma once

#include <optional>

#include "dev/pilot/hands.h"
#include "dev/pilot/lookout.h"
#include "dev/pilot/terrain.h"
#include "engine/math/random.h"

namespace game {
class Player;
}

namespace dev {

/// Flies the local ship by the keyboard: it lines up on enemies, fetches pickups, dodges, charges, uses its special
/// weapon and answers the continue dialog. It only looks at the game, and changes nothing in it.
class Autopilot {
public:
    /// Call before every step.
    void act();

private:
    void answerContinueDialog();
    void workTrigger();
    void notePatience();
    engine::Vec2 chooseSpot(const game::Player& ship) const;
    void planRoute(const game::Player& ship);
    float costOfCourse(const game::Player& ship, Cell direction, int ticksHeld);
    void steer(const game::Player& ship);

    Hands hands;
    Lookout lookout;
    std::optional<Terrain> terrain;
    uint64_t stageId = 0;
    /// Steps from every cell of the screen to where the ship should be.
    Field route;
    engine::Vec2 goal{0};

    int steps = 0;
    int holdUntil = 0;
    int nextSuper = 0;
    int charges = 0;

    /// When its fire achieves nothing for a while, it tries other targets and other places to shoot from.
    engine::Random whim{7};
    uint64_t mood = 0;
    int lastProgress = 0;
    float weakestHP = 0;
};

}  // namespace dev
