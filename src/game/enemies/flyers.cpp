/*
 * Moves light aircraft, trailers and rings. The armed ones roll their firing window on the first
 * tick of the state, move, perhaps fire an aimed shot, and end with an off-screen test; rings just
 * turn. Velocity is handled in two ways, which matters when a push is added: flyPlane rebuilds it
 * each tick from facing and walkSpeed, while flyLightPlane and flyChopper carry it over from tick
 * to tick.
 */
#include "game/core/clock.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

void launch(Enemy& flyer, float speed) {
    flyer.vel = flyer.object().forward() * speed;
    rollShootFrame(flyer);
}

void moveInPlayPlane(Enemy& flyer) {
    flyer.pos += flyer.vel + MapManager::scrollVel;
    // Throws away any drift in depth. place comes last, because Enemy::tick reads pos back from
    // the object.
    flyer.pos.z = targetCamPos.z;
    flyer.place();
}

void climbTowardTarget(Enemy& flyer, float push) {
    // The push has the same size however far off the target is; only its sign changes.
    if (flyer.targetObj) flyer.vel.y += signOf(flyer.targetObj->pos.y - flyer.pos.y) * push;
}

void launchPlane(Enemy& plane) {
    // This velocity serves the first move; diveAtTarget then sets its own.
    launch(plane, plane.walkSpeed * MapManager::camScale);
    // One that comes from behind gives the player longer to notice it.
    plane.shootFrame += plane.spawnPosScreen.x < 0 ? 18 : 8;
}

void diveAtTarget(Enemy& plane) {
    const int turnsFrom = !GameUI::bossList.empty() ? 30 : GameUI::mapID == 1 ? 50 : 70;
    // The plane turns for 59 ticks: from 31 during a boss fight, from 51 on map 1, from 71
    // elsewhere.
    if (plane.targetObj && isBetween(plane.stateFrame, turnsFrom + 1, turnsFrom + 59)) {
        plane.targetAngle = headingToTarget(plane);
        plane.angle = Common::turnTo(plane.angle, plane.targetAngle, 0.04f);
        plane.object().lookAt(plane.pos + directionOf(plane.angle));
    }
    // Brakes to about half speed, then picks up to a little more than it began with: 0.45 falls to
    // roughly 0.24 and rises to roughly 0.52.
    if (isBetween(plane.stateFrame, 41, 79)) plane.walkSpeed *= 0.984f;
    if (isBetween(plane.stateFrame, 81, 119)) plane.walkSpeed *= 1.02f;

    plane.vel = plane.object().forward() * plane.walkSpeed;
    // Helps a plane that has fallen far behind the camera back towards the right. Since vel was
    // just rebuilt, this push and the climb below last for one move.
    if (plane.pos.x < targetCamPos.x - 10) plane.vel.x += 0.2f;
    const bool isLevel = std::abs(plane.vel.x) > std::abs(plane.vel.y);
    if (isLevel && isBetween(plane.stateFrame, 21, 59)) climbTowardTarget(plane, 0.1f);
}

Tick flyPlane(Enemy& plane) {
    if (plane.stateFrame == 1) launchPlane(plane);
    // Moves before diving, so the course set in this tick is flown in the next.
    moveWithScroll(plane);
    diveAtTarget(plane);
    if (plane.isAIShoot(120, 200, GameUI::aiShootPercent)) fireAimed(plane, Weapon::weaponBullet);
    return removeOffScreen(plane, {.fromTick = 181, .x = 5, .y = 5});
}

Tick flyLightPlane(Enemy& plane) {
    if (plane.stateFrame == 1) launch(plane, plane.walkSpeed);
    moveInPlayPlane(plane);
    if (isBetween(plane.stateFrame, 31, 54)) climbTowardTarget(plane, 0.02f);
    // Lets the climb fade once the pushes end, halving it in about 23 ticks.
    plane.vel.y *= 0.97f;
    if (plane.isAIShoot(120, 200, GameUI::aiShootPercent)) fireAimed(plane, Weapon::weaponBullet);
    return removeOffScreen(plane, {.fromTick = 181, .x = 5, .y = 5});
}

Tick flyChopper(Enemy& chopper) {
    if (chopper.stateFrame == 1) launch(chopper, chopper.walkSpeed);
    if (chopper.stateFrame % 30 == 29 && chopper.targetObj) weaveTowardTarget(chopper);
    moveInPlayPlane(chopper);
    if (chopper.isAIShoot(70, 200, 0.7f * GameUI::aiShootPercent)) fireAimed(chopper, Weapon::weaponBullet);
    // Counted from the spawn and not from the start of the state, so a change of state does not
    // renew the grace period.
    if (Common::FrameCount() <= chopper.spawnFrame + 180) return Tick::goOn;
    return removeOffScreen(chopper, {.x = 5, .y = 5});
}

Tick flyTrailer(Enemy& trailer) {
    if (trailer.stateFrame == 1) rollShootFrame(trailer);
    turnByCourse(trailer, 18);
    corkscrew(trailer, 0.15f);
    trailer.placeAt(trailer.pos + trailer.vel);
    // Too close or without a target, the trailer does not even roll for a shot.
    const bool isFarEnough = trailer.targetObj && Common::getDist3(trailer.targetObj->pos, trailer.pos) > 13;
    if (isFarEnough && trailer.isAIShoot(90, 230, 0.7f * GameUI::aiShootPercent)) {
        fireAimed(trailer, Weapon::weaponBullet);
    }
    return removeOffScreen(trailer, {.fromTick = 181, .x = 10, .y = 5});
}

Tick spinRing(Enemy& ring) {
    // Enemy::tick copies euler from the object in the first ticks of a state and then leaves it
    // alone; from there the angle adds up here.
    ring.euler.z += ring.state == Enemy::ENEMYRING1 ? 0.7f : -0.7f;
    protect(ring, 100);
    ring.object().setEulerAngles(ring.euler);
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::ENEMYPLANE1,  Enemy::ENEMYPLANE2, Enemy::ENEMYTRAILER,
                         Enemy::ENEMYCHOPPER, Enemy::ENEMYRING1,  Enemy::ENEMYRING2};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyring1", .kind = Enemy::ENEMYRING1, .traits = trait::untargetable},
    {.name = "enemyring2", .kind = Enemy::ENEMYRING2, .traits = trait::untargetable},
    {.name = "enemyplane1", .kind = Enemy::ENEMYPLANE1, .traits = trait::cruises, .speed = 0.45f},
    {.name = "enemyplane2", .kind = Enemy::ENEMYPLANE2, .hp = fixed(1), .traits = trait::hpOnly | trait::cruises,
     .speed = 0.5f},
    {.name = "enemytrail1", .kind = Enemy::ENEMYTRAILER, .hp = fixed(0.5f), .speed = 0.3f},
    {.name = "enemytrail2", .kind = Enemy::ENEMYTRAILER, .hp = fixed(0.5f), .speed = 0.3f},
    {.name = "enemychopper", .kind = Enemy::ENEMYCHOPPER, .traits = trait::loose, .speed = 0.17f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYPLANE1, flyPlane, 1110},   {Enemy::ENEMYPLANE2, flyLightPlane, 1120},
    {Enemy::ENEMYCHOPPER, flyChopper, 980}, {Enemy::ENEMYTRAILER, flyTrailer, 990},
    {Enemy::ENEMYRING1, spinRing, 970},     {Enemy::ENEMYRING2, spinRing, 970},
};

}  // namespace

Family flyerFamily() {
    return {"flyers", kinds, rows, scripts};
}

}  // namespace game
