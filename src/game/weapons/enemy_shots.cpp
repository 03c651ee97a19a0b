/*
 * Flies shots that mostly go straight, and a missile that gathers speed. Kinds that differ only in
 * speed and in their rule for walls are rows of balls, which flyBall runs; two more scripts call
 * flyBall with a row made on the spot. Endings test removeOffScreen first, since a shot that it
 * has removed must not burst as well.
 */
#include "game/core/sound.h"
#include "game/flow/profile.h"
#include "game/weapons/kinds.h"
#include "game/weapons/moves.h"

namespace game {
namespace {

/// Lasers and balls fly on through the ships that they hit.
struct Ball {
    int kind;
    EnemySpeed speed;
    // False leaves the weapon's own setting as it is, and does not clear it.
    bool hitOwnWalls = true;
};

constexpr Ball balls[] = {
    {Weapon::weaponLaser, {0.1f, 0.35f}, false},
    {Weapon::weaponLaserPink, {0.1f, 0.35f}},
    {Weapon::weaponLaserGreen, {0.1f, 0.7f}},
    {Weapon::swarmBall, {0.1f, 0.5f}},
    {Weapon::gukiBall, {0.1f, 0.8f}},
    {Weapon::behemothBall, {0.1f, 0.2f}},
    {Weapon::behemothBall2, {0.1f, 0.5f}},
};

/// Out of the firer's model.
void leaveMuzzle(Weapon& shot) {
    stepTowardCamera(shot.object(), 1);
}

void flyBullet(Weapon& bullet) {
    if (bullet.stateFrame == 1) {
        bullet.hitOwnWalls = true;
        leaveMuzzle(bullet);
        // The other kind flies at the walkSpeed that it already has.
        if (bullet.weaponType == Weapon::insectBullet) bullet.walkSpeed = EnemySpeed{0.15f, 0.2f}.value();
    }
    flyStraight(bullet, bullet.walkSpeed);
    if (!removeOffScreen(bullet) && (bullet.hasHit() || bullet.hasCrashed())) burst(bullet);
}

void flyTerrivoreBall(Weapon& ball) {
    if (ball.stateFrame == 1) leaveMuzzle(ball);
    flyStraight(ball, ball.walkSpeed);
    if (!removeOffScreen(ball) && ball.hasCrashed()) burst(ball);
}

void launchBall(Weapon& ball, bool hitOwnWalls) {
    ball.isRecyclable = true;
    leaveMuzzle(ball);
    if (hitOwnWalls) ball.hitOwnWalls = true;
}

// The wall that it is fired from does not stop it.
void endBall(Weapon& ball) {
    if (!removeOffScreen(ball) && ball.stateFrame > 2 && ball.hasCrashed()) burst(ball);
}

void flyBall(Weapon& ball, const Ball& row) {
    if (ball.stateFrame == 1) launchBall(ball, row.hitOwnWalls);
    // Worked out anew each tick, so a change of the speed ratio also reaches balls in flight.
    flyStraight(ball, row.speed.value());
    endBall(ball);
}

void flyFortressLaser(Weapon& laser) {
    // The beam grows along its length with age, from 0.5 at tick 1 to 14.5 at tick 29.
    if (laser.stateFrame < 30) laser.object().setLocalScale({5, 5, 0.5f * ageOf(laser)});
    flyBall(laser, {.speed = {0.1f, 0.2f}});
}

void flyInvidiousBall(Weapon& ball) {
    // Map 11 doubles only the part that follows the ratio: at a ratio of 1 the speed is 0.4
    // instead of 0.3.
    flyBall(ball, {.speed = {GameUI::mapID == 11 ? 0.2f : 0.1f, 0.2f}});
}

void flySchlurgleBall(Weapon& ball) {
    if (ball.stateFrame == 1) {
        launchBall(ball, false);
        // Sets vel only once, so the braking below adds up: after ten ticks about 0.43 of it is
        // left, the scroll's share included.
        flyStraight(ball, EnemySpeed{0.2f, 0.2f}.value());
    }
    if (ball.stateFrame <= 10) ball.vel *= 0.92f;
    endBall(ball);
}

void flyBlackMissile(Weapon& missile) {
    if (missile.stateFrame == 1) missile.vel = MapManager::scrollVel * 0.3f + missile.object().forward() * 0.3f;
    // The gain compounds over ticks 1 to 59, to almost 2.9 times the first velocity.
    if (missile.stateFrame < 60) missile.vel *= 1.018f;
    // It flies on until it hits, runs out of hit points or reaches tick 101.
    if (!missile.hasHit() && missile.stateFrame <= 100 && missile.hp > 0) return;
    if (missile.objDie) Common::PlayDieSound(Common::anyExplosion());
    burstPooled(missile);
}

}  // namespace

void addEnemyShots(WeaponKinds& kinds) {
    kinds[Weapon::weaponBullet] = kinds[Weapon::insectBullet] = flyBullet;
    kinds[Weapon::terrivoreBall] = flyTerrivoreBall;
    kinds[Weapon::fortressLaser] = flyFortressLaser;
    kinds[Weapon::invidiousBall] = flyInvidiousBall;
    kinds[Weapon::schlurgleBall] = flySchlurgleBall;
    kinds[Weapon::missileBlack] = flyBlackMissile;
    addRows(kinds, balls, flyBall);
}

}  // namespace game
