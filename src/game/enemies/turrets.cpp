/*
 * Runs the gun emplacements, from those standing in the stage to those mounted on larger machines.
 * On its first tick a turret stores its resting direction and its firing phase; later ticks turn
 * the gun model, fire when the phase comes round and, for the stage turrets, check whether to
 * remove them. The angle in shootAngle is the shared state: aim sets it, while track and muzzleOf
 * read it. The script table picks the tick function by kind.
 */
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/preparations.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

// In degrees these are 45 and 22.5, so a gun has eight or sixteen directions to aim in.
constexpr float coarseAim = pi / 4;
constexpr float fineAim = pi / 8;

// Runs on a turret's first tick, before any aiming, because the swing limit needs a resting
// direction to be measured from.
void wake(Enemy& turret, Vec3 restingDirection) {
    setRestingDirection(turret, restingDirection);
    rollShootFrame(turret);
}

void aim(Enemy& turret, Vec3 from, float step) {
    // The heading is snapped first and limited second. A heading of 50 degrees becomes 45 with the
    // coarse step, and one of 70 becomes 67.5 with the fine step.
    turret.shootAngle = withinSwing(turret, snapTo(headingToTarget(turret, from), step), 90);
}

void track(Enemy& turret, Object& gun, Vec3 from, float step, Vec3 upHint = axis::up) {
    // Without a target the gun holds still and shootAngle keeps its last value.
    if (!turret.targetObj) return;
    aim(turret, from, step);
    // The angle jumps to its new step at once while the model only eases after it, so the two can
    // differ for some ticks.
    easeToward(gun, directionOf(turret.shootAngle), 0.1f, upHint);
}

Vec3 muzzleOf(const Enemy& turret, const Object& gun, float barrel) {
    // Measured along shootAngle and not along the model, which may still be turning.
    return gun.position() + directionOf(turret.shootAngle) * barrel;
}

/// Two shots in every cycle.
bool isFiringPair(const Enemy& turret, int cycle, int gap) {
    // With a cycle of 180, a gap of 40 and a shootFrame of 20, shots come at phases 20 and 60. The
    // phase stays below the cycle, so the second shot needs shootFrame + gap to be below it too.
    const int phase = turret.stateFrame % cycle;
    return turret.targetObj && (phase == turret.shootFrame || phase == turret.shootFrame + gap);
}

void fireLaser(Enemy& turret, Vec3 muzzle) {
    fire(turret, Weapon::weaponLaser, muzzle, turret.shootAngle);
    Common::PlaySound("lasershot");
}

/// A gun that stands on the ground or hangs from a roof, and rests pointing away from it.
Object& workEmplacement(Enemy& turret, Vec3 upHint) {
    Object& gun = turret.object().child("body");
    if (turret.stateFrame == 1) wake(turret, turret.object().up());
    track(turret, gun, turret.pos, coarseAim, upHint);
    return gun;
}

Tick workBulletTurret(Enemy& turret) {
    const Object& gun = workEmplacement(turret, turret.object().up());
    if (turret.isAIShoot(100, 200, GameUI::aiShootPercent)) {
        fire(turret, Weapon::weaponBullet, muzzleOf(turret, gun, 1), turret.shootAngle);
    }
    return removeOffScreen(turret, {.fromTick = 181, .x = 5, .y = 5});
}

Tick workThreeWayTurret(Enemy& turret) {
    const Object& gun = workEmplacement(turret, turret.object().up());
    if (turret.isAIShoot(80, 200, GameUI::aiShootPercent)) {
        fireFan(turret, Weapon::weaponBullet, muzzleOf(turret, gun, 1), turret.shootAngle, {{-0.6f, 0.0f, 0.6f}});
    }
    // The range comes from the turret and not from a constant, so that prepareThreeWayTurret can
    // widen it for a carried one.
    return removeOffScreen(turret, {.fromTick = 181, .x = turret.removeRangeX, .y = 5});
}

Tick workLaserTurret(Enemy& turret) {
    const Object& gun = workEmplacement(turret, axis::up);
    if (isBursting(turret, 300, 40, 7)) fireLaser(turret, muzzleOf(turret, gun, 2));
    return removeOffScreen(turret, {.fromTick = 181, .x = 5, .y = 5});
}

