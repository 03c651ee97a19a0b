/*
 * Runs the pieces of a fortress boss (shutter, turrets, laser turrets and hatches) and a missile
 * silo, with one script function for each state. fortressFamily hands out the tables, and
 * runScripts then calls the function that fits an enemy's state. Most of them take stateFrame
 * modulo a cycle as their phase, so they need few stored timers. A hatch gives what it spawns the
 * introState SPAWNEDINTRO; leaveHatch runs in that state and passes the defender on to its
 * defaultState.
 */
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

/// Lowers and raises the shutter, and gives its height.
float workShutter(const Enemy& fortress, Object& shutter) {
    // From a height of 10 the shutter sinks 0.2 a tick, so it is down after about 50 ticks, stays
    // there until phase 300, and is up again by about 350. The bounds on y hold it at either end
    // meanwhile.
    const int phase = fortress.stateFrame % 600;
    Vec3 place = shutter.localPosition();
    if (phase < 200 && place.y > 0) place.y -= 0.2f;
    if (phase > 300 && place.y < 10) place.y += 0.2f;
    shutter.setLocalPosition(place);
    return place.y;
}

void launchMissile(Enemy& fortress) {
    const Vec3 target = fortress.targetObj->object().position();
    // The aim point lies 50 past the target's x, but never more than 100 to the left of the
    // fortress. With the fortress at 0, a target at -30 gives -80, one at -70 gives -100, and one
    // at 20 gives 70.
    const float beyond = std::max(target.x, fortress.pos.x - 50) + (target.x < fortress.pos.x ? -50.0f : 50.0f);
    fortress.targetPos = {beyond, target.y + static_cast<float>(Common::Rnd(40, fortress) - 20), target.z};

    GameObj* missile = MapManager::spawnWeapon(&fortress, fortress.pos + axis::up, Weapon::missileBlack);
    if (!missile) return;
    Object& body = missile->object();
    body.lookAt(fortress.targetPos);
    // The second term exaggerates the slope of the start: with forward.y at 0.5 the missile begins
    // 4 higher from the first term and 5 more from the second.
    body.moveBy(body.forward() * 8.0f + axis::up * (10 * body.forward().y));
}

Tick holdOut(Enemy& fortress) {
    Object* shutter = fortress.link(0);
    if (!shutter) return Tick::goOn;
    const float height = workShutter(fortress, *shutter);
    // Above 9 the fortress is protected and below 7 it may fire; between the two it does neither.
    if (height > 9) protect(fortress, 2);

    const bool canFire = height < 7 && std::abs(fortress.pos.x - targetCamPos.x) < 40 && fortress.targetObj;
    // Ticks 0, 5 and so on up to 65 of each 100 give a salvo of 14 missiles, followed by a pause.
    if (canFire && fortress.stateFrame % 100 < 70 && fortress.stateFrame % 5 == 0) launchMissile(fortress);
    return Tick::goOn;
}

void fireScaled(Enemy& turret, int kind, Vec3 pivot, float barrel, Vec3 scale) {
    GameObj* shot = fire(turret, kind, pivot + directionOf(turret.shootAngle) * barrel, turret.shootAngle);
    if (shot) shot->object().setLocalScale(scale);
}

/// It takes aim for a third of each cycle, and holds its fire meanwhile.
Tick workTurret(Enemy& turret) {
    Object& gun = turret.object().child("body");
    if (turret.stateFrame == 1) {
        setRestingDirection(turret, turret.object().up());
        rollShootFrame(turret);
    }
    const int phase = turret.stateFrame % 90;
    // The heading is chosen once, at phase 0, and the gun eases toward it until phase 30. Without
    // a target this branch is skipped, and the turret may fire along its last shootAngle at any
    // phase.
    if (turret.targetObj && phase <= 30) {
        if (phase == 0)
            turret.shootAngle = withinSwing(turret, snapTo(headingToTarget(turret, gun.position()), pi / 4), 90);
        easeToward(gun, directionOf(turret.shootAngle), 0.08f);
        return Tick::goOn;
    }
    gun.lookAt(gun.position() + directionOf(turret.shootAngle));
    if (isBursting(turret, 200, 100, 25)) fireScaled(turret, Weapon::invidiousBall, gun.position(), 6, {1, 2.3f, 1});
    return Tick::goOn;
}

void swingRound(Enemy& turret, int phase) {
    // The side holds for the whole cycle, and is left when there is no target. Half a turn at 3
    // degrees a tick fills phases 0 to 59, so yaw has already arrived when phase 60 sets it
    // outright.
    if (phase == 0) turret.shootAngle = turret.targetObj && turret.targetObj->pos.x > turret.pos.x ? pi / 2 : -pi / 2;
    float& yaw = turret.euler.y;
    if (phase >= 60) {
        yaw = turret.shootAngle < 0 ? 270 : 90;
    } else if (turret.shootAngle < 0 && yaw < 270) {
        yaw += 3;
    } else if (turret.shootAngle > 0 && yaw > 90) {
        yaw -= 3;
    }
    turret.object().setEulerAngles(turret.euler);
}

