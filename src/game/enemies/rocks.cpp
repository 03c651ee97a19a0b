/*
 * Sends rocks and boulders drifting through the play area and breaks them up when they are shot.
 * setAdrift picks a velocity on the first tick of a state, and the drift scripts then apply it,
 * roll the body to match and remove what falls behind. Those with a scripted death shed pieces in
 * their AI_DIE state before finishDying hands them to the standard one.
 */
#include "engine/physics/rigidbody.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/parts.h"
#include "game/stage/play_field.h"

namespace game {
namespace {

using MapManager::camRangeX;
using MapManager::camRangeY;
using MapManager::targetCamPos;

void setAdrift(Enemy& rock, bool isLoose) {
    rock.rigidbody->isKinematic = !isLoose;
    // Makes for the camera point, give or take up to 1 radian, so that rocks from one place spread
    // out.
    rock.angle = headingOf(targetCamPos - rock.pos) + Common::Rnd(2.0f, rock) - 1;
    // The scroll goes into the velocity once, here, so the drift scripts must not add it again as
    // moveWithScroll would.
    rock.vel = MapManager::scrollVel + directionOf(rock.angle) * rock.walkSpeed;
    rock.vel.z = 0;
}

/// Turning with its position makes it look as if it rolled.
void roll(Enemy& rock) {
    rock.pos.z = targetCamPos.z;
    rock.object().setEulerAngles({30 * rock.pos.y, 0, 30 * rock.pos.x});
}

// Compares the last step with the velocity that was meant to make it, so it must run before the
// rock moves again.
void bounce(Enemy& rock) {
    // Sets the sign instead of flipping it. A rock still beyond the edge on the next tick would
    // otherwise be turned outward again.
    if (rock.pos.y > targetCamPos.y + camRangeY - 2) rock.vel.y = -std::abs(rock.vel.y);
    if (rock.pos.y < targetCamPos.y - camRangeY + 2) rock.vel.y = std::abs(rock.vel.y);
    // It fell short of its last step, so a wall has pushed it back.
    if (std::abs(rock.pos.x - rock.oldPos.x) < std::abs(0.7f * rock.vel.x)) rock.vel.x = -rock.vel.x;
    // With vel.y at 0.1, a step of less than 0.07 counts as blocked and sends the rock back.
    if (std::abs(rock.pos.y - rock.oldPos.y) < std::abs(0.7f * rock.vel.y)) rock.vel.y = -rock.vel.y;
}

Tick driftRock(Enemy& rock) {
    if (rock.stateFrame == 1) setAdrift(rock, true);
    // This kind gathers speed to the left until it reaches about 0.6 a tick.
    if (rock.state == Enemy::ENEMYROCK3 && rock.vel.x > -0.6f) rock.vel.x -= 0.01f;
    roll(rock);
    bounce(rock);
    rock.object().moveBy(rock.vel);
    // The script does the moving. Speed left over from a collision would otherwise carry the rock
    // on besides.
    rock.rigidbody->velocity = Vec3(0);
    return removeBehind(rock, camRangeX - 10);
}

Tick splitRock(Enemy& rock) {
    // One that rolls out of play on the way goes whole.
    if (driftRock(rock) == Tick::end) return Tick::end;
    const bool isLarge = rock.state == Enemy::ENEMYROCK1 + Enemy::AI_DIE;
    if (isLarge) {
        for (const float heading : {0.0f, 2.0f, 4.0f}) shedPiece(rock, 0, heading, 2);
    }
    // A large rock sheds three of its first spawn and four of its second; a smaller one sheds four
    // of its first.
    for (const float heading : {3.5f, 4.0f, 4.5f, 5.0f}) shedPiece(rock, isLarge ? 1 : 0, heading, 2);
    finishDying(rock);
    rock.sendAction();
    return Tick::end;
}

// Does not bounce, so it holds the course that it got at state tick 1, and it moves through its
// rigidbody.
Tick driftBoulder(Enemy& boulder) {
    if (boulder.stateFrame == 1) setAdrift(boulder, true);
    roll(boulder);
    boulder.rigidbody->movePosition(boulder.pos + boulder.vel);
    boulder.rigidbody->velocity = Vec3(0);
    return removeBehind(boulder, camRangeX - 10);
}

Tick breakBoulder(Enemy& boulder) {
    for (const float heading : {0.0f, 1.5f, 3.0f, 4.5f}) shedPiece(boulder, 0, heading, 2);
    finishDying(boulder);
    boulder.sendAction();
    return Tick::end;
}

// Kinematic, so collisions do not push it, and its protection is renewed every tick.
Tick hurtleHardBoulder(Enemy& boulder) {
    if (boulder.stateFrame == 1) setAdrift(boulder, false);
    protect(boulder, 2);
    // Pulls the speed toward -1, where 0.99 * -1 - 0.01 is -1 again, while the vertical part fades
    // away. Whatever its first heading, it ends up hurtling left.
    boulder.vel.x = 0.99f * boulder.vel.x - 0.01f;
    boulder.vel.y *= 0.99f;
    roll(boulder);
    boulder.placeAt(boulder.pos + boulder.vel);
    return removeBehind(boulder, camRangeX + 20);
}

void prepareSlowDrift(Enemy& rock) {
    // From 0.07 to 0.11 a tick. setAdrift reads it at state tick 1, so it has to be set before
    // then.
    rock.walkSpeed = Common::Rnd(0.04f) + 0.07f;
}

void prepareFastDrift(Enemy& boulder) {
    boulder.walkSpeed = Common::Rnd(0.05f) + 0.2f;
}

constexpr int kinds[] = {Enemy::ENEMYROCK1, Enemy::ENEMYROCK2, Enemy::ENEMYROCK3, Enemy::ENEMYBOULDER1,
                         Enemy::ENEMYBOULDER2};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemyrock1", .kind = Enemy::ENEMYROCK1, .hp = small(7), .traits = trait::scriptedDeath,
     .rewardRatio = 0.5f, .also = prepareSlowDrift},
    {.name = "enemyrock2", .kind = Enemy::ENEMYROCK2, .hp = small(7), .traits = trait::scriptedDeath,
     .rewardRatio = 0.5f, .also = prepareSlowDrift},
    {.name = "enemyrock3", .kind = Enemy::ENEMYROCK3, .hp = small(4), .rewardRatio = 0, .also = prepareSlowDrift},
    {.name = "enemyboulder1", .kind = Enemy::ENEMYBOULDER1, .hp = small(11), .traits = trait::scriptedDeath,
     .also = prepareSlowDrift},
    {.name = "enemyboulder2", .kind = Enemy::ENEMYBOULDER2, .also = prepareFastDrift},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYROCK1, driftRock, 1130},
    {Enemy::ENEMYROCK2, driftRock, 1130},
    {Enemy::ENEMYROCK3, driftRock, 1130},
    {Enemy::ENEMYROCK1 + Enemy::AI_DIE, splitRock, 1140},
    {Enemy::ENEMYROCK2 + Enemy::AI_DIE, splitRock, 1150},
    {Enemy::ENEMYBOULDER1, driftBoulder, 650},
    {Enemy::ENEMYBOULDER1 + Enemy::AI_DIE, breakBoulder, 660},
    {Enemy::ENEMYBOULDER2, hurtleHardBoulder, 640},
};

}  // namespace

Family rockFamily() {
    return {"rocks", kinds, rows, scripts};
}

}  // namespace game
