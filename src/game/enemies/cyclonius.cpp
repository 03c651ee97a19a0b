/*
 * Runs a boss that does not fight by itself: it wanders about and sends four linked squids on
 * attack runs, and its hit points are the sum of theirs. enter brings it in and hands over to
 * fight, which calls the squids in turn by switching them to attackRun. flySquid then takes a
 * squid along its path of nodes and returns it to its default state. Turrets work apart from this,
 * on their own clock.
 */
#include "game/core/common.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/parts.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

constexpr int squidCount = 4;
// The one squid state with a script here; in its default state a squid runs none of this code.
constexpr int attackRun = Enemy::BOSSHALCYONSQUID + Enemy::AI_ATTACK0;

// The angles come straight from the time in the state and are not added up, so a second call in
// the same tick changes nothing.
void turnWheels(Enemy& boss, float speed) {
    boss.object().child("wheel0").setLocalEulerAngles({0, 20, speed * stateTime(boss)});
    boss.object().child("wheel1").setLocalEulerAngles({100, 0, speed * stateTime(boss)});
}

Tick enter(Enemy& boss) {
    // The heading is taken once, at this tick, and does not follow the camera afterwards.
    if (boss.stateFrame == 250) boss.vel = normalized(MapManager::targetCamPos - boss.pos) * 0.35f;
    if (boss.stateFrame == 450) boss.vel = {0.15f, -0.1f, 0};
    moveWithScroll(boss);
    turnWheels(boss, 2);
    if (boss.stateFrame == 720) boss.setState(boss.defaultState);
    return Tick::goOn;
}

float squidsHP(const Enemy& boss) {
    float sum = 0;
    for (int index = 0; index < squidCount; ++index) {
        if (const GameObj* squid = linkedActor(boss, index)) sum += squid->hp;
    }
    return sum;
}

/// False if the squid whose turn it is has been killed. One that is dying must not be called back to life.
bool launchNextSquid(Enemy& boss) {
    // The turn moves on even when the launch fails, so a second call tries the next squid. With
    // spawnID at 5 it picks squid 1 and leaves 6 behind.
    GameObj* squid = linkedActor(boss, boss.spawnID++ % squidCount);
    if (!squid || squid->hp <= 0) return false;
    squid->setState(attackRun);
    return true;
}

Tick fight(Enemy& boss) {
    if (boss.stateFrame % 100 == 1) {
        wander(boss, 27, 23);
        boss.walkSpeed = 0.1f;
    }
    // Overwrites whatever damage the boss itself has taken. The squids must be linked and have hit
    // points before the first tick here, since a sum of zero kills the boss at once.
    boss.hp = squidsHP(boss);
    if (boss.hp <= 0) {
        boss.setState(Enemy::S_DIE);
        return Tick::end;
    }
    for (const int launch : {300, 400, 700, 750, 800}) {
        // Two tries at most: if two squids in a row are dead, this launch is dropped.
        if (boss.stateFrame == launch && !launchNextSquid(boss)) launchNextSquid(boss);
    }
    if (boss.stateFrame % 30 == 0 && Common::isMasterClient()) boss.sendPos();
    // The launches compare stateFrame itself, not a remainder, so they come round again only when
    // the state starts over.
    if (boss.stateFrame == 900) {
        switchTogether(boss, boss.state);
        return Tick::end;
    }
    turnWheels(boss, 0.8f);
    glideToTargetPos(boss);
    return Tick::goOn;
}

/// A run visits p1, p2 and so on, and ends at p0.
const Object* nextNode(Enemy& squid) {
    return linked(squid, 0).find("p" + std::to_string(squid.animID));
}

Tick comeHome(Enemy& squid) {
    squid.setState(squid.defaultState);
    return Tick::end;
}

Tick flySquid(Enemy& squid) {
    if (squid.stateFrame == 1) {
        squid.animID = 1;
        rollShootFrame(squid);
        squid.shootFrame += 30;
    }
    // Without a p1 the run ends on its first tick.
    const Object* node = nextNode(squid);
    if (!node) return comeHome(squid);
    easeToward(squid.object(), normalized(node->position() - squid.pos), 0.2f);
    flyAhead(squid);
    if (Common::getDist3(squid.pos, node->position()) < 1) {
        if (squid.animID == 0) return comeHome(squid);
        ++squid.animID;
        // After the last node the squid makes for p0. With nodes p0 to p3 it visits p1, p2, p3, p0
        // and then goes home.
        if (!nextNode(squid)) squid.animID = 0;
    }
    if (isBursting(squid, 210, 20, 7)) {
        MapManager::spawnWeapon(&squid, squid.pos + squid.object().forward() * 4.0f, Weapon::weaponLaserGreen);
        Common::PlaySound("lasershot");
    }
    return Tick::goOn;
}

Tick workTurret(Enemy& turret) {
    if (turret.stateFrame % 240 != 50) return Tick::goOn;
    turret.targetObj = MapManager::getClosestEnemy(&turret);
    if (!turret.targetObj) return Tick::goOn;
    const Vec3 target = turret.targetObj->pos;
    const Vec3 forward = turret.object().forward();
    // The target decides whether a ball is launched, not its starting place or rotation, which
    // come from the turret. It must be within 40 of a point 10 ahead of the turret, and less than
    // 30 away in depth.
    if (Common::getDist3(target, turret.pos + forward * 10.0f) >= 40 || std::abs(target.z - turret.pos.z) >= 30) {
        return Tick::goOn;
    }
    if (GameObj* ball = MapManager::spawnWeapon(&turret, turret.pos + forward * 6.0f, Weapon::halcyonBall)) {
        ball->hitOwnWalls = true;
        walkOntoPlayPlane(*ball);
        ball->object().setRotation(turret.object().rotation());
    }
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::BOSSHALCYON, Enemy::BOSSHALCYONSQUID, Enemy::BOSSHALCYONTURRET};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bosshalcyon", .kind = Enemy::BOSSHALCYON, .hp = large(200), .traits = trait::intro | trait::cruises,
     .speed = 0.15f, .boss = "CYCLONIUS", .rebuilt = large(100)},
    {.name = "bosshalcyonturret", .kind = Enemy::BOSSHALCYONTURRET, .hp = large(7, 4), .weaponResistance = 0.4f},
    {.name = "bosshalcyonturretgrey", .kind = Enemy::BOSSHALCYONTURRET, .hp = large(8, 7),
     .traits = trait::untargetable},
    // It waits until Cyclonius sends it on an attack run.
    {.name = "bosshalcyonsquid*", .kind = Enemy::BOSSHALCYONSQUID, .hp = large(40), .traits = trait::unscripted,
     .speed = 0.5f, .rebuilt = large(25)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSHALCYON + Enemy::AI_INTRO, enter, 780},
    {Enemy::BOSSHALCYON, fight, 800},
    {attackRun, flySquid, 790},
    {Enemy::BOSSHALCYONTURRET, workTurret, 770},
};

}  // namespace

Family cycloniusFamily() {
    return {"cyclonius", kinds, rows, scripts};
}

}  // namespace game