// This turret never aims: it fires along its mount's forward direction, and the camera's position
// alone decides when it works and when it goes.
Tick workRingTurret(Enemy& turret) {
    Object& mount = turret.object();
    if (turret.stateFrame == 1) wake(turret, mount.up());
    const float cameraX = MapManager::targetCamPos.x;
    // Idle until the camera's target is within 15 units of it from the left.
    if (cameraX < turret.pos.x - 15) return Tick::goOn;

    if (turret.isAIShoot(120, 200, GameUI::aiShootPercent * 0.7f)) {
        const Vec3 muzzle = mount.child("body").position() + mount.forward() * 2.0f;
        GameObj* bullet = MapManager::spawnWeapon(&turret, muzzle, Weapon::weaponBullet);
        // Only half of the speed follows the ratio: 0.12 at a ratio of 1, and 0.18 at 2.
        if (bullet) bullet->walkSpeed = 0.06f * GameUI::aiBulletSpeedRatio + 0.06f;
    }
    if (cameraX <= turret.pos.x + MapManager::camRangeX + 20) return Tick::goOn;
    // The turret must not be touched after its removal, so the tick ends here.
    MapManager::removeObject(&turret);
    return Tick::end;
}

Tick workCrushinatorTurret(Enemy& turret) {
    Object& gun = turret.object();
    if (turret.stateFrame == 1) wake(turret, gun.forward());
    track(turret, gun, turret.pos, fineAim, gun.up());
    // It tracks from the start but holds its fire for the first 480 ticks. It also has no removal
    // check of its own.
    if (turret.stateFrame > 480 && isBursting(turret, byDifficulty(300, -150), 40, 7)) {
        fireLaser(turret, muzzleOf(turret, gun, 3));
    }
    return Tick::goOn;
}

Tick workTower(Enemy& tower) {
    Object& gun = tower.object();
    if (tower.stateFrame == 1) {
        setRestingDirection(tower, gun.forward());
        // Set directly instead of through wake, so towers that start together share the same
        // firing phase.
        tower.shootFrame = roundToInt(GameUI::aiShootFrame);
    }
    // Only the turning depends on the distance. The shot below does not, and leaves along the last
    // angle found.
    if (tower.targetObj && Common::getDist3(tower.targetObj->pos, tower.pos) < 30)
        track(tower, gun, tower.pos, fineAim);
    if (tower.targetObj && tower.stateFrame % byDifficulty(100, -50) == tower.shootFrame) {
        fire(tower, Weapon::weaponLaserGreen, muzzleOf(tower, gun, 2), tower.shootAngle);
    }
    return removeOffScreen(tower, {.fromTick = 181, .x = tower.removeRangeX, .y = 30});
}

Object& behemothGun(Enemy& turret) {
    Object& gun = turret.object().child("turret");
    // The gun's own forward direction is the resting one, so it has to be read on tick 1, before
    // track or the large turret's turning changes it.
    if (turret.stateFrame == 1) wake(turret, gun.forward());
    return gun;
}

Tick workBehemothSmallTurret(Enemy& turret) {
    Object& gun = behemothGun(turret);
    // The heading is taken from the gun's position, since the gun is a child and need not sit at
    // turret.pos.
    track(turret, gun, gun.position(), fineAim);
    if (isBursting(turret, 220, 100, 25)) {
        GameObj* bullet = fire(turret, Weapon::insectBullet, muzzleOf(turret, gun, 2), turret.shootAngle);
        if (bullet) bullet->object().setLocalScale(Vec3(4));
    }
    return Tick::goOn;
}

/// It is slow to come round, and fires wherever it points at the time.
Tick workBehemothLargeTurret(Enemy& turret) {
    Object& gun = behemothGun(turret);
    // A new aim is taken only at ticks 1, 51, 101 and so on; in between the gun keeps turning
    // toward the old one.
    if (turret.targetObj && turret.stateFrame % 50 == 1) aim(turret, gun.position(), coarseAim);
    // Each tick closes about a twentieth of the gap, so roughly 8 percent is left after 50 ticks.
    // The blend of two unit vectors is shorter than one, hence the normalising.
    const Vec3 facing = normalized(lerp(gun.forward(), directionOf(turret.shootAngle), 0.05f));
    gun.lookAt(gun.position() + facing + axis::back * 0.02f);
    if (isFiringPair(turret, 180, 40)) {
        turret.angle = headingOf(gun.forward());
        fire(turret, Weapon::behemothBall2, muzzleOf(turret, gun, 6), turret.angle);
    }
    return Tick::goOn;
}

