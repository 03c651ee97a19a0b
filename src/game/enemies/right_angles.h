#pragma once

#include "game/enemies/enemy.h"

/// For robots that move in right angles under physics. Each leg of the way is a fresh run of the robot's state.
namespace game::rightAngles {

/// Sets out the way that it faces, for 40 ticks and 20 more for each of a roll of `lengths`.
void startLeg(Enemy& robot, int lengths);
/// Aims toward targetPos, but at most a quarter turn from its last aim.
void aimAtTargetPos(Enemy& robot);
/// Turns toward its aim by at most `speed`.
void turn(Enemy& robot, float speed);
/// Ends the leg when its time is up, or when the robot is stuck at `stuckFromTick` or later.
void endLegIfDue(Enemy& robot, int stuckFromTick);

}  // namespace game::rightAngles
