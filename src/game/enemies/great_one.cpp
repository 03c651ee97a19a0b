/*
 * Drives a boss that stays unseen for its intro, then fades in while it drifts left and fights.
 * prepareGreatOne makes the sprites clear, enter waits out the intro, and fight then calls loom,
 * pullFaces and attack on each tick and brings in minions. These share stateFrame but use cycles
 * of different lengths, so their combinations keep shifting. The fade lives in boss.alpha, which
 * enter sets to 0 and loom raises.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/parts.h"
#include "game/enemies/preparations.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

// The order is that of the boss's links, as each name serves as an index; prepareGreatOne uses the
// same positions as plain numbers.
enum Link { face, worm, body, innerGlow, outerGlow, firingPoint };

Tick enter(Enemy& boss) {
    if (boss.stateFrame == 1) boss.alpha = 0;
    if (boss.stateFrame > 600) switchTogether(boss, boss.defaultState);
    return Tick::goOn;
}

void loom(Enemy& boss) {
    // The drift covers its 8 units in about 800 ticks, while the fade below needs about 200. At an
    // alpha of 0.5 the inner glow stands at 0.15 and the outer at 0.2.
    if (boss.pos.x > boss.spawnPos.x - 8) boss.pos.x -= 0.01f;
    boss.place();

    if (boss.alpha < 1) boss.alpha += 0.005f;
    const auto tint = [&boss](Link part, Color color) {
        if (auto* sprite = linked(boss, part).getInChildren<SpriteRenderer>()) sprite->color = color;
    };
    tint(body, white.withAlpha(boss.alpha));
    tint(innerGlow, {0, 0.4f, 0.5f, 0.3f * boss.alpha});
    tint(outerGlow, {0, 0.4f, 0.5f, 0.4f * boss.alpha});
}

void pullFaces(Enemy& boss) {
    const int phase = boss.stateFrame % 900;
    if (phase == 1 || phase == 400) playClip(linked(boss, face), "bossgreatoneanim");
    if (phase == 200) playClip(linked(boss, face), "bossgreatonemouth");
}

/// The boss stands behind the play plane, so the ball is brought forward along the line of sight.
void throwBall(Enemy& boss) {
    GameObj* ball = MapManager::spawnWeapon(&boss, linked(boss, firingPoint).position(), Weapon::greatOneBall);
    if (!ball) return;
    Object& shot = ball->object();
    // Facing the camera first makes forward() the line of sight for the 25 units; the ball is
    // turned left only once it is in place.
    shot.lookAt(MyCamera::position());
    ball->placeAt(shot.position() + shot.forward() * 25.0f);
    shot.lookAt(ball->pos + axis::left);
}

/// It can be hurt only while its firing point shows.
void attack(Enemy& boss) {
    constexpr int opens = 280;
    const int phase = boss.stateFrame % 450;
    if (phase < opens) protect(boss, 2);
    // The firing point shows from phase 280 until phase 1 of the next cycle, and the ball follows
    // 20 ticks after it appears.
    if (phase == 1 || phase == opens) {
        linked(boss, firingPoint).setActive(phase == opens);
        playClip(linked(boss, worm), phase == opens ? "enemygreatwormattack" : "enemygreatwormanim");
    }
    if (phase == 300) throwBall(boss);
}

void callMinion(Enemy& boss) {
    GameObj* minion = boss.doSpawn(0);
    // Of 100 even rolls, 60 put the minion above the screen and 40 below. The roll is made even
    // when nothing was spawned.
    const float side = Common::Rnd(100, boss) < 60 ? 1 : -1;
    if (minion) minion->placeAt(targetCamPos + Vec3(0, side * (MapManager::camRangeY + 3), -8));
}

void callWorm(Enemy& boss) {
    GameObj* minion = boss.doSpawn(1);
    if (!minion) return;
    minion->placeAt(targetCamPos + Vec3(-40, 30, 0));
    minion->object().setEulerAngles({87, 150, -25});
}

Tick fight(Enemy& boss) {
    loom(boss);
    pullFaces(boss);
    attack(boss);
    if (boss.stateFrame % 60 == 1) callMinion(boss);
    if (boss.stateFrame % 1800 == 1090) callWorm(boss);
    return Tick::goOn;
}

void prepareGreatOne(Enemy& boss) {
    // These are body, innerGlow and outerGlow. They must start clear, since loom, which colours
    // them, does not run during the intro.
    for (const size_t index : {2, 3, 4}) prepare::tintSprite(boss.link(index), white.withAlpha(0));
}

constexpr int kinds[] = {Enemy::BOSSGREATONE};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossgreatone", .kind = Enemy::BOSSGREATONE, .hp = small(150, 100), .traits = trait::intro, .speed = 0.3f,
     .weaponResistance = 0.4f, .boss = "THE GREAT ONE", .also = prepareGreatOne},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSGREATONE + Enemy::AI_INTRO, enter, 330},
    {Enemy::BOSSGREATONE, fight, 410},
};

}  // namespace

Family greatOneFamily() {
    return {"great one", kinds, rows, scripts};
}

}  // namespace game
