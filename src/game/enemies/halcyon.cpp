/*
 * Runs a boss that carries birds and throws them at its target one at a time. The boss finds its
 * birds through objPet, and each bird finds the boss through objParent. throwBird moves a bird
 * from perched to swooping; swoop flies it out, and flyHome brings it back to its default state.
 * While perched, a bird is placed afresh each tick from the boss's pos, so it follows without
 * being a child object.
 */
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/preparations.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

using MapManager::targetCamPos;

constexpr int perched = Enemy::BOSSKOJORIUSPART;
constexpr int swooping = Enemy::BOSSKOJORIUSPART + Enemy::AI_ATTACK0;
/// The tick of a swoop after which a bird makes for home.
constexpr int swoopTicks = 150;

Tick descend(Enemy& boss) {
    // Ticks 260 to 279 at a speed of 2 answer to the 40 units by which prepareKojorius raised the
    // boss. The next ten ticks brake the dive and end in a slight rise.
    if (boss.stateFrame == 260) boss.vel = axis::down * 2.0f;
    if (isBetween(boss.stateFrame, 280, 289)) boss.vel = boss.vel * 0.8f + axis::up * 0.1f;
    if (boss.stateFrame >= 290) boss.vel *= 0.95f;
    if (boss.stateFrame > 300) boss.setState(boss.defaultState);
    protect(boss, 10);
    for (GameObj* bird : boss.objPet) {
        if (bird) protect(*bird, 10);
    }
    moveWithScroll(boss);
    return Tick::goOn;
}

void pickWayPoint(Enemy& boss) {
    wander(boss, 20, 17);
    // In about 30 of 100 cases the wander point gives way to one near the target, within about 10
    // across and 15 up or down.
    if (Common::Rnd(100, boss) < 30 && boss.targetObj) {
        boss.targetPos.x = boss.targetObj->pos.x - 10 + rollWhole(boss, 20);
        boss.targetPos.y = boss.targetObj->pos.y - 15 + rollWhole(boss, 30);
    }
    boss.walkSpeed = Common::Rnd(0.1f, boss) + 0.1f;
}

/// More or less the one nearest to the target.
void throwBird(Enemy& boss) {
    // The caller must have checked boss.targetObj, which is read here without a test. A bird at
    // 999 or more is not chosen, and with none perched nothing happens.
    float nearest = 999;
    GameObj* chosen = nullptr;
    for (GameObj* bird : boss.objPet) {
        if (!bird || bird->state != perched) continue;
        bird->placeAt({bird->pos.x, bird->pos.y, boss.pos.z});
        // The added roll of up to 3 lets near rivals swap: a bird at 10 with 2.5 added loses to
        // one at 12 with 0.1 added.
        const float distance = Common::getDist3(bird->pos, boss.targetObj->pos) + Common::Rnd(3.0f, boss);
        if (distance >= nearest) continue;
        nearest = distance;
        chosen = bird;
    }
    if (!chosen) return;
    chosen->targetObj = boss.targetObj;
    chosen->setState(swooping);
}

Tick fight(Enemy& boss) {
    if (boss.stateFrame % 100 == 1) pickWayPoint(boss);
    // Ticks 36 and 71 come before 80, so the first throw falls on tick 106, and the next ones
    // follow 35 ticks apart.
    if (boss.stateFrame % 300 >= 80 && boss.stateFrame % 35 == 1 && boss.targetObj) throwBird(boss);
    glideToTargetPos(boss);
    // Past this point only the master client goes on, so one peer alone sends the position and
    // switches the state.
    if (!Common::isMasterClient()) return Tick::goOn;
    if (boss.stateFrame % 30 == 0) boss.sendPos();
    if (boss.stateFrame == 300) switchTogether(boss, boss.state);
    return Tick::goOn;
}

Tick die(Enemy& boss) {
    for (GameObj* bird : boss.objPet) {
        if (bird) bird->setState(bird->dieState);
    }
    finishDying(boss);
    boss.sendAction();
    // Tick::end stops runScripts from looking at the boss again after finishDying.
    return Tick::end;
}

void showHealth(Enemy& bird) {
    // The scale runs from 1.2 at full health down to 0.5 at none, so maxHP must not be 0.
    bird.object().setLocalScale(Vec3(bird.hp / bird.maxHP * 0.7f + 0.5f));
}

