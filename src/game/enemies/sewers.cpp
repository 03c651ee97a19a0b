/*
 * Runs three sewer enemies by one script each: a robot that walks in right-angled legs, debris
 * that waits and is then swept left, and a sai that outpaces the scroll. Robot and debris move
 * through their rigid bodies, the sai by direct placement.
 */
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/right_angles.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

Tick prowl(Enemy& robot) {
    if (robot.stateFrame == 1) {
        // Tick 1 opens a leg, tick 5 aims at where the target is at that moment, and the turn runs
        // to tick 9.
        rightAngles::startLeg(robot, 2);
        robot.walkSpeed = 0.3f;
    }
    // Cleared on each tick, so that a knock does not carry on and the step below sets the pace.
    robot.rigidbody->velocity = Vec3(0);
    if (robot.stateFrame == 5 && robot.targetObj) {
        robot.targetPos = robot.targetObj->pos;
        rightAngles::aimAtTargetPos(robot);
    }
    if (isBetween(robot.stateFrame, 1, 9)) rightAngles::turn(robot, 0.4f);
    robot.vel = robot.object().forward() * robot.walkSpeed;
    robot.rigidbody->movePosition(robot.pos + robot.vel);
    rightAngles::endLegIfDue(robot, 11);
    if (robot.isAIShoot(70, 250, 0.5f * GameUI::aiShootPercent)) fireAimed(robot, Weapon::weaponBullet);

    // Every leg restarts the state tick, so its age is counted apart.
    return ++robot.phaseFrame > 180 ? removeOffScreen(robot, {.x = 20, .y = 20}) : Tick::goOn;
}

/// The current carries it left, and rolls it toward the middle of the channel.
void sweepAlong(const Enemy& debris, Rigidbody& body) {
    const float lift = signOf(stepToward(debris.pos.y, targetCamPos.y, 5));
    // The velocity is added to, not set, so the push builds up from tick to tick.
    body.velocity += Vec3(-0.1f, 0.1f * lift, 0);
    body.addTorque({0, 0, 400 * lift});
}

Tick floatDebris(Enemy& debris) {
    Rigidbody& body = *debris.rigidbody;
    const int now = Common::FrameCount();
    if (debris.stateFrame == 1) {
        body.isKinematic = body.freezeRotation = false;
        // The wait is kept on the global frame count: at least 100 frames, and up to about 400
        // more by chance.
        debris.endFrame = now + 100 + Common::Rnd(400, debris);
    }
    protect(debris, 10);
    if (now < debris.endFrame) {
        body.velocity = Vec3(0);
    } else {
        sweepAlong(debris, body);
    }
    if (debris.pos.x < targetCamPos.x - MapManager::camRangeX) destroy(&debris.object());
    return Tick::goOn;
}

Tick outrunScroll(Enemy& sai) {
    // With a scroll of 0.1 to the right it makes 0.19 in the left half of the screen and 0.16 past
    // the middle.
    sai.vel = MapManager::scrollVel + axis::right * (sai.pos.x < targetCamPos.x ? 0.09f : 0.06f);
    sai.placeAt(sai.pos + sai.vel);
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::STAGE13DEBRIS, Enemy::ENEMYSEWERBOT, Enemy::ENEMYSAI};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "stage13debris*", .kind = Enemy::STAGE13DEBRIS},
    {.name = "enemysewerbot", .kind = Enemy::ENEMYSEWERBOT},
    {.name = "enemysai", .kind = Enemy::ENEMYSAI, .hp = large(70, 150)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYSEWERBOT, prowl, 190},
    {Enemy::STAGE13DEBRIS, floatDebris, 200},
    {Enemy::ENEMYSAI, outrunScroll, 180},
};

}  // namespace

Family sewerFamily() {
    return {"sewers", kinds, rows, scripts};
}

}  // namespace game
