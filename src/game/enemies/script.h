#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "game/core/geometry.h"
#include "game/enemies/enemy.h"

namespace game {

/// How a script leaves the tick. After `goOn`, a state that it has switched to may still get its turn.
enum class Tick { goOn, end };

/// What an enemy does in one tick of a state, and when in the tick. The scripts of every family take their turns in
/// rising order of `turn`, and states of one family may share a turn. So a script that switches to a state of a later
/// turn has that state's script run at once, at state tick 0; one of an earlier turn or the same runs from the next
/// tick.
struct Script {
    int state;
    Tick (*run)(Enemy&);
    int turn;
};

using Scripts = std::span<const Script>;

/// Runs the script of the enemy's state, and then of any later state that it switches to.
void runScripts(Enemy& enemy);
bool hasScript(int state);

/// When an enemy that has left the play area goes: from which state tick, and how far outside. An axis without a
/// margin is not looked at.
struct Margins {
    int fromTick = 0;
    std::optional<float> x;
    std::optional<float> y;
};

/// Ends the tick if it removes the enemy.
Tick removeOffScreen(Enemy& enemy, const Margins& margins);
/// The same, once it is more than `distance` to the left of the camera point.
Tick removeBehind(Enemy& enemy, float distance);

/// The state tick, for curves.
inline float stateTime(const Enemy& enemy) {
    return static_cast<float>(enemy.stateFrame);
}

/// A whole number below `range`, drawn on its own index.
float rollWhole(Enemy& enemy, int range);

/// Every peer switches by itself, and the master client's message brings the others into step.
void switchTogether(Enemy& enemy, int state);
/// Goes on from a scripted death to the standard one. Another hit cannot start the script again.
void finishDying(Enemy& enemy);

/// Moves by its velocity and the scroll.
void moveWithScroll(Enemy& enemy);

/// `step` toward a goal, or 0 when that is no more than a step away.
float stepToward(float from, float goal, float step);
/// walkSpeed toward targetPos, on each axis of the play plane.
Vec3 stepToTargetPos(const Enemy& enemy);
/// Makes for targetPos at walkSpeed on each axis. Both it and the point ride with the scroll.
void glideToTargetPos(Enemy& enemy);

void moveForward(Object& object, float distance);
/// Turns an actor to the camera and slides it along that line into the play plane, so that it seems not to move.
void walkOntoPlayPlane(GameObj& actor);

bool isTargetWithin(const Enemy& enemy, float distance);
/// The heading from a point to the enemy's target, which it must have.
float headingToTarget(const Enemy& enemy, Vec3 from);
inline float headingToTarget(const Enemy& enemy) {
    return headingToTarget(enemy, enemy.pos);
}

/// Turns an object a share of the way toward a direction.
void easeToward(Object& object, Vec3 direction, float share, Vec3 upHint = axis::up);

/// Opens the firing window at a tick of the enemy's own choosing, so that a wave does not fire as one.
void rollShootFrame(Enemy& enemy);
/// The same in half the time.
void rollEarlyShootFrame(Enemy& enemy);
/// A shot every `gap` ticks, for `length` ticks of every cycle from shootFrame on, while it has a target.
bool isBursting(const Enemy& enemy, int cycle, int length, int gap);

/// Spins the ball at a beam's mouth, and flips the beam's child "sprite" about so that it crackles.
void flickerBeam(const Enemy& enemy, Object& beam, Object& ball, float size = 1);

/// Fires a weapon from a point along a heading. None if it could not be made.
GameObj* fire(Enemy& enemy, int kind, Vec3 from, float heading);
/// Fires at the target, in the nearest of sixteen directions.
GameObj* fireAimed(Enemy& enemy, int kind);

/// Shots spread about a heading, in this order.
struct Fan {
    std::initializer_list<float> spreads;
    /// Each starts so far out from the point along its own heading.
    float reach = 0;
    /// What each shot does besides, given its heading.
    void (*launch)(GameObj& shot, float heading) = nullptr;
};
void fireFan(Enemy& enemy, int kind, Vec3 from, float heading, const Fan& fan);

/// Notes the direction about which a gun swings, in startAngle and startEulerZ.
void setRestingDirection(Enemy& enemy, Vec3 direction);
/// The heading, held within some degrees of the resting direction.
float withinSwing(const Enemy& enemy, float heading, float degrees);

/// `normal` on Normal, and `change` more on Gamer; rounded.
int byDifficulty(int normal, int change);

}  // namespace game
