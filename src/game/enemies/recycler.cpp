/*
 * Runs a boss that lives by its core: the fight copies the core's hit points every tick and dies
 * with it. On a cycle of 700 ticks its hatches drop trash, and trains come in first from the right
 * and then from the left. The bot, the trains and the trash are enemies with scripts of their own.
 * The boss only places and turns what it spawns, and their scripts take the heading and the
 * movement from there.
 */
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/parts.h"
#include "game/enemies/preparations.h"
#include "game/flow/bosses.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"
#include "services/localisation.h"

namespace game {
namespace {

using MapManager::targetCamPos;

/// Its links are the hatches and then the core; its spawns the kinds of trash and then the train.
constexpr int hatchCount = 4;
constexpr int coreLink = 4;
constexpr int trashKinds = 4;
constexpr int trainSpawn = 4;
constexpr int cycle = 700;

// Does nothing once isBoss is set, so the fight can call it every tick.
void announce(Enemy& boss) {
    if (!boss.isBoss) GameUI::setBoss(boss, services::localise("RECYCLER"));
}

Tick enter(Enemy& boss) {
    if (boss.stateFrame == 240) announce(boss);
    // The fight has a later turn and this returns goOn, so the fight runs at once at state tick 0.
    // Its set-up waits for state tick 1.
    if (boss.stateFrame > 480) switchTogether(boss, boss.defaultState);
    return Tick::goOn;
}

// Works by the global frame count, with shootFrame as the frame of the next release. The clip
// starts 12 frames ahead, so every wait set for shootFrame must be longer than that or the hatch
// would not be seen to open.
void workHatches(Enemy& boss) {
    const int now = Common::FrameCount();
    Object& hatch = linked(boss, boss.spawnID % hatchCount);
    if (now == boss.shootFrame - 12) playClip(hatch, "bossrecycleranim");
    if (now != boss.shootFrame) return;

    if (GameObj* trash = boss.doSpawn(Common::Rnd(trashKinds, boss))) trash->placeAt(hatch.position());
    // Waits 15 to 64 frames, which leaves room for the 12 of the clip.
    boss.shootFrame = now + 15 + Common::Rnd(50, boss);
    // Rests the hatches for the end of the cycle. After a release at tick 510 the next would be
    // due at 760, but the state starts over at 701 and sets a new shootFrame.
    if (boss.stateFrame % cycle > 500) boss.shootFrame = now + 250;
}

void sendTrain(Enemy& boss, float side, bool isDiving) {
    GameObj* train = boss.doSpawn(trainSpawn);
    // The seed and the height are drawn before the check for a train, so a failed spawn still
    // moves the boss's rndID on. Each train gets a new seed, so that trains do not all wander
    // alike.
    const int seed = ++boss.rndID;
    const float height = Common::Rnd(18.0f, boss) - 16;
    if (!train) return;
    train->rndID = seed;
    train->placeAt(targetCamPos + Vec3(side * (MapManager::camRangeX + 2), height, 0));
    // Aims at a point 30 above or below the camera point, so the train enters on a slant. flyTrain
    // takes its first heading from this.
    train->object().lookAt(targetCamPos + (isDiving ? axis::down : axis::up) * 30.0f);
}

Tick fight(Enemy& boss) {
    // A peer's message can cut the entrance short, and the core can be shot out before it ends.
    announce(boss);
    if (boss.stateFrame == 1) boss.shootFrame = Common::FrameCount() + 20 + Common::Rnd(20, boss);
    const GameObj* core = linkedActor(boss, coreLink);
    // A core that is gone counts as 0 hit points, which ends the fight just as a drained one does.
    boss.hp = core ? core->hp : 0;
    if (boss.hp <= 0) {
        boss.setState(boss.dieState);
        return Tick::end;
    }

    workHatches(boss);
    const int phase = boss.stateFrame % cycle;
    // Ten trains from the right, at ticks 406, 421 and so on to 541. The test against 30 makes
    // them alternate: 406 climbs, 421 dives.
    if (isBetween(phase, 401, 549) && boss.stateFrame % 15 == 1) sendTrain(boss, 1, boss.stateFrame % 30 == 1);
    // Six from the left, at ticks 551 to 676, beginning with a dive.
    if (phase > 550 && boss.stateFrame % 25 == 1) sendTrain(boss, -1, boss.stateFrame % 50 == 1);
    if (boss.stateFrame > cycle) switchTogether(boss, boss.state);
    return Tick::goOn;
}

Tick holdBot(Enemy& bot) {
    if (bot.stateFrame > 1020) switchTogether(bot, bot.defaultState);
    return Tick::goOn;
}

void fireBotLaser(Enemy& bot) {
    // Keeps only the sign of the facing, so the laser flies level to the left or right even while
    // the bot is still turning.
    const Vec3 ahead = normalized(axis::right * bot.object().forward().x);
    // The roll is 0 or 1, so the laser leaves at the bot's height or 2 above it.
    const Vec3 muzzle = bot.pos + ahead * 4.0f + axis::up * (2 * rollWhole(bot, 2));
    GameObj* laser = MapManager::spawnWeapon(&bot, muzzle, Weapon::weaponLaserPink);
    if (laser) laser->object().setEulerAngles({0, 90 * ahead.x, 0});
    Common::PlaySound("lasershot");
}

/// To the middle height, across the screen, and back to the height at which it began.
Tick patrolBot(Enemy& bot) {
    const int phase = bot.stateFrame % 900;
    const float inward = bot.pos.x < targetCamPos.x ? 1 : -1;
    if (phase == 1) bot.targetPos = {bot.pos.x, targetCamPos.y, bot.pos.z};
    if (phase >= 200 && std::abs(bot.pos.x - bot.targetPos.x) < bot.walkSpeed) {
        easeToward(bot.object(), {inward, 0, -0.8f}, 0.05f);
    }
    if (phase == 200) bot.targetPos.x = targetCamPos.x + inward * 24;
    if (phase == 430) bot.targetPos.y = bot.spawnPos.y;

    bot.vel = stepToTargetPos(bot);
    // Crossing comes before climbing: the height waits until x is within a step of its goal, where
    // stepToward gives 0.
    if (bot.vel.x != 0) bot.vel.y = 0;
    bot.object().setPosition(bot.pos + bot.vel + MapManager::scrollVel);
    // Three lasers, at phases 201, 211 and 221, as the bot sets out across the screen.
    if (isBetween(phase, 201, 229) && bot.stateFrame % 10 == 1) fireBotLaser(bot);
    return Tick::goOn;
}

Tick flyTrain(Enemy& train) {
    if (train.stateFrame == 1) train.angle = headingOf(train.object().forward());
    if (train.stateFrame % 180 == 1 && train.isOwnedLocally()) train.sendAction();
    if (train.stateFrame % 100 == 1) {
        train.targetPos.x = targetCamPos.x - 30 + Common::Rnd(60.0f, train);
        train.targetPos.y = targetCamPos.y - 25 + Common::Rnd(40.0f, train);
    }
    if (train.stateFrame % 5 == 1 && train.targetObj) {
        // Chases during ticks 1 to 60 and 101 to 160 of every 400, and otherwise makes for the
        // point rolled above. Without a target it does not steer at all.
        const bool isChasing = train.stateFrame % 100 <= 60 && train.stateFrame % 400 <= 180;
        steerToward(train, isChasing ? train.targetObj->pos : train.targetPos, 0.15f);
    }
    flyAheadInPlayPlane(train);
    return removeOffScreen(train, {.fromTick = 181, .x = 20, .y = 20});
}

Tick dropTrash(Enemy& trash) {
    trash.vel = axis::down * trash.walkSpeed;
    // The angle is in degrees here, unlike the train's heading: at 1.6 a tick, a full turn takes
    // 225 ticks.
    trash.angle += 1.6f;
    trash.object().setEulerAngles({trash.angle, 110, 30});
    moveWithScroll(trash);
    // Nothing hurts it below the screen: unshot, it would fall for ever, each drop adding pieces that run and
    // collide until the fight ends.
    return removeOffScreen(trash, {.fromTick = 181, .y = 20});
}

constexpr int kinds[] = {Enemy::BOSSRECYCLER, Enemy::BOSSRECYCLERBOT, Enemy::BOSSRECYCLERTRASH,
                         Enemy::BOSSRECYCLERTRAIN};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossrecycler", .kind = Enemy::BOSSRECYCLER, .hp = large(200, 20), .traits = trait::intro},
    // The Recycler shows the hit points of its core against its own, so the core is given as many.
    {.name = "bossrecyclercore", .hp = large(200, 20)},
    {.name = "bossrecyclerbot", .kind = Enemy::BOSSRECYCLERBOT, .hp = large(140, 100), .traits = trait::intro,
     .speed = 0.25f, .also = prepare::bossPart},
    {.name = "bossrecyclertrain", .kind = Enemy::BOSSRECYCLERTRAIN, .hp = fixed(1), .traits = trait::hpOnly,
     .speed = 0.4f, .speedUp = 0.1f},
    {.name = "bossrecyclertrash*", .kind = Enemy::BOSSRECYCLERTRASH, .hp = large(2, 2), .speed = 0.28f,
     .speedUp = 0.05f},
    {.name = "bossrecyclertrash4", .kind = Enemy::BOSSRECYCLERTRASH, .hp = large(6, 12)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSRECYCLER + Enemy::AI_INTRO, enter, 570},
    {Enemy::BOSSRECYCLER, fight, 580},
    {Enemy::BOSSRECYCLERBOT + Enemy::AI_INTRO, holdBot, 560},
    {Enemy::BOSSRECYCLERBOT, patrolBot, 530},
    {Enemy::BOSSRECYCLERTRAIN, flyTrain, 540},
    {Enemy::BOSSRECYCLERTRASH, dropTrash, 550},
};

}  // namespace

Family recyclerFamily() {
    return {"recycler", kinds, rows, scripts};
}

}  // namespace game
