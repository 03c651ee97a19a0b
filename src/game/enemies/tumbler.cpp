/*
 * Drives a boss made of a hub and the parts linked to it. In the intro the hub winds up its drum
 * while the bots wait under protection; afterwards the hub pools its parts' hit points, registers
 * itself for the boss bar and dies when the pool is empty. Meanwhile the bots circle the camera's
 * target and fire balls. The script table ties a kind, with or without AI_INTRO, to its tick
 * function, and setState moves the hub from one to the other.
 */
#include <limits>

#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/preparations.h"
#include "game/flow/bosses.h"
#include "game/stage/play_field.h"
#include "game/weapons/weapon.h"
#include "services/localisation.h"

namespace game {
namespace {

using MapManager::camRangeX;
using MapManager::camRangeY;
using MapManager::targetCamPos;

/// The hub's first link is the drum, and its angle is in degrees.
void turnDrum(const Enemy& hub) {
    if (Object* drum = hub.link(0)) drum->setEulerAngles({0, 0, hub.angle});
}

Tick spinUp(Enemy& hub) {
    // The two steps add up: the drum rests through tick 420, turns 0.4 degrees a tick up to 540
    // and 1.1 after that, close to the steady 1 of tumble.
    if (hub.stateFrame > 420) hub.angle += 0.4f;
    if (hub.stateFrame > 540) hub.angle += 0.7f;
    turnDrum(hub);
    if (hub.stateFrame > 660) hub.setState(Enemy::BOSSTUMBLER);
    return Tick::goOn;
}

void poolHitPoints(Enemy& hub) {
    hub.hp = hub.maxHP = 0;
    // Link 0 is the drum, so counting starts at 1. A part that is gone adds nothing to either sum.
    for (size_t i = 1; i < hub.objLink.size(); ++i) {
        const GameObj* part = hub.link(i) ? hub.link(i)->get<GameObj>() : nullptr;
        if (!part) continue;
        hub.hp += part->hp;
        hub.maxHP += part->maxHP;
    }
}

Tick tumble(Enemy& hub) {
    hub.angle += 1;
    turnDrum(hub);
    // Must come before the test below, which reads the pooled hp and not the single point from the
    // hub's row.
    poolHitPoints(hub);
    // Only a registered boss's death ends the stage, and the parts may not have outlived the entrance.
    const bool isBeaten = hub.hp <= 0;
    if (hub.stateFrame == 1 || isBeaten) GameUI::setBoss(hub, services::localise("TUMBLER"));
    if (isBeaten) hub.setState(Enemy::S_DIE);
    return Tick::goOn;
}

Tick waitForDrum(Enemy& bot) {
    protect(bot, 2);
    if (bot.stateFrame > 600) bot.setState(bot.defaultState);
    return Tick::goOn;
}

/// Where its orbit leaves the play area it slides along the edge.
void orbit(Enemy& bot) {
    bot.angle = Common::turnTo(bot.angle, bot.targetAngle, 0.02f);
    const Vec3 point = targetCamPos + directionOf(bot.angle) * 30.0f;
    // Each axis is clamped by itself, 2 units inside the camera's range. With a range of 20, a
    // point 30 to the right is held at 18.
    bot.pos.x = clamp(point.x, targetCamPos.x - camRangeX + 2, targetCamPos.x + camRangeX - 2);
    bot.pos.y = clamp(point.y, targetCamPos.y - camRangeY + 2, targetCamPos.y + camRangeY - 2);
    bot.place();
}

void fireBall(Enemy& bot) {
    bot.shootAngle = headingToTarget(bot) + (Common::Rnd(1.0f, bot) - 0.5f);
    GameObj* ball = fire(bot, Weapon::invidiousBall, bot.pos, bot.shootAngle);
    if (!ball) return;
    ball->object().setLocalScale({1, 2.3f, 1});
    moveForward(ball->object(), 2);
}

Tick circle(Enemy& bot) {
    // At ticks 1, 31, 61 and so on the goal moves on by 1, or back by a net 0.5 when the roll is
    // below 30.
    if (bot.stateFrame % 30 == 1) {
        bot.targetAngle += 1;
        if (Common::Rnd(100, bot) < 30) bot.targetAngle -= 1.5f;
    }
    bot.object().lookAt(bot.targetObj ? bot.targetObj->pos + axis::back * 6.0f : targetCamPos + axis::back * 10.0f);
    orbit(bot);
    if (bot.stateFrame % byDifficulty(80, -25) == 0 && bot.targetObj) fireBall(bot);
    return Tick::goOn;
}

// It dies only through its parts.
void prepareTumblerHub(Enemy& hub) {
    hub.invFrame = std::numeric_limits<int>::max();
}

constexpr int kinds[] = {Enemy::BOSSTUMBLER, Enemy::BOSSTUMBLERBOT};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bosstumbler", .kind = Enemy::BOSSTUMBLER, .hp = fixed(1),
     .traits = trait::intro | trait::hpOnly | trait::untargetable, .also = prepareTumblerHub},
    {.name = "bosstumblerbot", .kind = Enemy::BOSSTUMBLERBOT, .hp = large(150, 190), .traits = trait::intro,
     .also = prepare::bossPart},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSTUMBLER + Enemy::AI_INTRO, spinUp, 70},
    {Enemy::BOSSTUMBLER, tumble, 80},
    {Enemy::BOSSTUMBLERBOT + Enemy::AI_INTRO, waitForDrum, 90},
    {Enemy::BOSSTUMBLERBOT, circle, 100},
};

}  // namespace

Family tumblerFamily() {
    return {"tumbler", kinds, rows, scripts};
}

}  // namespace game
