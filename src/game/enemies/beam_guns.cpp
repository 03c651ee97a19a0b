/*
 * Works guns whose beam follows a fixed cycle: dark, then a glowing ball, then a ray that widens
 * until the cycle starts over. The kinds share workBeam and differ in their Beam timings. The
 * robot also wanders and fires fans of balls between its beams. A gun without its beam, ball or
 * sprite ends its tick early, which for the robot skips the fans and the check for leaving the
 * screen.
 */
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// The ticks of its cycle at which a beam's ball begins to glow and its ray comes out, and how the ray looks.
struct Beam {
    // The three ticks must rise in the order glowsAt, firesAt, cycle, since they are compared with
    // the remainder of stateFrame by cycle.
    int cycle;
    int glowsAt;
    int firesAt;
    // The width before the first growth step; the ray stops widening at 0.6.
    float firstWidth;
    float pictureSize;
    float growth = 0.02f;
};

// Starts at full width, since 0.6 is already the cap.
constexpr Beam minerBeam{.cycle = 290, .glowsAt = 161, .firesAt = 201, .firstWidth = 0.6f, .pictureSize = 2};
// Needs 20 ticks from 0.2 to the cap of 0.6, at 0.02 a tick.
constexpr Beam turretBeam{.cycle = 350, .glowsAt = 101, .firesAt = 161, .firstWidth = 0.2f, .pictureSize = 1};
// Grows faster: 0.27 on its first tick and capped on the sixth.
constexpr Beam skyBreakerBeam{
    .cycle = 450, .glowsAt = 301, .firesAt = 361, .firstWidth = 0.2f, .pictureSize = 1, .growth = 0.07f};

/// Ends the tick of a gun that has lost a part of its beam.
Tick workBeam(Enemy& gun, const Beam& beam) {
    Object* ray = gun.object().find("beam");
    Object* ball = gun.object().find("ball");
    if (!ray || !ball || !ray->find("sprite")) return Tick::end;

    const int phase = gun.stateFrame % beam.cycle;
    // Also puts out the ray of the cycle before, which nothing else here turns off.
    if (phase == 1) {
        ray->setActive(false);
        ball->setActive(false);
    }
    if (phase == beam.glowsAt) {
        Common::PlayForcedSound(gun.name() + "laser");
        ball->setActive(true);
        ray->setLocalScale({0.6f, 0.2f, 1});
    }
    // Holds for the rest of the cycle, so the width is set anew on each of these ticks.
    if (phase >= beam.firesAt) {
        const float width = beam.firstWidth + beam.growth * static_cast<float>(phase - beam.firesAt + 1);
        ray->setActive(true);
        ray->setLocalScale({0.6f, std::min(width, 0.6f), 1});
    }
    flickerBeam(gun, *ray, *ball, beam.pictureSize);
    return Tick::goOn;
}

Tick workVerticalTurret(Enemy& turret) {
    return workBeam(turret, turretBeam);
}

Tick workSkyBreakerTurret(Enemy& turret) {
    return workBeam(turret, skyBreakerBeam);
}

void chooseWayPoint(Enemy& robot) {
    wander(robot, 27, 23);
    robot.walkSpeed = 0.1f;
    // Way points fall on ticks 1, 51, 101 and 151 of each 200. The first three take the target's
    // height; the last keeps the one wander chose.
    if (robot.targetObj && robot.stateFrame % 200 < 150) robot.targetPos.y = robot.targetObj->pos.y;

    // Without a target the robot faces right.
    const bool isTargetLeft = robot.targetObj && robot.targetObj->pos.x < robot.pos.x;
    robot.object().lookAt(robot.pos + Vec3(isTargetLeft ? -1 : 1, 0, -0.5f));
}

// Seven balls, 0.3 radians apart, from 0.9 on one side of the facing to 0.9 on the other.
void fireFan(Enemy& robot) {
    const Vec3 forward = robot.object().forward();
    for (int i = -3; i <= 3; ++i) {
        fire(robot, Weapon::invidiousBall, robot.pos + forward, headingOf(forward) + 0.3f * static_cast<float>(i));
    }
}

Tick flyBeamRobot(Enemy& robot) {
    if (robot.stateFrame % 50 == 1) chooseWayPoint(robot);
    glideToTargetPos(robot);
    if (workBeam(robot, minerBeam) == Tick::end) return Tick::end;
    // The fans repeat every 250 ticks and the beam every 290, so the two shift against each other
    // and line up again only after 7250.
    const int phase = robot.stateFrame % 250;
    if (phase == 130 || phase == 170) fireFan(robot);
    return removeOffScreen(robot, {.fromTick = 181, .x = 5, .y = 5});
}

constexpr int kinds[] = {Enemy::ENEMYSKYBREAKERBEAM, Enemy::TURRETVERTICAL, Enemy::ENEMYMINEROBOT2};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyminerrobot2", .kind = Enemy::ENEMYMINEROBOT2, .hp = small(30, 90)},
    {.name = "enemyminerrobot3", .kind = Enemy::ENEMYMINEROBOT2, .hp = small(30, 90)},
    {.name = "enemyturretvertical", .kind = Enemy::TURRETVERTICAL, .hp = small(18, 40)},
    {.name = "enemyskybreakerturret", .kind = Enemy::ENEMYSKYBREAKERBEAM, .hp = small(5, 3)},
    {.name = "enemysuperturret", .kind = Enemy::ENEMYSKYBREAKERBEAM, .hp = small(6, 13)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::TURRETVERTICAL, workVerticalTurret, 310},
    {Enemy::ENEMYSKYBREAKERBEAM, workSkyBreakerTurret, 860},
    {Enemy::ENEMYMINEROBOT2, flyBeamRobot, 250},
};

}  // namespace

Family beamGunFamily() {
    return {"beam guns", kinds, rows, scripts};
}

}  // namespace game
