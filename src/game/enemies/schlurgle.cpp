/*
 * Runs a boss made of parts that can be shot off. It rises from below, then fights in rounds of
 * 900 ticks, each with fixed stretches for its sprays, fans, minions and missiles. An attack looks
 * up its part's link whenever it is due and does nothing if that is gone. The sprays and the fan
 * share the boss's shootAngle, so the order in which the fight calls them matters.
 */
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

/// Its links. Shooting a part off silences that part's attack.
enum Part { core = 3, spawner, bigGun, firstSpray, secondSpray };

// Null if the link is gone or has no GameObj, so callers have to check.
GameObj* coreOf(const Enemy& boss) {
    return boss.link(core) ? boss.link(core)->get<GameObj>() : nullptr;
}

Tick rise(Enemy& boss) {
    if (boss.stateFrame == 1) {
        boss.rndID = 4;
        boss.pos = boss.spawnPos + axis::down * 20.0f;
        if (GameObj* heart = coreOf(boss)) protect(*heart, 999999);
    }
    protect(boss, 10);
    if (boss.stateFrame > 300) {
        // Follows the scroll at only 0.8 of its speed, so the boss falls back in the view as it
        // rises.
        boss.pos.x += 0.8f * MapManager::scrollVel.x;
        // Climbs in jerks, 0.4 up and 0.1 back in every four ticks. By tick 541 that makes about
        // 18 of the 20 by which it was lowered.
        if (boss.stateFrame % 4 == 1) boss.pos.y += 0.4f;
        if (boss.stateFrame % 4 == 3) boss.pos.y -= 0.1f;
    }
    boss.place();
    if (boss.stateFrame == 360) Common::PlayForcedSound(boss.name() + "intro");
    if (boss.stateFrame > 540) boss.setState(boss.defaultState);
    return Tick::goOn;
}

void chooseStation(Enemy& boss) {
    const int roll = Common::Rnd(100, boss);
    // Three times in ten each to the right and to the left, and twice in ten each to the bottom
    // and the top.
    boss.angle = roll < 30 ? pi / 2 : roll < 60 ? -pi / 2 : roll < 80 ? pi : 0;
    // The sides come out at height 0 and the bottom at -20, but the top is held to 13.
    const float height = boss.angle == 0 ? 13 : 20 * std::cos(boss.angle);
    boss.targetPos = targetCamPos + Vec3(30 * std::sin(boss.angle), height, 0);
    boss.walkSpeed = 0.1f;
}

/// The core wanders about inside the boss, so its pos and targetPos are local.
void stirCore(Enemy& boss) {
    GameObj* heart = coreOf(boss);
    if (!heart) return;
    Object& body = heart->object();
    protect(*heart, 999);
    heart->pos = body.localPosition();
    if (boss.stateFrame % 150 == 1) {
        // Keeps the goal between -8 and -3 across and between -2 and 4 up, in the boss's own
        // space.
        heart->targetPos.x = -3 - Common::Rnd(5.0f, boss);
        heart->targetPos.y = -2 + Common::Rnd(6.0f, boss);
    }
    for (const int i : {0, 1}) {
        // Half of walkSpeed, so 0.05 a tick once chooseStation has run.
        if (heart->pos[i] < heart->targetPos[i]) heart->pos[i] += boss.walkSpeed / 2;
        if (heart->pos[i] > heart->targetPos[i]) heart->pos[i] -= boss.walkSpeed / 2;
    }
    body.setLocalPosition(heart->pos);
    body.lookAt(body.position() + heart->pos);
}

void releaseMinions(Enemy& boss) {
    const Object* hatch = boss.link(spawner);
    // Two minions a round, as long as the spawner is still on.
    if (!hatch || (boss.stateFrame != 401 && boss.stateFrame != 451)) return;
    GameObj* minion = boss.doSpawn(1);
    if (!minion) return;
    minion->placeAt({hatch->position().x, hatch->position().y + 1, targetCamPos.z});
    Object& body = minion->object();
    body.setLocalScale(body.localScale() * 0.9f);
    body.lookAt(minion->pos + axis::up, axis::back);
}

// Serves single balls and, as the launch of a Fan, the fan's as well. fire has already turned the
// ball to its heading, which moveForward relies on to carry it 3 out from the gun.
void launchBall(GameObj& ball, float heading) {
    ball.vel = directionOf(heading) * 0.4f;
    ball.euler = anglesOf(heading);
    moveForward(ball.object(), 3);
}

