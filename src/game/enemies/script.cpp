/*
 * Holds the steps that the enemy scripts share: leaving play, switching state, moving with the
 * scroll, aiming and firing. They work on the enemy's own fields, so a script sets targetPos,
 * walkSpeed or shootFrame first and then calls the helper that reads it. Movement toward a goal is
 * built up from stepToward, and aimed shots and fans both go through fire.
 */
#include "game/enemies/script.h"

#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game {

Tick removeOffScreen(Enemy& enemy, const Margins& margins) {
    // An axis without a margin counts as inside, so with neither set nothing is ever removed.
    const bool isOutside = (margins.x && MapManager::isOutsideX(enemy.pos, *margins.x)) ||
                           (margins.y && MapManager::isOutsideY(enemy.pos, *margins.y));
    if (enemy.stateFrame < margins.fromTick || !isOutside) return Tick::goOn;
    // After this the script should leave the enemy alone and pass Tick::end on.
    MapManager::removeObject(&enemy);
    return Tick::end;
}

Tick removeBehind(Enemy& enemy, float distance) {
    if (enemy.pos.x >= MapManager::targetCamPos.x - distance) return Tick::goOn;
    MapManager::removeObject(&enemy);
    return Tick::end;
}

float rollWhole(Enemy& enemy, int range) {
    return static_cast<float>(Common::Rnd(range, enemy));
}

void switchTogether(Enemy& enemy, int state) {
    enemy.setState(state);
    if (Common::isMasterClient()) enemy.sendAction();
}

void finishDying(Enemy& enemy) {
    protect(enemy, 10);
    enemy.setState(Enemy::S_DIE);
}

void moveWithScroll(Enemy& enemy) {
    enemy.placeAt(enemy.pos + enemy.vel + MapManager::scrollVel);
}

float stepToward(float from, float goal, float step) {
    // The dead zone of one step on either side stops the enemy from jittering about its goal. From
    // 0 toward 1 by 0.3 it goes to 0.9 and stays there.
    return from < goal - step ? step : from > goal + step ? -step : 0;
}

Vec3 stepToTargetPos(const Enemy& enemy) {
    // The z velocity passes through untouched, as targetPos steers only x and y.
    return {stepToward(enemy.pos.x, enemy.targetPos.x, enemy.walkSpeed),
            stepToward(enemy.pos.y, enemy.targetPos.y, enemy.walkSpeed), enemy.vel.z};
}

void glideToTargetPos(Enemy& enemy) {
    enemy.vel = stepToTargetPos(enemy);
    moveWithScroll(enemy);
    // The enemy has just been moved by the scroll as well. Were the point left behind, the gap
    // between them would change by the scroll every tick.
    enemy.targetPos += MapManager::scrollVel;
}

void moveForward(Object& object, float distance) {
    object.moveBy(object.forward() * distance);
}

void walkOntoPlayPlane(GameObj& actor) {
    Object& body = actor.object();
    body.lookAt(MyCamera::position());
    // Reads the forward that lookAt has just set, so the steps run along the line of sight.
    actor.placeAt(MapManager::stepOntoPlayPlane(body.position(), body.forward() * 0.5f, 1000));
}

bool isTargetWithin(const Enemy& enemy, float distance) {
    // False without a target, so callers need no check of their own.
    return enemy.targetObj && Common::getDist3(enemy.targetObj->pos, enemy.pos) < distance;
}

float headingToTarget(const Enemy& enemy, Vec3 from) {
    return headingOf(enemy.targetObj->pos - from);
}

void easeToward(Object& object, Vec3 direction, float share, Vec3 upHint) {
    // Takes a share of what is left, so when called every tick it turns fast at first and ever
    // more slowly near the end.
    object.lookAt(object.position() + lerp(object.forward(), direction, share), upHint);
}

void rollShootFrame(Enemy& enemy) {
    enemy.shootFrame = roundToInt(GameUI::aiShootFrame + Common::Rnd(GameUI::aiShootFrameRange, enemy));
}

void rollEarlyShootFrame(Enemy& enemy) {
    enemy.shootFrame = roundToInt(0.5f * GameUI::aiShootFrame + Common::Rnd(0.5f * GameUI::aiShootFrameRange, enemy));
}

// The gap is counted from the state tick, not from the opening of the window. With a cycle of 200,
// shootFrame 55, length 30 and gap 10, shots come at 60, 70 and 80, and again at 260.
bool isBursting(const Enemy& enemy, int cycle, int length, int gap) {
    return enemy.targetObj && enemy.stateFrame % gap == 0 &&
           isBetween(enemy.stateFrame % cycle, enemy.shootFrame, enemy.shootFrame + length);
}

void flickerBeam(const Enemy& enemy, Object& beam, Object& ball, float size) {
    ball.setEulerAngles({0, 0, 20 * enemy.stateFrame});
    const int flicker = enemy.stateFrame % 20;
    // The two signs change a quarter of the 20 ticks apart, so the sprite passes through all four
    // of its mirrorings.
    beam.child("sprite").setLocalScale(Vec3(isBetween(flicker, 5, 14) ? -3 : 3, flicker < 10 ? 2 : -2, 2) * size);
}

GameObj* fire(Enemy& enemy, int kind, Vec3 from, float heading) {
    GameObj* shot = MapManager::spawnWeapon(&enemy, from, kind);
    if (shot) shot->object().setEulerAngles(anglesOf(heading));
    return shot;
}

GameObj* fireAimed(Enemy& enemy, int kind) {
    // Steps of 22.5 degrees: a heading of 0.5 radians is fired at about 0.39. The enemy must have
    // a target. The snapped angle stays in shootAngle.
    enemy.shootAngle = snapTo(headingToTarget(enemy), pi / 8);
    return fire(enemy, kind, enemy.pos, enemy.shootAngle);
}

void fireFan(Enemy& enemy, int kind, Vec3 from, float heading, const Fan& fan) {
    for (const float spread : fan.spreads) {
        const float shotHeading = heading + spread;
        const Vec3 start = fan.reach == 0 ? from : from + directionOf(shotHeading) * fan.reach;
        GameObj* shot = fire(enemy, kind, start, shotHeading);
        // A shot that could not be made is passed over, and the rest of the fan still goes out.
        if (shot && fan.launch) fan.launch(*shot, shotHeading);
    }
}

void setRestingDirection(Enemy& enemy, Vec3 direction) {
    enemy.startAngle = headingOf(direction);
    // The same direction in degrees, which is the form that withinSwing reads.
    enemy.startEulerZ = toDegrees(enemy.startAngle);
}

// Takes and gives radians but compares in degrees. With a rest of 90 and 30 degrees allowed, an
// aim of 130 is 40 off and comes back as 120; one of 100 is kept.
float withinSwing(const Enemy& enemy, float heading, float degrees) {
    float aim = toDegrees(heading);
    const float swing = Common::eulerDiff(enemy.startEulerZ, aim);
    if (swing < -degrees) aim = enemy.startEulerZ - degrees;
    if (swing > degrees) aim = enemy.startEulerZ + degrees;
    return toRadians(aim);
}

int byDifficulty(int normal, int change) {
    // Rounds only the change: 10 with a change of 5 at difficulty 0.25 adds 1.25, rounded to 1,
    // and gives 11.
    return normal + roundToInt(static_cast<float>(change) * GameUI::difficulty);
}

}  // namespace game
