/*
 * Flies a robot, a ship and the spawner that releases robots. The spawner hands a robot its launch
 * through vel, which the robot's script reads on its first tick. The ship steers by a way point
 * that it picks every 120 ticks and carries along with the scroll. Each script is called once a
 * tick and takes its timing from stateFrame.
 */
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

Tick flyRobot(Enemy& robot) {
    if (robot.stateFrame == 1) {
        // A velocity already set means that releaseRobot() launched it, and it is kept. Either
        // start lasts only until a tick such as 1, 21 or 41 finds a target and weaveTowardTarget()
        // sets a new course.
        const bool wasLaunched = robot.vel.x != 0 || robot.vel.y != 0;
        if (!wasLaunched) robot.vel = robot.object().forward() * robot.walkSpeed;
        rollShootFrame(robot);
    }
    if (robot.stateFrame % 20 == 1 && robot.targetObj) weaveTowardTarget(robot);
    robot.pos.z = targetCamPos.z;
    moveWithScroll(robot);
    if (robot.isAIShoot(80, 180, GameUI::aiShootPercent)) fireAimed(robot, Weapon::weaponBullet);
    return removeOffScreen(robot, {.fromTick = 181, .x = 5, .y = 5});
}

/// Above and below its home height by turns.
void pickWayPoint(Enemy& ship) {
    ship.targetPos.z = targetCamPos.z;
    ship.targetPos.x = targetCamPos.x + 5 + rollWhole(ship, 8);
    const float reach = 0.4f * MapManager::camRangeY;
    // Changes the home height itself, so a ship that the camera has left behind vertically moves
    // its home along for good.
    ship.spawnPos.y = clamp(ship.spawnPos.y, targetCamPos.y - reach, targetCamPos.y + reach);
    // Ticks 1 and 241 choose a point above home, tick 121 one below, 2 units off plus the random
    // share.
    const float side = ship.stateFrame % 240 == 1 ? 1 : -1;
    ship.targetPos.y = ship.spawnPos.y + side * 2 + side * Common::Rnd(2.0f, ship);
}

void fireLaserPair(Enemy& ship) {
    Common::PlaySound("lasershot");
    for (const float side : {1.0f, -1.0f}) {
        // The muzzles lie 5 units against the forward axis, and the shots are yawed by 180 degrees
        // to match.
        const Vec3 muzzle = ship.pos + axis::up * (2 * side) - ship.object().forward() * 5.0f;
        GameObj* laser = MapManager::spawnWeapon(&ship, muzzle, Weapon::weaponLaserPink);
        if (laser) laser->object().setEulerAngles({-5 * side, ship.euler.y + 180, 0});
    }
}

Tick flyShip(Enemy& ship) {
    if (ship.stateFrame % 120 == 1) pickWayPoint(ship);
    // Keeps the way point at the same place on the screen while the stage scrolls.
    ship.targetPos += MapManager::scrollVel;
    // With the damping of 0.98 below, this push lets the speed on an axis approach 0.5 a tick and
    // no more, which is a roll of 25 degrees.
    pushTowardWayPoint(ship, 0.01f, 0);
    ship.euler.z = 50 * ship.vel.y;
    ship.object().setEulerAngles(ship.euler);
    moveWithScroll(ship);
    ship.vel *= 0.98f;

    // Fires in bursts, on ticks such as 36, 41 and 46 of the first cycle; the difficulty sets the
    // cycle's length.
    if (isBetween(ship.stateFrame % byDifficulty(200, -60), 31, 49) && ship.stateFrame % 5 == 1) fireLaserPair(ship);
    if (ship.stateFrame >= 400 && ship.isOwnedLocally()) {
        // Enters the same state again, only where the ship is owned, and sends the action after
        // the state is set.
        ship.setState(ship.state);
        ship.sendAction();
    }
    return Tick::goOn;
}

void releaseRobot(Enemy& spawner) {
    GameObj* robot = spawner.doSpawn(0);
    if (!robot) return;
    const Vec3 up = spawner.object().up();
    robot->placeAt(spawner.pos + up * 2.0f);
    robot->object().setEulerAngles({0, -90, 0});
    // Must not be zero in x and y, or flyRobot() would replace it with a flight along the forward
    // axis.
    robot->vel = up * 0.15f;
}

Tick workSpawner(Enemy& spawner) {
    if (spawner.stateFrame < 100) protect(spawner, 2);
    if (spawner.stateFrame == 70) spawner.doAnim(spawner.name() + "anim");
    // The first release falls on tick 121, then one every 15 ticks until spawnID reaches 4.
    if (spawner.stateFrame > 110 && spawner.stateFrame % 15 == 1 && spawner.spawnID < 4) releaseRobot(spawner);
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::ENEMYSPAWNER1, Enemy::ENEMYMINERROBOT1, Enemy::ENEMYMINERSHIP1};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyminerrobot1", .kind = Enemy::ENEMYMINERROBOT1, .traits = trait::loose, .speed = 0.15f},
    {.name = "enemymineship1", .kind = Enemy::ENEMYMINERSHIP1, .hp = small(20, 50), .speed = 0.2f},
    {.name = "enemyspawner1", .kind = Enemy::ENEMYSPAWNER1, .hp = small(12), .rewardRatio = 0.5f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYMINERROBOT1, flyRobot, 1160},
    {Enemy::ENEMYMINERSHIP1, flyShip, 1180},
    {Enemy::ENEMYSPAWNER1, workSpawner, 1170},
};

}  // namespace

Family minerFamily() {
    return {"miners", kinds, rows, scripts};
}

}  // namespace game
