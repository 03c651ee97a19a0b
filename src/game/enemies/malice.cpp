/*
 * Runs a boss, the two parts at the screen's edges and two sorts of attendant. The entry script
 * frees the parts from the boss and brings them in, the fight sweeps, works four beams and sends
 * attendants out from the parts, and the death script destroys the parts. Nothing is stored about
 * a beam: a Beam is built afresh each tick, and what it shows follows from stateFrame. Side
 * doubles as the index into the boss's links, so its order must match theirs.
 */
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/parts.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::camRangeX;
using MapManager::targetCamPos;

/// The two parts that cling to the edges of the screen.
enum Side { left, right };

void pinToEdge(GameObj& part, Side side) {
    part.pos.x = side == left ? targetCamPos.x - camRangeX + 1 : targetCamPos.x + camRangeX - 1;
    part.place();
}

/// The left part comes down and the right one up.
void bringPartIn(Enemy& boss, Side side) {
    // The lookup is made anew each tick and gives null once the part is gone, so the boss carries
    // on without it.
    GameObj* part = linkedActor(boss, side);
    if (!part) return;
    if (boss.stateFrame == 1) {
        // Under the root room the part no longer moves with the boss. Its pos is then read back
        // from the object, since the steps below work on pos.
        part->object().setParent(MapManager::rootRoom);
        part->pos = part->object().position();
    }
    if (side == left && part->pos.y > targetCamPos.y) part->pos.y -= 0.1f;
    if (side == right && part->pos.y < targetCamPos.y) part->pos.y += 0.1f;
    pinToEdge(*part, side);
}

Tick enter(Enemy& boss) {
    if (boss.stateFrame == 1) boss.placeAt(targetCamPos + Vec3(0, 25, -3));
    for (const Side side : {left, right}) bringPartIn(boss, side);
    protect(boss, 10);
    // The descent waits for tick 61 and ends at the spawn height. At 0.2 a tick it can cover 36
    // units by tick 240, while 25 are enough to reach the camera's height.
    if (boss.stateFrame > 60 && boss.pos.y > boss.spawnPos.y) {
        boss.placeAt({targetCamPos.x + 5, boss.pos.y - 0.2f, boss.pos.z});
    }
    if (boss.stateFrame > 240) boss.setState(boss.defaultState);
    return Tick::goOn;
}

void slidePart(Enemy& boss, Side side) {
    GameObj* part = linkedActor(boss, side);
    if (!part) return;
    part->pos.y += stepToward(part->pos.y, part->targetPos.y, 0.3f);
    pinToEdge(*part, side);
    // Chosen after the move, so a new height takes effect one tick later; ticks 1, 41 and 81
    // choose.
    if (boss.stateFrame % 40 == 1) part->targetPos.y = targetCamPos.y + 8 + 5 * rollWhole(boss, 2);
}

void sweep(Enemy& boss) {
    moveWithScroll(boss);
    // The turning points lie 12 units inside the edges. Between them the speed keeps its sign, and
    // a boss at rest sets off to the right.
    if (boss.pos.x > targetCamPos.x + camRangeX - 12) boss.vel.x = -boss.walkSpeed;
    if (boss.vel.x == 0 || boss.pos.x < targetCamPos.x - camRangeX + 12) boss.vel.x = boss.walkSpeed;
}

/// A ray, and the ball that glows at its mouth.
class Beam {
public:
    // Number 2 finds the children "beam2" and "ball2"; an attendant passes no number and finds
    // plain "beam" and "ball".
    explicit Beam(Enemy& gun, const std::string& number = "")
        : gun(gun), ray(gun.object().child("beam" + number)), ball(gun.object().child("ball" + number)) {}

    void switchOff() const {
        ray.setActive(false);
        ball.setActive(false);
    }

    void charge() const {
        Common::PlayForcedSound(gun.name() + "laser");
        ball.setActive(true);
        ray.setLocalScale({0.6f, 0.2f, 1});
    }

    void shine(float size) const {
        ray.setActive(true);
        ray.setLocalScale({0.4f, size, 1});
    }

    void crackle() const {
        ball.setEulerAngles({0, 0, 20 * stateTime(gun)});
        // Over a beat of 20 ticks the sprite is mirrored in x (0 to 5), in both axes (6 to 8),
        // then in y. The first three ticks of every 12 override this with a plain scale.
        const int beat = gun.stateFrame % 20;
        const Vec3 flipped(beat <= 8 ? -3 : 3, beat > 5 ? -2 : 2, 2);
        ray.child("sprite").setLocalScale(gun.stateFrame % 12 <= 2 ? Vec3(3, 2, 2) : flipped);
    }

private:
    Enemy& gun;
    Object& ray;
    Object& ball;
};

