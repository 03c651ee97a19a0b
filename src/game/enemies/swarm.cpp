/*
 * Steers a mid-boss between random way points near the camera, and picks its attack by the side
 * its target is on. roam serves both sizes: it moves, turns and attacks, then allows for the
 * scroll. The attack reads the size from the state.
 */
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

void pickWayPoint(Enemy& swarm) {
    swarm.targetPos = {targetCamPos.x - 40 + Common::Rnd(80.0f, swarm), targetCamPos.y - 25 + Common::Rnd(50.0f, swarm),
                       targetCamPos.z + 4};
    // The roll is made only right of the middle, where a quarter of the picks go to the left edge.
    if (swarm.pos.x > targetCamPos.x && Common::Rnd(100, swarm) < 25) swarm.targetPos.x = targetCamPos.x - 40;
}

void puffSmoke(Enemy& swarm, float tail) {
    const Vec3 forward = swarm.object().forward();
    GameObj* smoke = MapManager::spawnWeapon(&swarm, swarm.pos - forward * tail, Weapon::swarmSmoke);
    // Rolled before the null check, so the number of random draws is the same whether or not smoke
    // appears.
    const Vec3 scatter{Common::Rnd(2.0f, swarm) - 1, Common::Rnd(2.0f, swarm) - 1, 0};
    if (!smoke) return;
    smoke->object().moveBy(scatter);
    smoke->object().lookAt(smoke->object().position() - forward);
}

/// Balls for a target in front of it, and smoke for one behind.
void attack(Enemy& swarm) {
    const bool isBig = swarm.state == Enemy::ENEMYSWARMBIG;
    const float targetX = swarm.targetObj->pos.x;
    // The first burst is 12 balls, on ticks 121 to 176; the first smoke below is 10 puffs, on
    // ticks 113 to 149. targetObj must be set, as roam checks.
    if (targetX > swarm.pos.x && swarm.stateFrame % 180 > 120 && swarm.stateFrame % 5 == 1) {
        MapManager::spawnWeapon(&swarm, swarm.pos + swarm.object().forward() * (isBig ? 7.0f : 4.0f),
                                Weapon::swarmBall);
    }
    if (targetX < swarm.pos.x && swarm.stateFrame % 150 > 110 && swarm.stateFrame % 4 == 1) {
        puffSmoke(swarm, isBig ? 5 : 4);
    }
}

Tick roam(Enemy& swarm) {
    if (swarm.stateFrame % 70 == 1) pickWayPoint(swarm);
    pushTowardWayPoint(swarm, 0.013f, 3);
    bank(swarm);
    // Set after bank, so this is the yaw that stands: a vel.x of 0.5 gives 55, and -0.5 gives 95.
    swarm.euler.y = 75 - 40 * swarm.vel.x;
    // Entering the same state again starts the tick count over, and with it the way points and
    // both firing rhythms.
    if (swarm.stateFrame >= 780) switchTogether(swarm, swarm.state);
    if (swarm.targetObj) attack(swarm);
    swarm.object().setEulerAngles(swarm.euler);
    outrunScroll(swarm, 0.96f);
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::ENEMYSWARMBIG, Enemy::ENEMYSWARMSMALL};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyswarmbig", .kind = Enemy::ENEMYSWARMBIG, .hp = small(40, 60), .speed = 0.2f, .midBoss = "THE SWARM"},
    {.name = "enemyswarmsmall", .kind = Enemy::ENEMYSWARMSMALL, .hp = small(20, 50), .speed = 0.2f,
     .midBoss = "THE SWARM"},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYSWARMBIG, roam, 430},
    {Enemy::ENEMYSWARMSMALL, roam, 430},
};

}  // namespace

Family swarmFamily() {
    return {"swarm", kinds, rows, scripts};
}

}  // namespace game
