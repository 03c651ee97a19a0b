/*
 * Lets an enemy flit about its spawn point and spit balls to the side it faces. haunt moves it
 * with hover first, then uses the phase of a cycle set by difficulty to start a clip, spit, and
 * return to the idle clip.
 */
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// About the place where it began; it does not ride with the scroll.
void hover(Enemy& guki) {
    // Each 30 ticks bring a new point, up to 2 to either side of spawnPos and 5 above or below.
    if (guki.stateFrame % 30 == 1) {
        guki.targetPos.x = guki.spawnPos.x - 2 + Common::Rnd(4.0f, guki);
        guki.targetPos.y = guki.spawnPos.y - 5 + Common::Rnd(10.0f, guki);
    }
    turnToward(guki, guki.targetPos, 0.1f);
    setCourse(guki);
    if (guki.targetObj && guki.targetObj->pos.x != guki.pos.x) {
        guki.object().setEulerAngles({0, guki.targetObj->pos.x < guki.pos.x ? 230 : 140, 0});
    }
    // The speed swings between 0.15 and 0.45.
    guki.walkSpeed = 0.3f + 0.15f * std::sin(0.02f * stateTime(guki));
    guki.placeAt(guki.pos + guki.vel);
}

void spit(Enemy& guki) {
    const Vec3 forward = guki.object().forward();
    GameObj* ball = MapManager::spawnWeapon(&guki, guki.pos + forward * 2.0f, Weapon::gukiBall);
    if (ball) ball->object().setEulerAngles({0, forward.x > 0 ? 90 : -90, 0});
}

Tick haunt(Enemy& guki) {
    hover(guki);
    // The cycle must stay longer than 29 ticks, or the phases below would not all be reached.
    const int phase = guki.stateFrame % byDifficulty(70, -30);
    if (phase == 10) guki.doAnim(guki.name() + "fireball");
    if (phase == 22) spit(guki);
    if (phase == 29) guki.doAnim(guki.name() + "anim");
    return Tick::goOn;
}

constexpr int kinds[] = {Enemy::ENEMYGUKI};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemygouki", .kind = Enemy::ENEMYGUKI, .hp = small(30, 25), .speed = 0.3f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYGUKI, haunt, 420},
};

}  // namespace

Family gukiFamily() {
    return {"guki", kinds, rows, scripts};
}

}  // namespace game
