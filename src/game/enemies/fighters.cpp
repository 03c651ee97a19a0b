/*
 * Flies planes, hunters and cruisers that fire single shots at their target. Each script sets its
 * course, moves, rolls for a shot with isAIShoot and ends with the off-screen test. They differ
 * mainly in how they steer: planes gently and with a pause, hunters hard and often, cruisers not
 * at all.
 */
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/flow/tuning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

void fireMissileOrBullet(Enemy& plane) {
    // Four shots in five are bullets. The missile may fail to appear, so its settings are applied
    // only when there is one.
    if (Common::Rnd(100, plane) >= 20) {
        fireAimed(plane, Weapon::weaponBullet);
    } else if (GameObj* missile = fireAimed(plane, Weapon::blackBirdHoming)) {
        missile->removeRangeX = 0;
        missile->hitOwnWalls = true;
    }
}

Tick flyPlane(Enemy& plane) {
    if (plane.stateFrame == 1) rollShootFrame(plane);
    // Steers at ticks 11, 21 and so on up to 101, flies straight on through the middle stretch,
    // and resumes at 171.
    const bool isSteering = plane.stateFrame > 10 && !isBetween(plane.stateFrame, 110, 170);
    if (plane.targetObj && isSteering && plane.stateFrame % 10 == 1) steerToward(plane, plane.targetObj->pos, 0.06f);
    flyAheadInPlayPlane(plane);
    if (plane.isAIShoot(70, 180, GameUI::aiShootPercent * 0.5f)) fireMissileOrBullet(plane);
    return removeOffScreen(plane, {.fromTick = 181, .x = 20, .y = 20});
}

Tick flyHunter(Enemy& hunter) {
    const bool isBlack = hunter.state == Enemy::ENEMYHUNTERBLACK;
    if (hunter.stateFrame % 180 == 1 && hunter.isOwnedLocally()) hunter.sendAction();
    if (hunter.stateFrame == 1) {
        rollShootFrame(hunter);
        // Replaces the random value just rolled, so these hunters have a fixed start to their
        // firing window: with aiShootFrame at 50 it is 22. The black ones keep the roll.
        if (!isBlack) hunter.shootFrame = roundToInt(GameUI::aiShootFrame * 0.4f) + 2;
    }
    if (hunter.targetObj && hunter.stateFrame % 5 == 1) steerToward(hunter, hunter.targetObj->pos, 0.25f);
    flyAheadInPlayPlane(hunter);
    if (hunter.isAIShoot(120, 170, GameUI::aiShootPercent + 50)) {
        fireAimed(hunter, isBlack ? Weapon::weaponBullet : Weapon::insectBullet);
    }
    return removeOffScreen(hunter, {.fromTick = 181, .x = 20, .y = 20});
}

Tick flyCruiser(Enemy& cruiser) {
    cruiser.vel = flatVelocity(cruiser, cruiser.walkSpeed);
    moveWithScroll(cruiser);
    // The roll comes before the distance test, so a target out of range still uses up the chance.
    if (cruiser.isAIShoot(70, 240, GameUI::aiShootPercent * 0.6f) && isTargetWithin(cruiser, 30)) {
        fireAimed(cruiser, Weapon::weaponLaserGreen);
    }
    return removeOffScreen(cruiser, {.fromTick = 181, .x = 40});
}

// Fewer than the rows: enemyplane4 and enemymineship2 borrow the kinds of enemyplane3 and
// enemycruiser1, and with them their scripts.
constexpr int kinds[] = {Enemy::ENEMYCRUISER1, Enemy::ENEMYHUNTER1, Enemy::ENEMYHUNTERBLACK, Enemy::ENEMYPLANE3};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyhunter1", .kind = Enemy::ENEMYHUNTER1, .traits = trait::cruises, .speed = 0.4f, .rewardRatio = 2},
    {.name = "enemyhunterblack", .kind = Enemy::ENEMYHUNTERBLACK, .traits = trait::cruises, .speed = 0.5f,
     .rewardRatio = 2},
    {.name = "enemyplane3", .kind = Enemy::ENEMYPLANE3, .traits = trait::cruises, .speed = 0.5f},
    {.name = "enemyplane4", .kind = Enemy::ENEMYPLANE3, .traits = trait::cruises, .speed = 0.6f},
    {.name = "enemycruiser1", .kind = Enemy::ENEMYCRUISER1, .hp = small(14, 19), .traits = trait::cruises,
     .speed = 0.14f},
    {.name = "enemymineship2", .kind = Enemy::ENEMYCRUISER1, .hp = small(12, 24), .traits = trait::cruises,
     .speed = 0.16f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYPLANE3, flyPlane, 810},
    {Enemy::ENEMYHUNTER1, flyHunter, 820},
    {Enemy::ENEMYHUNTERBLACK, flyHunter, 820},
    {Enemy::ENEMYCRUISER1, flyCruiser, 880},
};

}  // namespace

Family fighterFamily() {
    return {"fighters", kinds, rows, scripts};
}

}  // namespace game
