/*
 * Plays a walking boss from its entrance to its fight. enter holds it still, plays a sound and
 * hands over to the default state; fight then runs the helpers in a fixed order, with pace setting
 * vel and a single placeAt at the end using it. The helpers take their timing from stateFrame,
 * with cycles of different lengths, so gait, head, missiles, beam and body sections drift against
 * one another until the state is set again.
 */
#include "engine/animation/animation.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// Eight strides forward, a rest, eight strides back, a rest.
constexpr int paceCycle = 700;

void stopLegs(Enemy& boss) {
    if (auto* legs = boss.object().get<Animation>()) legs->stop();
}

// pace asks for the same clip twice in a row, at phases 1 and 141, hence the stop before each
// start.
void restartLegs(Enemy& boss, std::string_view clip) {
    stopLegs(boss);
    boss.doAnim(clip);
}

Tick enter(Enemy& boss) {
    if (boss.stateFrame == 1) boss.doAnim("bosscrushinatorwalk");
    if (boss.stateFrame == 2) stopLegs(boss);
    if (boss.stateFrame == 180) {
        Common::PlayForcedSound(boss.name() + "intro");
        boss.setState(boss.defaultState);
    }
    return Tick::goOn;
}

void pace(Enemy& boss) {
    const int phase = boss.stateFrame % paceCycle;
    if (phase == 1 || phase == 141) restartLegs(boss, "bosscrushinatorwalk");
    if (phase == 351 || phase == 491) restartLegs(boss, "bosscrushinatorwalkb");

    // Clearing vel first is what makes the rests and the gaps between strides. A stride takes 35
    // ticks and moves the boss from about the 2nd to the 27th; eight of them fill phases 0 to 279,
    // and eight more phases 350 to 629, so a full cycle ends where it began.
    boss.vel = Vec3(0);
    if (!isBetween(phase % 35, 2, 27)) return;
    if (phase < 280) boss.vel.x = -boss.walkSpeed;
    if (isBetween(phase, 350, 629)) boss.vel.x = boss.walkSpeed;
}

void nod(Enemy& boss, Object& head) {
    Object& body = boss.object();
    // The head hangs below the neck, so turning the neck would swing it too. Its rotation is saved
    // and put back, which leaves the aim to watchTarget.
    const Quat gaze = head.rotation();
    easeToward(body.child("body/neck"), body.forward() + body.up() * (boss.stateFrame % 500 < 250 ? -0.5f : 0.5f),
               0.04f);
    head.setRotation(gaze);
}

void watchTarget(Enemy& boss, Object& head) {
    if (!boss.targetObj) return;
    if (boss.stateFrame % 60 == 1) boss.shootAngle = snapTo(headingToTarget(boss, head.position()), pi / 4);
    boss.shootAngle = withinSwing(boss, boss.shootAngle, 45);
    easeToward(head, directionOf(boss.shootAngle), 0.01f);
}

void launchMissiles(Enemy& boss) {
    if (boss.stateFrame <= 120) return;
    const int phase = boss.stateFrame % byDifficulty(250, -120);
    // phase does not change in the loop, so all six tubes fire in the same tick, while the sound
    // plays three times, ten ticks apart.
    for (int tube = 1; phase == 10 && tube <= 6; ++tube) {
        const Object& mouth = boss.object().child("body/missilespawner" + std::to_string(tube));
        GameObj* missile = MapManager::spawnWeapon(&boss, mouth.position(), Weapon::crushinatorHoming);
        if (missile) missile->object().setRotation(mouth.rotation());
    }
    if (phase == 0 || phase == 10 || phase == 20) Common::PlaySound("rocketlauncher1");
}

void workBeam(Enemy& boss, Object& head) {
    Object& beam = head.child("beam");
    Object& ball = head.child("ball");
    const int phase = boss.stateFrame % 450;
    if (phase == 1) {
        beam.setActive(false);
        ball.setActive(false);
    }
    if (phase == 301) {
        Common::PlayForcedSound(boss.name() + "laser");
        ball.setActive(true);
    }
    // The ball lights up 60 ticks ahead as a warning. The beam then burns for 90 ticks, until
    // phase 1 comes round.
    if (phase == 361) beam.setActive(true);
    flickerBeam(boss, beam, ball);
}

void raiseSections(Enemy& boss) {
    const auto raise = [&boss](std::string_view path, float height) {
        Object& section = boss.object().child(path);
        // Covers a tenth of the remaining gap per tick: going from 6 to 9, the section reaches
        // 6.3, then 6.57.
        section.setLocalPosition(lerp(section.localPosition(), axis::up * height, 0.1f));
    };
    const int phase = boss.stateFrame % paceCycle;
    raise("body/mid", phase < 150 ? 6 : phase < 470 ? 9 : 4);
    raise("body/mid/top", boss.stateFrame % 800 >= 500 ? 6 : 3);
}

Tick fight(Enemy& boss) {
    if (boss.stateFrame == 1) setRestingDirection(boss, boss.object().forward());
    Object& head = boss.object().child("body/neck/head");
    pace(boss);
    nod(boss, head);
    watchTarget(boss, head);
    // Until 300 ticks after the spawn the boss steps, nods and looks about, but neither moves nor
    // shoots.
    if (Common::FrameCount() < boss.spawnFrame + 300) return Tick::end;

    launchMissiles(boss);
    workBeam(boss, head);
    raiseSections(boss);
    boss.placeAt(boss.pos + boss.vel + MapManager::scrollVel * 0.8f);

    // Brings every peer's copy back into step.
    if (boss.stateFrame % paceCycle == 0 && Common::isMasterClient()) {
        boss.setState(boss.state);
        boss.sendAction();
    }
    return Tick::goOn;
}

void prepareCrushinator(Enemy& boss) {
    boss.coinPos = axis::up * 15.0f;
}

constexpr int kinds[] = {Enemy::BOSSCRUSHINATOR};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bosscrushinator", .kind = Enemy::BOSSCRUSHINATOR, .hp = large(100, 30),
     .traits = trait::intro | trait::untargetable, .speed = 0.15f, .weaponResistance = 0.2f, .boss = "THE CRUSHINATOR",
     .rebuilt = large(60, 40), .also = prepareCrushinator},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSCRUSHINATOR + Enemy::AI_INTRO, enter, 950},
    {Enemy::BOSSCRUSHINATOR, fight, 960},
};

}  // namespace

Family crushinatorFamily() {
    return {"crushinator", kinds, rows, scripts};
}

}  // namespace game