void fireBall(Enemy& boss, int kind, const Object& gun) {
    if (GameObj* ball = fire(boss, kind, gun.position(), boss.shootAngle)) launchBall(*ball, boss.shootAngle);
}

/// Both sprays turn the one angle, so they sweep faster while both fire.
void spray(Enemy& boss, Part nozzle, float lastAngle) {
    if (!boss.link(nozzle) || boss.pos.x <= targetCamPos.x - 20) return;
    boss.shootAngle += 0.22f;
    // Wraps the sweep into the 4 radians below lastAngle: for the first spray, 6.9 goes to 7.12
    // and so to 3.12.
    if (boss.shootAngle > lastAngle) boss.shootAngle -= 4;
    fireBall(boss, Weapon::schlurgleBall, *boss.link(nozzle));
}

void waveGun(const Enemy& boss, Object& gun, float reach, float rate) {
    // Aims at a point 20 to the right of the boss that swings up and down by `reach`, so the gun's
    // heading follows a sine of the state tick.
    gun.lookAt(boss.pos + Vec3(20, reach * std::sin(rate * static_cast<float>(boss.stateFrame)) + 1.2f, 0));
}

void launchMissile(Enemy& boss) {
    Object* gun = boss.link(bigGun);
    if (!gun || boss.pos.x >= targetCamPos.x + 10) return;
    waveGun(boss, *gun, 6, 0.1f);
    GameObj* missile = MapManager::spawnWeapon(&boss, gun->position(), Weapon::invidiousHoming);
    if (!missile) return;
    // The missile must have the gun's rotation before it is moved, since moveForward goes along
    // its own forward.
    missile->object().setRotation(gun->rotation());
    moveForward(missile->object(), 3);
}

// Aims by the gun's swing and not at the target, then leaves the five balls to the shared fireFan.
void fireFan(Enemy& boss) {
    Object* gun = boss.link(bigGun);
    if (!gun || boss.pos.x >= targetCamPos.x - 5) return;
    waveGun(boss, *gun, 4, 0.04f);
    const float heading = headingOf(gun->forward());
    fireFan(boss, Weapon::invidiousBall, gun->position(), heading, {{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}, 0, launchBall});
    // The sprays sweep on from the last ball.
    boss.shootAngle = heading + 1;
}

Tick fight(Enemy& boss) {
    const int tick = boss.stateFrame;
    if (tick % 300 == 1) chooseStation(boss);
    stirCore(boss);
    releaseMinions(boss);
    if (tick < 500 && tick % 4 == 1) spray(boss, firstSpray, 7);
    if (isBetween(tick, 201, 599) && tick % 5 == 1) spray(boss, secondSpray, 6);
    if (isBetween(tick, 701, 799) && tick % 15 == 1) launchMissile(boss);
    // Comes after the sprays, so the angle that it leaves is the one from which the next spray
    // goes on.
    if (tick < 300 && tick % 10 == 1) fireFan(boss);

    if (tick % 30 == 0 && Common::isMasterClient()) boss.sendPos();
    // Starts the round over by entering the same state, so the tick tests above begin again. The
    // master client's message keeps the peers on the same round.
    if (tick == 900) {
        boss.setState(boss.state);
        if (Common::isMasterClient()) boss.sendAction();
        return Tick::end;
    }
    glideToTargetPos(boss);
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::BOSSSCHLURGLE};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossschlurgle", .kind = Enemy::BOSSSCHLURGLE, .hp = large(230, 230),
     .traits = trait::intro | trait::cruises, .speed = 0.4f, .weaponResistance = 0.5f, .boss = "SCHLURGLE THE WISE"},
    {.name = "schlurglebody", .hp = large(150), .traits = trait::hpOnly},
    {.name = "schlurglespawner", .hp = large(200), .traits = trait::hpOnly},
    {.name = "schlurglebiggun", .hp = large(300), .traits = trait::hpOnly},
    {.name = "schlurglespray", .hp = large(200), .traits = trait::hpOnly},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSSCHLURGLE + Enemy::AI_INTRO, rise, 10},
    {Enemy::BOSSSCHLURGLE, fight, 20},
};

}  // namespace

Family schlurgleFamily() {
    return {"schlurgle", kinds, rows, scripts};
}

}  // namespace game