void bob(Enemy& turret) {
    const int phase = turret.stateFrame % 600;
    // Eight units at 0.2 a tick take about 40 ticks, so the turret waits at the bottom until phase
    // 300 and then climbs back to its spawn height.
    if (phase < 300 && turret.pos.y > turret.spawnPos.y - 8) turret.pos.y -= 0.2f;
    if (phase > 300 && turret.pos.y < turret.spawnPos.y) turret.pos.y += 0.2f;
    turret.place();
}

Tick workLaserTurret(Enemy& turret) {
    const int phase = turret.stateFrame % 120;
    swingRound(turret, phase);
    bob(turret);
    if (phase > 50 && isBursting(turret, 200, 100, 30)) {
        fireScaled(turret, Weapon::fortressLaser, turret.pos, 9, Vec3(4));
        Common::PlaySound("laser2");
    }
    return Tick::goOn;
}

void releaseDefender(Enemy& hatch) {
    GameObj* defender = hatch.doSpawn(0);
    if (!defender) return;
    defender->placeAt(hatch.pos + hatch.object().up() * 5.0f);
    walkOntoPlayPlane(*defender);
    // This has to follow the two moves, since it looks from the final pos; euler is then read back
    // so that it agrees with the turned object.
    defender->object().lookAt(defender->pos + MapManager::scrollVel);
    defender->euler = defender->object().eulerAngles();
    defender->introState = Enemy::SPAWNEDINTRO;
}

Tick workHatch(Enemy& hatch) {
    if (hatch.stateFrame < 80) protect(hatch, 2);
    const int phase = hatch.stateFrame % 200;
    if (phase == 120) hatch.doAnim("behemothspawneranim");
    // The clip has had 30 ticks to play by now. A hatch too far from the camera at this tick skips
    // the release until the next cycle, 200 ticks on.
    if (phase == 150 && std::abs(hatch.pos.x - targetCamPos.x) < MapManager::camRangeX + 3) releaseDefender(hatch);
    return Tick::goOn;
}

/// Whatever its kind, a defender first drifts clear of its hatch.
Tick leaveHatch(Enemy& defender) {
    defender.vel = (defender.spawnPos.y < targetCamPos.y ? axis::up : axis::down) * 0.1f;
    defender.placeAt(defender.pos + defender.vel);
    if (defender.stateFrame == 1) protect(defender, 20);
    // runScripts looks the state up again after this, so a default state with a turn above 380
    // starts in the same tick, and one with a lower turn starts in the next.
    if (defender.stateFrame > 60) defender.setState(defender.defaultState);
    return Tick::goOn;
}

Tick workSilo(Enemy& silo) {
    if (silo.stateFrame == 1) rollEarlyShootFrame(silo);
    const int phase = silo.stateFrame % 90;
    // The second missile needs a shootFrame below 70, because phase never goes past 89.
    if (phase == silo.shootFrame || phase == silo.shootFrame + 20) {
        if (GameObj* missile = fire(silo, Weapon::missileBlack, silo.pos + axis::up, 0)) missile->removeRangeX = 0;
    }
    return removeOffScreen(silo, {.fromTick = 61, .x = 20});
}

// SPAWNEDINTRO has to be listed for leaveHatch, as checkScripts reports a script whose kind its
// family does not declare. The pillar and the door have no script, which their rows must admit
// with trait::unscripted.
constexpr int kinds[] = {Enemy::ENEMYROCKPILLAR,     Enemy::ENEMYMISSILESILO,   Enemy::STAGE11DOOR,
                         Enemy::BOSSFORTRESS,        Enemy::BOSSFORTRESSTURRET, Enemy::BOSSFORTRESSTURRETLARGE,
                         Enemy::BOSSFORTRESSSPAWNER, Enemy::SPAWNEDINTRO};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossfortressspawner", .kind = Enemy::BOSSFORTRESSSPAWNER, .hp = small(10, 30)},
    {.name = "bossfortressturret", .kind = Enemy::BOSSFORTRESSTURRET, .hp = large(20, 40)},
    {.name = "bossfortresslaser", .kind = Enemy::BOSSFORTRESSTURRETLARGE, .hp = large(80, 60)},
    {.name = "bossfortress", .kind = Enemy::BOSSFORTRESS, .hp = large(100, 100), .boss = "THE FORTRESS"},
    {.name = "enemyrockpillar1", .kind = Enemy::ENEMYROCKPILLAR, .hp = small(15, 30), .traits = trait::unscripted},
    {.name = "enemymissilesilo1", .kind = Enemy::ENEMYMISSILESILO, .hp = small(3, 3)},
    {.name = "stage11door", .kind = Enemy::STAGE11DOOR, .hp = small(10, 40), .traits = trait::unscripted},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSFORTRESS, holdOut, 280},
    {Enemy::BOSSFORTRESSTURRET, workTurret, 300},
    {Enemy::BOSSFORTRESSTURRETLARGE, workLaserTurret, 290},
    {Enemy::BOSSFORTRESSSPAWNER, workHatch, 370},
    {Enemy::SPAWNEDINTRO, leaveHatch, 380},
    {Enemy::ENEMYMISSILESILO, workSilo, 320},
};

}  // namespace

Family fortressFamily() {
    return {"fortress", kinds, rows, scripts};
}

}  // namespace game