/// A bird's spawnPos is its perch, from the boss.
Tick perch(Enemy& bird) {
    if (bird.objParent) bird.placeAt(bird.objParent->pos + bird.spawnPos);
    showHealth(bird);
    return Tick::goOn;
}

void takeOff(Enemy& bird) {
    // Drawn even with a target, so that every peer stays on the same shared index.
    bird.angle = Common::Rnd(6.0f);
    if (bird.targetObj) bird.angle = headingToTarget(bird);
    // The heading is shifted by up to half a radian before it is snapped, so even an aimed bird
    // may miss. For the speed below, a difficulty of 1 gives 0.7.
    bird.angle = snapTo(bird.angle + (Common::Rnd(1.0f, bird) - 0.5f), pi / 8);
    bird.walkSpeed = GameUI::difficulty * 0.25f + 0.45f;
}

void flyHome(Enemy& bird) {
    // Clearing vel first leaves a bird without a parent with nothing but the scroll to move it.
    bird.vel = Vec3(0);
    bird.pos.z = targetCamPos.z;
    if (!bird.objParent) return;
    bird.targetPos = bird.objParent->pos + bird.spawnPos;
    bird.vel = stepToTargetPos(bird);
    // perch has the lower turn, 920 against 930, so it takes over in the next tick.
    if (Common::getDist3(bird.targetPos, bird.pos) < 0.5f) bird.setState(bird.defaultState);
}

void turnBackAtEdge(Enemy& bird, float& coordinate, float middle, float reach) {
    // With middle at 0 and reach at 20, a bird at 21.5 is put back at 20 and its swoop cut short,
    // while one at 20.8 is left alone. The slack of 1 keeps a bird set on the edge from being
    // caught again at once.
    if (std::abs(coordinate - middle) <= reach + 1) return;
    coordinate = middle + signOf(coordinate - middle) * reach;
    bird.stateFrame = swoopTicks;
}

Tick swoop(Enemy& bird) {
    // takeOff comes first because it sets the angle and walkSpeed for this flight.
    if (bird.stateFrame == 1) takeOff(bird);
    bird.object().lookAt(bird.pos + normalized(bird.vel) + axis::back * 0.5f);
    if (bird.stateFrame < swoopTicks) setCourse(bird);
    showHealth(bird);
    if (bird.stateFrame > swoopTicks) flyHome(bird);
    bird.pos += bird.vel + MapManager::scrollVel;
    if (isBetween(bird.stateFrame, 121, swoopTicks)) bird.vel *= 0.93f;

    turnBackAtEdge(bird, bird.pos.y, targetCamPos.y, MapManager::camRangeY);
    turnBackAtEdge(bird, bird.pos.x, targetCamPos.x, MapManager::camRangeX);
    bird.place();
    return Tick::goOn;
}

void prepareKojorius(Enemy& boss) {
    boss.placeAt(boss.spawnPos + axis::up * 40.0f);
    prepare::crew(boss);
}

void prepareKojoriusBird(Enemy& bird) {
    prepare::startClipAt(&bird.object(), "enemykojoriusbirdanim", Common::Rnd(1.0f));
    bird.objParent = prepare::carrierOf(bird);
    if (const Object* parent = bird.object().parent()) bird.spawnPos = bird.object().position() - parent->position();
    // The bird leaves its parent last: the carrier and the offset above are read while it still
    // hangs under the boss.
    bird.object().setParent(MapManager::rootRoom);
}

constexpr int kinds[] = {Enemy::BOSSKOJORIUS, Enemy::BOSSKOJORIUSPART};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bosskojorius", .kind = Enemy::BOSSKOJORIUS, .hp = large(150),
     .traits = trait::intro | trait::scriptedDeath, .speed = 0.15f, .boss = "HALCYON", .rebuilt = large(60, 60),
     .also = prepareKojorius},
    {.name = "enemykojoriusbird", .kind = Enemy::BOSSKOJORIUSPART, .hp = large(6, 8), .weaponResistance = 0.15f,
     .also = prepareKojoriusBird},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSKOJORIUS + Enemy::AI_INTRO, descend, 890},
    {Enemy::BOSSKOJORIUS, fight, 910},
    {Enemy::BOSSKOJORIUS + Enemy::AI_DIE, die, 900},
    {perched, perch, 920},
    {swooping, swoop, 930},
};

}  // namespace

Family halcyonFamily() {
    return {"halcyon", kinds, rows, scripts};
}

}  // namespace game
