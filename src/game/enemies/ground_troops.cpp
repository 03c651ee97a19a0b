/*
 * Moves troopers and tanks over the ground and lets them fire, while towers, buildings and cars
 * have rows but no scripts. Both scripts work in the same order: set vel according to whether the
 * ground is there, add it to pos, aim with faceTarget, and end in moveAndFire, which places the
 * object at the new pos.
 */
#include "game/enemies/family.h"
#include "game/flow/tuning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// They always lean on the ground: being pushed back out of it is how they know that it is there.
const Vec3 weight = axis::down * 0.02f;

void faceTarget(Enemy& troop, std::string_view gun, float share) {
    // Aiming happens on 11 ticks of each 20, and the last pose holds in between or without a
    // target.
    if (!troop.targetObj || troop.stateFrame % 20 > 10) return;
    Object& body = troop.object();
    const Vec3 toTarget = troop.targetObj->pos - troop.pos;
    Vec3 scale = body.localScale();
    scale.x = toTarget.x > 0 ? std::abs(scale.x) : -std::abs(scale.x);
    body.setLocalScale(scale);
    // forward() has length 1 but toTarget has its full length, so distance counts: with a share of
    // 0.3 and a target 10 away, 0.7 of forward meets 3 units toward the target.
    body.child(gun).lookAt(troop.pos + lerp(body.forward(), toTarget, share));
}

Tick moveAndFire(Enemy& troop, int weapon, float interval) {
    troop.place();
    // This drag matters in the air, as a grounded troop gets a fresh vel each tick. With weight
    // added every tick, a fall levels off near 0.29.
    troop.vel *= 0.93f;
    if (troop.isAIShoot(100, interval, GameUI::aiShootPercent)) fireAimed(troop, weapon);
    return removeOffScreen(troop, {.fromTick = 181, .x = 5, .y = 5});
}

Tick marchTrooper(Enemy& trooper) {
    if (trooper.stateFrame == 1) rollShootFrame(trooper);
    if (trooper.isGroundedFast()) {
        trooper.vel = trooper.object().forward() * trooper.walkSpeed + weight;
        trooper.doAnim("enemytrooperwalk");
    } else {
        trooper.setAnimSpeed("enemytrooperwalk", 0);
        trooper.vel += weight;
    }
    trooper.pos += trooper.vel;
    faceTarget(trooper, "body", 0.3f);
    return moveAndFire(trooper, Weapon::weaponBullet, 200);
}

Tick driveTank(Enemy& tank) {
    if (tank.stateFrame == 1) rollShootFrame(tank);
    if (tank.isGroundedFast()) {
        const Vec3 drive = tank.object().forward() * tank.walkSpeed;
        // The tank backs away for the first 150 ticks of each 300 and drives forward for the rest.
        tank.vel = tank.stateFrame % 300 < 150 ? weight - drive : drive;
    } else {
        tank.vel += weight;
    }
    tank.pos += tank.vel;
    for (const char* wheel : {"tankwheel0", "tankwheel1"}) {
        // The angle comes from pos.x, so the wheels stop and reverse with the tank; 6 units make
        // one full turn.
        tank.object().child(wheel).setLocalEulerAngles({tank.pos.x * 60, 180, 0});
    }
    faceTarget(tank, "turret", 0.2f);
    return moveAndFire(tank, Weapon::crushinatorHoming, 250);
}

void prepareBuilding(Enemy& building) {
    building.teamID = team::harmless;
}

// The rows for buildings and cars name no kind, so checkRows asks no script of them.
constexpr int kinds[] = {Enemy::ENEMYTROOPER, Enemy::ENEMYTANK1, Enemy::ENEMYTOWER1};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemytrooper", .kind = Enemy::ENEMYTROOPER, .traits = trait::cruises | trait::loose, .speed = 0.2f},
    {.name = "enemytrooper2", .kind = Enemy::ENEMYTROOPER, .traits = trait::cruises | trait::loose, .speed = 0.2f},
    {.name = "enemytank1", .kind = Enemy::ENEMYTANK1, .hp = small(5, 3),
     .traits = trait::hpOnly | trait::cruises | trait::loose, .speed = 0.1f},
    {.name = "enemytower1", .kind = Enemy::ENEMYTOWER1, .hp = small(35, 15), .traits = trait::unscripted},
    {.name = "buildingp*", .hp = small(8, 8),
     .traits = trait::hpOnly | trait::harmless | trait::loose | trait::untargetable, .rewardRatio = 0.3f,
     .also = prepareBuilding},
    {.name = "stage3car*", .traits = trait::harmless | trait::untargetable},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYTROOPER, marchTrooper, 1090},
    {Enemy::ENEMYTANK1, driveTank, 1100},
};

}  // namespace

Family groundTroopFamily() {
    return {"ground troops", kinds, rows, scripts};
}

}  // namespace game