Tick workBehemothMissileTurret(Enemy& turret) {
    Object& gun = behemothGun(turret);
    track(turret, gun, gun.position(), coarseAim);
    if (isFiringPair(turret, 200, 50)) {
        fireFan(turret, Weapon::behemothBall, gun.position(), turret.shootAngle, {{-0.7f, 0.0f, 0.7f}, 2});
    }
    return Tick::goOn;
}

void prepareThreeWayTurret(Enemy& turret) {
    // Must stay a preparation, as workThreeWayTurret reads the range when it checks for removal.
    if (prepare::carrierOf(turret)) turret.removeRangeX = 200;
}

// There are nine kinds but eleven rows: three names share the tower's kind and script, and differ
// in hit points and removal range.
constexpr int kinds[] = {
    Enemy::ENEMYTURRETBULLET,       Enemy::ENEMYTURRET3WAY,         Enemy::ENEMYTURRETLASER,
    Enemy::ENEMYTURRETRING,         Enemy::TURRETCRUSHINATOR,       Enemy::ENEMYTURRETTOWER,
    Enemy::BOSSBEHEMOTHTURRETSMALL, Enemy::BOSSBEHEMOTHTURRETLARGE, Enemy::BOSSBEHEMOTHTURRETMISSILE};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "behemothturretsmall", .kind = Enemy::BOSSBEHEMOTHTURRETSMALL, .hp = small(30)},
    {.name = "behemothturretlarge", .kind = Enemy::BOSSBEHEMOTHTURRETLARGE, .hp = small(35, 40)},
    {.name = "behemothturretmissile", .kind = Enemy::BOSSBEHEMOTHTURRETMISSILE, .hp = small(20, 20)},
    {.name = "enemyturretring*", .kind = Enemy::ENEMYTURRETRING, .hp = small(5)},
    {.name = "turretcrushinator", .kind = Enemy::TURRETCRUSHINATOR, .hp = large(40)},
    {.name = "enemyturretbullet", .kind = Enemy::ENEMYTURRETBULLET, .hp = small(7)},
    {.name = "enemyturret3way", .kind = Enemy::ENEMYTURRET3WAY, .hp = small(8, 4), .also = prepareThreeWayTurret},
    {.name = "enemyturretlaser", .kind = Enemy::ENEMYTURRETLASER, .hp = small(8, 4)},
    {.name = "enemyturrettower", .kind = Enemy::ENEMYTURRETTOWER, .hp = small(10)},
    {.name = "enemyturrettower2", .kind = Enemy::ENEMYTURRETTOWER, .hp = small(3, 4), .removeRangeX = 100},
    {.name = "enemyturrettower3", .kind = Enemy::ENEMYTURRETTOWER, .hp = small(10, 20), .removeRangeX = 250},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYTURRETBULLET, workBulletTurret, 1070},
    {Enemy::ENEMYTURRET3WAY, workThreeWayTurret, 1080},
    {Enemy::ENEMYTURRETLASER, workLaserTurret, 1040},
    {Enemy::ENEMYTURRETRING, workRingTurret, 1000},
    {Enemy::TURRETCRUSHINATOR, workCrushinatorTurret, 1060},
    {Enemy::ENEMYTURRETTOWER, workTower, 1050},
    {Enemy::BOSSBEHEMOTHTURRETSMALL, workBehemothSmallTurret, 1020},
    {Enemy::BOSSBEHEMOTHTURRETLARGE, workBehemothLargeTurret, 1010},
    {Enemy::BOSSBEHEMOTHTURRETMISSILE, workBehemothMissileTurret, 1030},
};

}  // namespace

Family turretFamily() {
    return {"turrets", kinds, rows, scripts};
}

}  // namespace game
