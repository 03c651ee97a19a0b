/*
 * Scripts for enemies that cross the screen: each takes its course when its state starts, keeps to
 * it while it fires, spins or drops something, and most are removed once off the screen. Two of
 * them share the same start and the same level shot. One kind first slides in from above or below
 * under its own entrance script, which relies on the place its prepare function gave it, and then
 * switches to its crossing state.
 */
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

void aimBaby(Enemy& baby) {
    const int reach = baby.pos.y < targetCamPos.y ? 20 : 40;
    // Below the camera's centre it starts within 20 of it sideways, otherwise within 40. This
    // comes before the target and heading are worked out, as both should start from the new place.
    baby.pos.x = targetCamPos.x - static_cast<float>(reach) + static_cast<float>(Common::Rnd(2 * reach));
    baby.targetObj = MapManager::getClosestEnemy(&baby);
    if (!baby.targetObj) baby.targetPos.x = targetCamPos.x - 30 + rollWhole(baby, 60);
    const Vec3 goal = baby.targetObj ? baby.targetObj->pos : baby.targetPos;

    // Snaps to one of sixteen headings, 22.5 degrees apart; a heading of 0.5 radians becomes about
    // 0.393.
    baby.angle = snapTo(headingOf(goal - baby.pos), pi / 8);
    baby.vel = directionOf(baby.angle) * baby.walkSpeed;
    baby.place();
    baby.object().lookAt(baby.pos + baby.vel);
    // Kept after the turn, so that dashBaby can replace only the roll each tick without losing the
    // heading.
    baby.euler = baby.object().eulerAngles();
}

Tick dashBaby(Enemy& baby) {
    // Aimed once, so it doesn't chase a target that moves away.
    if (baby.stateFrame == 1) aimBaby(baby);
    baby.euler.z = 4 * stateTime(baby);
    baby.object().setEulerAngles(baby.euler);
    moveWithScroll(baby);
    return removeOffScreen(baby, {.fromTick = 181, .x = 2, .y = 2});
}

void setOut(Enemy& enemy) {
    if (enemy.stateFrame == 1) enemy.vel = (enemy.pos.x > targetCamPos.x ? axis::left : axis::right) * enemy.walkSpeed;
    if (enemy.stateFrame == 1 || enemy.stateFrame == 21) Common::PlaySound("lasershot");
}

/// Straight along the screen, from anywhere on a face of that height.
void fireLevel(Enemy& enemy, float height) {
    const Vec3 forward = enemy.object().forward();
    // Spreads the shots evenly about the middle: a height of 4.6 gives offsets from -2.3 to 2.3.
    const Vec3 muzzle = enemy.pos + axis::up * (Common::Rnd(height, enemy) - height / 2) + forward * 2.0f;
    GameObj* laser = MapManager::spawnWeapon(&enemy, muzzle, Weapon::weaponLaserGreen);
    // Only the sideways part of the facing is used, so the laser stays level when the model tilts.
    // The enemy has to face at least partly along x for this to give a direction.
    if (laser) laser->object().lookAt(muzzle + axis::right * forward.x);
}

Tick swimVulprawn(Enemy& prawn) {
    setOut(prawn);
    // Shots come in groups of three: frames 1, 17 and 33 fire, 49 falls in the pause, then 65, 81
    // and 97 fire.
    if (prawn.stateFrame % 16 == 1 && prawn.stateFrame % 60 < 40) fireLevel(prawn, 4.6f);
    // Follows the scroll sideways only, so the camera's rise or fall does not carry it along.
    prawn.placeAt(prawn.pos + prawn.vel + axis::right * MapManager::scrollVel.x);
    return removeOffScreen(prawn, {.fromTick = 61, .x = 2});
}

Tick slideWatcherIn(Enemy& watcher) {
    if (watcher.stateFrame == 1) {
        watcher.object().lookAt(watcher.pos + axis::back);
        watcher.vel = (watcher.pos.y < targetCamPos.y ? axis::up : axis::down) * 0.3f;
    }
    // Renewed on each tick, which keeps it protected through the whole entrance.
    protect(watcher, 2);
    if (watcher.stateFrame > 40) {
        const Vec3 inward = watcher.pos.x < targetCamPos.x ? axis::right : axis::left;
        watcher.targetPos = watcher.pos + inward;
        easeToward(watcher.object(), inward + axis::back * 0.4f, 0.05f);
    }
    // Brakes before the switch of state; five such ticks leave about a third of the speed.
    if (isBetween(watcher.stateFrame, 60, 69)) watcher.vel *= 0.8f;
    moveWithScroll(watcher);
    // Reached on frame 71. The default state is the kind's own, where flyWatcher takes over and
    // setOut gives a new sideways velocity.
    if (watcher.stateFrame > 70) watcher.setState(watcher.defaultState);
    return Tick::goOn;
}

Tick flyWatcher(Enemy& watcher) {
    setOut(watcher);
    if (watcher.stateFrame % 20 == 1) fireLevel(watcher, 4);
    moveWithScroll(watcher);
    return removeOffScreen(watcher, {.fromTick = 61, .x = 2});
}

Tick flyBomber(Enemy& bomber) {
    flyAhead(bomber);
    if (bomber.stateFrame == 22) MapManager::spawnWeapon(&bomber, bomber.pos, Weapon::weaponNapalmEnemy);
    return Tick::goOn;
}

void prepareWatcher(Enemy& watcher) {
    // Moves it 20 further out on the side where it spawned. At 0.3 a tick the entrance covers
    // about 18 of that before braking, so the two numbers belong together.
    const bool isAbove = watcher.spawnPos.y > MapManager::targetCamPos.y;
    watcher.placeAt(watcher.spawnPos + (isAbove ? axis::up : axis::down) * 20.0f);
}

void prepareBaby(Enemy& baby) {
    // At difficulty 1 this gives 0.48 to 0.68. The row states no speed, so this is the only place
    // in the catalogue that sets it.
    baby.walkSpeed = Common::Rnd(0.2f, baby) + 0.34f + 0.14f * GameUI::difficulty;
}

constexpr int kinds[] = {Enemy::ENEMYBOMBER1, Enemy::ENEMYWATCHER1, Enemy::ENEMYBABY, Enemy::ENEMYVULPRAWN};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemybomber1", .kind = Enemy::ENEMYBOMBER1, .hp = small(15), .traits = trait::hpOnly | trait::cruises,
     .speed = 1.2f},
    {.name = "enemywatcher1", .kind = Enemy::ENEMYWATCHER1, .hp = small(6, 9), .traits = trait::intro | trait::cruises,
     .speed = 0.3f, .rewardRatio = 1.5f, .also = prepareWatcher},
    {.name = "enemybaby", .kind = Enemy::ENEMYBABY, .hp = small(0.25f), .traits = trait::hpOnly, .also = prepareBaby},
    {.name = "enemyvulprawn", .kind = Enemy::ENEMYVULPRAWN, .hp = small(18, 60), .speed = 0.16f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYBABY, dashBaby, 480},
    {Enemy::ENEMYVULPRAWN, swimVulprawn, 470},
    {Enemy::ENEMYWATCHER1 + Enemy::AI_INTRO, slideWatcherIn, 670},
    {Enemy::ENEMYWATCHER1, flyWatcher, 680},
    {Enemy::ENEMYBOMBER1, flyBomber, 1240},
};

}  // namespace

Family crosserFamily() {
    return {"crossers", kinds, rows, scripts};
}

}  // namespace game
