#pragma once

#include "game/enemies/script.h"

/// Ways of flying that several families have in common. A way point is the enemy's targetPos.
namespace game {

/// Along its forward axis at walkSpeed, and with the scroll.
void flyAhead(Enemy& enemy);
void flyAheadInPlayPlane(Enemy& enemy);
/// Along its forward axis, but with hardly any change of depth.
Vec3 flatVelocity(const Enemy& enemy, float speed);

/// Sets its velocity in the play plane from its heading and walkSpeed.
void setCourse(Enemy& enemy);
/// Turns its heading toward a point, by at most `rate` radians.
void turnToward(Enemy& enemy, Vec3 point, float rate);
/// The same, and turns its body to the new heading.
void steerToward(Enemy& enemy, Vec3 point, float rate);
/// Sets a course that errs to one side of the target, which it must have, and later to the other.
void weaveTowardTarget(Enemy& enemy);

/// Its valList is its course: a turn in degrees for every leg.
void turnByCourse(Enemy& enemy, int legTicks);
/// Comes a share of the way round to its heading while it rolls, and sets its velocity to match.
void corkscrew(Enemy& enemy, float share);

/// Moves the way point at random, and back to the middle once it is farther than this from the camera point.
void wander(Enemy& enemy, float reachX, float reachY);
/// Puts the way point 15 units toward a goal, and well clear of the ground.
void strideToward(Enemy& enemy, Vec3 goal);
/// Speeds up toward the way point, on each axis on which that is more than `slack` away.
void pushTowardWayPoint(Enemy& enemy, float push, float slack);

/// Keeps to the way point's depth, and rolls `euler` by its climb.
void bank(Enemy& enemy);
/// Moves and slows. The scroll carries it twice as far as its way point.
void outrunScroll(Enemy& enemy, float damping);

/// Turns a joint of a limb toward a point `above` the target, which the enemy must have.
void bendTowardTarget(const Enemy& enemy, Object& joint, float above, float share);

}  // namespace game
