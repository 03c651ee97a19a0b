/*
 * Supplies steps of flight that the scripts of several families combine. Some only set a heading,
 * a velocity or a way point, and others also move the enemy or turn its body, so a caller has to
 * add what is left out. They share the enemy's own fields: angle is the heading, vel the step per
 * tick and targetPos the way point.
 */
#include "game/enemies/moves.h"

#include "game/core/random.h"
#include "game/stage/play_field.h"

namespace game {

using MapManager::targetCamPos;

void flyAhead(Enemy& enemy) {
    enemy.vel = enemy.object().forward() * enemy.walkSpeed;
    moveWithScroll(enemy);
}

void flyAheadInPlayPlane(Enemy& enemy) {
    enemy.pos.z = targetCamPos.z;
    flyAhead(enemy);
}

// Depth keeps a tenth of its share: a forward axis of (0.6, 0, 0.8) at speed 1 gives (0.6, 0,
// 0.08).
Vec3 flatVelocity(const Enemy& enemy, float speed) {
    return enemy.object().forward() * speed * Vec3(1, 1, 0.1f);
}

// The heading is measured from straight up toward the right: 0 climbs, and a quarter turn flies
// right. The depth part of vel is left alone.
void setCourse(Enemy& enemy) {
    enemy.vel.x = std::sin(enemy.angle) * enemy.walkSpeed;
    enemy.vel.y = std::cos(enemy.angle) * enemy.walkSpeed;
}

void turnToward(Enemy& enemy, Vec3 point, float rate) {
    enemy.targetAngle = headingOf(point - enemy.pos);
    enemy.angle = Common::turnTo(enemy.angle, enemy.targetAngle, rate);
}

void steerToward(Enemy& enemy, Vec3 point, float rate) {
    turnToward(enemy, point, rate);
    enemy.object().lookAt(enemy.pos + directionOf(enemy.angle), enemy.object().up());
}

void weaveTowardTarget(Enemy& enemy) {
    // Errs by up to 1 radian, about 57 degrees, to one side for 90 ticks and to the other for the
    // next 90.
    const float error = Common::Rnd(1.0f);
    enemy.angle = headingToTarget(enemy) + (enemy.stateFrame % 180 < 90 ? error : -error);
    setCourse(enemy);
    // Near the left edge an extra push to the right works against leaving the screen.
    if (enemy.pos.x < targetCamPos.x - MapManager::camRangeX + 10) enemy.vel.x += 0.1f;

    const Vec3 facing = enemy.targetObj->pos.x < enemy.pos.x ? axis::left : axis::right;
    enemy.object().lookAt(enemy.pos + facing + enemy.vel + Vec3(0, -0.3f, -0.5f));
}

void turnByCourse(Enemy& enemy, int legTicks) {
    const size_t leg = enemy.stateFrame / legTicks;
    // With legs of 60 ticks, valList[0] is added on tick 1 and valList[1] on tick 61. Once the
    // list is used up the heading stays. A leg needs at least 2 ticks, as no remainder by 1 is 1.
    if (enemy.stateFrame % legTicks == 1 && leg < enemy.valList.size()) enemy.angle += toRadians(enemy.valList[leg]);
}

void corkscrew(Enemy& enemy, float share) {
    Object& body = enemy.object();
    easeToward(body, directionOf(enemy.angle), share);
    // Read after the easing, so that pitch and yaw carry the new direction and only the roll is
    // replaced.
    enemy.euler = body.eulerAngles();
    enemy.euler.z = 3 * stateTime(enemy);
    body.setEulerAngles(enemy.euler);
    enemy.vel = body.forward() * enemy.walkSpeed;
}

void wander(Enemy& enemy, float reachX, float reachY) {
    Vec3& point = enemy.targetPos;
    point.x += rollWhole(enemy, 40) - 20;
    point.y += rollWhole(enemy, 30) - 15;
    point.z = targetCamPos.z;
    if (std::abs(point.x - targetCamPos.x) > reachX) point.x = targetCamPos.x - 20 + rollWhole(enemy, 40);
    if (std::abs(point.y - targetCamPos.y) > reachY) point.y = targetCamPos.y - 15 + rollWhole(enemy, 30);
}

void strideToward(Enemy& enemy, Vec3 goal) {
    // The distance is fixed, so a goal nearer than 15 units is overshot.
    enemy.targetPos = enemy.pos + normalized(goal - enemy.pos) * 15.0f;
    enemy.targetPos.y = std::max(enemy.targetPos.y, targetCamPos.y - 10);
}

void pushTowardWayPoint(Enemy& enemy, float push, float slack) {
    const Vec3 way = enemy.targetPos - enemy.pos;
    // The push is the same at any distance and nothing here brakes, so the caller has to damp the
    // speed.
    if (std::abs(way.x) > slack) enemy.vel.x += signOf(way.x) * push;
    if (std::abs(way.y) > slack) enemy.vel.y += signOf(way.y) * push;
}

void bank(Enemy& enemy) {
    enemy.pos.z = enemy.targetPos.z;
    // Level flight gives -40 degrees, a fall of 0.5 gives -60, and a climb of 0.25 or more stops
    // at -30. The body is not turned here.
    enemy.euler.z = std::min(40 * enemy.vel.y - 40, -30.0f);
}

void outrunScroll(Enemy& enemy, float damping) {
    enemy.placeAt(enemy.pos + enemy.vel + MapManager::scrollVel * 2.0f);
    enemy.vel *= damping;
    enemy.targetPos += MapManager::scrollVel;
}

void bendTowardTarget(const Enemy& enemy, Object& joint, float above, float share) {
    const Vec3 target = enemy.targetObj->pos;
    // Taking the joint's own depth leaves the target's depth out of the aim.
    const Vec3 aim = Vec3(target.x, target.y, joint.position().z) + enemy.object().up() * above;
    easeToward(joint, normalized(aim - joint.position()), share, joint.up());
}

}  // namespace game
