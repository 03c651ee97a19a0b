/*
 * Drives fans and cargo round loops of way points, turrets that slide along walls, and crawlers
 * and walkers on foot. The riders share followLoop and do not shoot. The others move first, then
 * try isAIShoot, and end with the off-screen test that takes effect from tick 181; crawler and
 * walker share snipe for those last two steps.
 */
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// Its links are a closed loop of way points, and phaseFrame is the one that it makes for.
void followLoop(Enemy& rider, Vec3 offset) {
    const Object* wayPoint = rider.link(rider.phaseFrame);
    if (!wayPoint) return;
    rider.targetPos = wayPoint->position() + offset;
    // Within one step of the way point the rider is put exactly on it, so it cannot overshoot and
    // circle. The next point is taken up on the following tick; with four links, 3 is followed by
    // 0.
    if (Common::getDist3(rider.targetPos, rider.pos) < rider.walkSpeed) {
        rider.pos = rider.targetPos;
        rider.phaseFrame = (rider.phaseFrame + 1) % static_cast<int>(rider.objLink.size());
    }
    rider.vel = normalized(rider.targetPos - rider.pos) * rider.walkSpeed;
    rider.placeAt(rider.pos + rider.vel);
}

Tick whirlFan(Enemy& fan) {
    protect(fan, 10);
    // Computed from stateFrame and not added up, so the blades stand at the same angle at the same
    // tick of the state.
    fan.object().setEulerAngles({0, 0, -9 * fan.stateFrame});
    followLoop(fan, Vec3(0));
    return Tick::goOn;
}

Tick carryCargo(Enemy& cargo) {
    followLoop(cargo, axis::back * 5.0f);
    return Tick::goOn;
}

void chooseHeight(Enemy& turret) {
    turret.targetPos.y = MapManager::targetCamPos.y - 5 + Common::Rnd(10.0f, turret);
    // Replaces the height chosen around the camera. With a target at 20, the turret goes for
    // somewhere between 17 and 23.
    if (turret.targetObj) turret.targetPos.y = turret.targetObj->pos.y - 3 + Common::Rnd(6.0f, turret);
}

/// Its valList is the lowest and the highest that it may go.
void slideOnWall(Enemy& turret) {
    turret.vel = {0, stepToward(turret.pos.y, turret.targetPos.y, turret.walkSpeed), 0};
    // With fewer than two values the turret has no limits.
    if (turret.valList.size() >= 2)
        turret.pos.y = std::min(std::max(turret.pos.y, turret.valList[0]), turret.valList[1]);
    // Carries the chosen height along with the scroll until chooseHeight picks another, 30 ticks
    // after the last.
    turret.targetPos += MapManager::scrollVel;
    turret.placeAt(turret.pos + turret.vel);
}

Tick workWallTurret(Enemy& turret) {
    if (turret.stateFrame % 30 == 1) chooseHeight(turret);
    slideOnWall(turret);
    if (turret.isAIShoot(80, 220, GameUI::aiShootPercent)) {
        turret.shootAngle = headingOf(turret.object().forward());
        const Vec3 muzzle = turret.pos + directionOf(turret.shootAngle);
        fireFan(turret, Weapon::weaponLaserPink, muzzle, turret.shootAngle, {{-0.8f, 0.0f, 0.8f}});
    }
    return removeOffScreen(turret, {.fromTick = 181, .x = turret.removeRangeX, .y = 8});
}

Tick snipe(Enemy& enemy, float marginY) {
    if (enemy.isAIShoot(100, 200, GameUI::aiShootPercent)) fireAimed(enemy, Weapon::weaponBullet);
    return removeOffScreen(enemy, {.fromTick = 181, .x = 5, .y = marginY});
}

Tick patrol(Enemy& crawler) {
    // The first leg uses the plain forward vector. From the first turn on, that axis moves at
    // walkSpeed.
    if (crawler.stateFrame == 1) crawler.vel = crawler.object().forward();
    crawler.placeAt(crawler.pos + crawler.vel);
    for (const int i : {0, 1}) {
        // Each axis turns back on its own, 8 units either side of the spawn point: spawned at x =
        // 10, the crawler turns at 18 and at 2.
        if (crawler.pos[i] < crawler.spawnPos[i] - 8) crawler.vel[i] = crawler.walkSpeed;
        if (crawler.pos[i] > crawler.spawnPos[i] + 8) crawler.vel[i] = -crawler.walkSpeed;
    }
    return snipe(crawler, 8);
}

Tick stride(Enemy& walker) {
    if (walker.stateFrame == 1) {
        walker.shootFrame = roundToInt(0.6f * GameUI::aiShootFrame + Common::Rnd(GameUI::aiShootFrameRange, walker));
    }
    if (walker.isGroundedFast()) {
        const Vec3 step = walker.object().forward() * walker.walkSpeed;
        // On the ground vel is rebuilt each tick, with a slight downward pull that keeps the
        // walker in contact.
        walker.vel = {step.x, step.y - 0.02f, 0};
    } else {
        // Together with the damping below, this limits a long fall to about 0.6 per tick.
        walker.vel.y -= 0.03f;
    }
    walker.placeAt(walker.pos + walker.vel);
    walker.vel *= 0.95f;
    return snipe(walker, 5);
}

void prepareCargo(Enemy& cargo) {
    cargo.phaseFrame = 0;
    // Hits harder than the aiDamageRatio * 20 that Enemy::start gives.
    cargo.damage = cargo.baseDamage = GameUI::aiDamageRatio * 20 + 20;
    // Lets cargo run the same loop as its parent, trailing by the offset in carryCargo; without a
    // parent it keeps its own links.
    if (cargo.objParent) cargo.objLink = cargo.objParent->objLink;
}

constexpr int kinds[] = {Enemy::ENEMYCARGO, Enemy::ENEMYCRAWLER1, Enemy::ENEMYWALKER1, Enemy::ENEMYWALLTURRET1,
                         Enemy::BOSSTUMBLERFAN};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bosstumblerfan", .kind = Enemy::BOSSTUMBLERFAN, .traits = trait::untargetable, .speed = 0.2f,
     .speedUp = 0.08f},
    {.name = "enemywalker1", .kind = Enemy::ENEMYWALKER1, .hp = small(2, 4), .traits = trait::loose, .speed = 0.4f,
     .speedUp = 0.2f},
    {.name = "enemywallturret1", .kind = Enemy::ENEMYWALLTURRET1, .hp = small(20, 30), .speed = 0.4f, .speedUp = 0.2f},
    {.name = "enemycrawler1", .kind = Enemy::ENEMYCRAWLER1, .hp = small(2, 3), .speed = 0.3f, .speedUp = 0.1f},
    {.name = "enemycargo", .kind = Enemy::ENEMYCARGO, .hp = small(10, 14), .speed = 0.4f, .speedUp = 0.2f,
     .also = prepareCargo},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSTUMBLERFAN, whirlFan, 110},
    {Enemy::ENEMYCARGO, carryCargo, 150},
    {Enemy::ENEMYWALLTURRET1, workWallTurret, 120},
    {Enemy::ENEMYCRAWLER1, patrol, 130},
    {Enemy::ENEMYWALKER1, stride, 140},
};

}  // namespace

Family factoryFamily() {
    return {"factory", kinds, rows, scripts};
}

}  // namespace game
