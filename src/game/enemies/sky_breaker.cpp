/*
 * Moves a large ship that carries enemy bays, and works those bays. cruise steers the hull, drops
 * bombs and looks whether other enemies are still on the ship; when none are, it switches to the
 * dying state, where founder spawns the wreck effect and ends the ship. The bays run workBay on
 * their own tick count.
 */
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/parts.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::camRangeX;
using MapManager::targetCamPos;

constexpr int fxWreck = 3;

/// The ship is longer than the screen, so the bomb starts at the nearest point that shows.
void lobBomb(Enemy& ship) {
    GameObj* bomb = MapManager::spawnWeapon(&ship, ship.pos, Weapon::skybreakerBomb);
    if (!bomb) return;
    bomb->placeAt({clamp(ship.pos.x, targetCamPos.x - camRangeX, targetCamPos.x + camRangeX), ship.pos.y, ship.pos.z});
    ship.shootAngle = snapTo(headingToTarget(ship, bomb->pos), pi / 8);
    // A target 12 units off gives 0.3 a tick and an exact aim. At 30 units it would be 0.75, so
    // the bomb flies at 0.4 along the snapped heading instead. targetObj must be set, which cruise
    // checks.
    bomb->vel = (ship.targetObj->pos - bomb->pos) / 40.0f;
    if (Common::getDist3(bomb->vel) > 0.4f) bomb->vel = directionOf(ship.shootAngle) * 0.4f;
}

Tick cruise(Enemy& ship) {
    ship.vel = flatVelocity(ship, ship.walkSpeed);
    ship.vel.y += 0.025f * std::sin(0.015f * stateTime(ship));
    const bool isMoored = ship.walkSpeed <= 0;
    ship.placeAt(ship.pos + ship.vel + (isMoored ? Vec3(0) : MapManager::scrollVel));

    // Fewer than two means the ship alone, with no other enemy left on it.
    if (ship.stateFrame % 30 == 1 && ship.object().getAllInChildren<Enemy>().size() < 2) {
        ship.setState(Enemy::ENEMYSKYBREAKER + Enemy::AI_DIE);
        ship.sendAction();
    }
    if (ship.stateFrame % 400 == 120 && ship.targetObj) lobBomb(ship);
    return removeOffScreen(ship, {.fromTick = 181, .x = ship.removeRangeX});
}

/// It backs away along the line of sight, so that its wreck falls behind the play.
Tick founder(Enemy& ship) {
    Object& hull = ship.object();
    // Spawned before the ship backs off, so the effect is placed from where the ship was.
    MapManager::spawnOnStage(MapManager::fxList[fxWreck], ship.pos - hull.forward() * 20.0f + hull.up());
    ship.placeAt(ship.pos - normalized(MyCamera::position() - ship.pos) * 15.0f);
    finishDying(ship);
    return Tick::end;
}

Tick workBay(Enemy& bay, int cycle, int fighters, std::string_view clip) {
    if (bay.stateFrame < 80) protect(bay, 2);
    // The tick count runs on while the bay waits beyond the right edge, so its launches keep to
    // the cycle and not to the moment when it appears.
    if (bay.pos.x >= targetCamPos.x + camRangeX || bay.spawnID >= fighters) return Tick::goOn;
    // The clip leads the launch by 30 ticks: with a cycle of 300 it plays at 180 and 480, and
    // fighters leave at 210 and 510.
    if (bay.stateFrame % cycle == 180) bay.doAnim(clip);
    if (bay.stateFrame % cycle == 210) launchFromBay(bay, 0.8f, bay.object().up());
    return Tick::goOn;
}

void prepareMoored(Enemy& ship) {
    // Zero is what cruise reads as moored, so the ship takes no scroll; the slow rise and fall
    // still goes on.
    ship.walkSpeed = 0;
}

constexpr int kinds[] = {Enemy::ENEMYSKYBREAKER, Enemy::ENEMYSKYBREAKERSPAWNER, Enemy::ENEMYSUPERSPAWNER};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyskybreaker", .kind = Enemy::ENEMYSKYBREAKER, .hp = small(30), .traits = trait::untargetable,
     .speed = 0.12f, .removeRangeX = 100},
    {.name = "enemysuperskybreaker", .kind = Enemy::ENEMYSKYBREAKER, .hp = small(30),
     .traits = trait::scriptedDeath | trait::untargetable, .removeRangeX = 260, .also = prepareMoored},
    {.name = "enemyskybreakerspawner", .kind = Enemy::ENEMYSKYBREAKERSPAWNER, .hp = small(5, 3)},
    {.name = "enemysuperspawner", .kind = Enemy::ENEMYSUPERSPAWNER, .hp = small(6, 13)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYSKYBREAKER, cruise, 870},
    {Enemy::ENEMYSKYBREAKER + Enemy::AI_DIE, founder, 830},
    {Enemy::ENEMYSKYBREAKERSPAWNER, [](Enemy& bay) { return workBay(bay, 400, 1, "enemyskyspawneranim"); }, 840},
    {Enemy::ENEMYSUPERSPAWNER, [](Enemy& bay) { return workBay(bay, 300, 2, "enemysuperspawneranim"); }, 850},
};

}  // namespace

Family skyBreakerFamily() {
    return {"sky breaker", kinds, rows, scripts};
}

}  // namespace game