void workBeam(Enemy& boss, int number) {
    const Beam beam(boss, std::to_string(number));
    // Beams 0 to 2 share a cycle of 300 ticks, 100 apart, and so first charge on ticks 151, 51 and
    // 251. Beam 3 keeps a cycle of 500.
    const int phase = number < 3 ? (boss.stateFrame + 100 * number) % 300 : boss.stateFrame % 500;
    if (phase == 1 || phase == 300) beam.switchOff();
    if (phase == 151) beam.charge();
    // Tested first, because these phases would pass the test for growth too. The ray grows from
    // phase 181, reaches 0.3 at 240, holds until 261 and has shrunk to nothing by 291.
    if (phase > 260) {
        beam.shine(std::max(0.0f, 0.3f - 0.01f * static_cast<float>(phase - 261)));
    } else if (phase > 180) {
        beam.shine(std::min(0.3f, 0.005f * static_cast<float>(phase - 180)));
    }
    beam.crackle();
}

void sendAttendant(Enemy& boss) {
    // The calls come on ticks 1, 51, 101 and 151 of every 200, and the tick test refuses the first
    // of them. The roll stands before it and uses up a draw even then.
    if (Common::Rnd(100, boss) >= 80 || boss.stateFrame % 200 <= 50) return;
    GameObj* attendant = boss.doSpawn(Common::Rnd(2, boss));
    const Object* door = boss.link(Common::Rnd(100, boss) < 50 ? right : left);
    if (!attendant || !door) return;
    attendant->placeAt(door->position());
    attendant->object().setRotation(door->rotation());
}

Tick fight(Enemy& boss) {
    for (const Side side : {left, right}) slidePart(boss, side);
    sweep(boss);
    for (int number = 0; number < 4; ++number) workBeam(boss, number);
    if (boss.stateFrame % 50 == 1) sendAttendant(boss);
    return Tick::goOn;
}

Tick die(Enemy& boss) {
    // The entry moved the parts out from under the boss, so they are destroyed separately.
    for (const Side side : {left, right}) destroy(boss.link(side));
    finishDying(boss);
    return Tick::end;
}

void dropMissile(Enemy& attendant) {
    GameObj* missile = MapManager::spawnWeapon(&attendant, attendant.pos, Weapon::maliceHoming);
    if (!missile) return;
    missile->removeRangeX = 0;
    missile->hitOwnWalls = true;
    // Tilts the missile below its own heading: with a level forward axis, 0.8 down for 1 ahead is
    // about 39 degrees.
    missile->object().lookAt(attendant.pos + missile->object().forward() + axis::down * 0.8f);
}

Tick flyMissileAttendant(Enemy& attendant) {
    if (attendant.stateFrame == 1) {
        log("malice helper1");
        rollEarlyShootFrame(attendant);
    }
    flyAheadInPlayPlane(attendant);
    // Two missiles in every 90 ticks: a shootFrame of 20 drops them on ticks 20, 30, 110 and 120.
    const int phase = attendant.stateFrame % 90 - attendant.shootFrame;
    if (phase == 0 || phase == 10) dropMissile(attendant);
    return removeOffScreen(attendant, {.fromTick = 61, .x = 2});
}

Tick flyBeamAttendant(Enemy& attendant) {
    if (attendant.stateFrame == 1) attendant.shootFrame = Common::Rnd(50, attendant);
    flyAheadInPlayPlane(attendant);

    const Beam beam(attendant);
    // The phase is not wrapped, so the beam charges once in the state, after a random delay.
    const int phase = attendant.stateFrame - attendant.shootFrame;
    if (phase == 1 || phase == 160) beam.switchOff();
    // Has to follow switchOff(), which would put out the ball that charge() lights.
    if (phase == 1) beam.charge();
    // The ray has grown to 0.495 at phase 109, drops to 0.4 at 110 and is down to nothing by 150.
    if (phase >= 110) {
        beam.shine(std::max(0.0f, 0.5f - 0.01f * static_cast<float>(phase - 100)));
    } else if (phase >= 10) {
        beam.shine(std::min(0.5f, 0.005f * static_cast<float>(phase - 10)));
    }
    beam.crackle();
    return removeOffScreen(attendant, {.fromTick = 61, .x = 2});
}

void prepareMaliceHelper(Enemy& /*helper*/) {
    log("malice helper");
}

// Every kind needs a script below, and every script's state must belong to one of these kinds;
// kindFaults() reports the exceptions.
constexpr int kinds[] = {Enemy::BOSSMALICE, Enemy::BOSSMALICEHELPER1, Enemy::BOSSMALICEHELPER2};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossmalice", .kind = Enemy::BOSSMALICE, .hp = large(280), .traits = trait::intro | trait::scriptedDeath,
     .speed = 0.08f, .weaponResistance = 0.6f, .boss = "MALICE"},
    {.name = "bossmalicehelper1", .kind = Enemy::BOSSMALICEHELPER1, .hp = small(5), .speed = 0.17f,
     .also = prepareMaliceHelper},
    {.name = "bossmalicehelper2", .kind = Enemy::BOSSMALICEHELPER2, .hp = small(5), .speed = 0.17f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSMALICE + Enemy::AI_INTRO, enter, 620}, {Enemy::BOSSMALICE, fight, 630},
    {Enemy::BOSSMALICE + Enemy::AI_DIE, die, 610},     {Enemy::BOSSMALICEHELPER1, flyMissileAttendant, 590},
    {Enemy::BOSSMALICEHELPER2, flyBeamAttendant, 600},
};

}  // namespace

Family maliceFamily() {
    return {"malice", kinds, rows, scripts};
}

}  // namespace game
