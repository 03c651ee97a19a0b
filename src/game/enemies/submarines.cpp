/*
 * Sails submarines that lay blocks on the grid as they go. On tick 1 launch snaps the position to
 * a cell and empties the single link; after that, every tick moves first and then lays. The zigzag
 * kind also picks its turning side on tick 1, and its state remembers that side.
 */
#include "game/enemies/family.h"
#include "game/enemies/mine.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

void cruise(Enemy& submarine) {
    submarine.vel = submarine.object().forward() * submarine.walkSpeed;
}

/// From here on its one link is the block that it laid last.
void launch(Enemy& submarine) {
    submarine.objLink.assign(1, nullptr);
    submarine.pos = Mine::snapToCell(submarine.pos);
    cruise(submarine);
}

void layBlock(Enemy& submarine) {
    const Mine* holder = Mine::getMine(submarine.pos);
    // If the block in this cell is the one in link 0, it was laid here on an earlier tick, so the
    // submarine does not lay one every tick. launch must have sized the list first.
    if (submarine.objSpawn.empty() || (holder && &holder->object() == submarine.link(0))) return;
    submarine.objLink.assign(1, MapManager::spawnOnStage(submarine.objSpawn[0], submarine.pos));
}

Tick moveAndLay(Enemy& submarine) {
    submarine.placeAt(submarine.pos + submarine.vel);
    layBlock(submarine);
    return removeOffScreen(submarine, {.fromTick = 61, .x = 0, .y = 0});
}

Tick sailStraight(Enemy& submarine) {
    if (submarine.stateFrame == 1) launch(submarine);
    return moveAndLay(submarine);
}

/// It turns toward the middle of the screen, from whichever corner it came.
void chooseSide(Enemy& submarine) {
    submarine.startAngle = submarine.angle = headingOf(submarine.object().forward());
    // Positive for the upper right and lower left corners. A submarine sailing down from the upper
    // right has the heading pi, and the second state's pi / 2 turns it left, toward the middle.
    const float diagonal = signOf(submarine.spawnPosScreen.x) * signOf(submarine.spawnPosScreen.y);
    const bool isVertical = std::abs(submarine.vel.x) < 0.1f;
    // Written to the field directly, so the script goes on in the same tick. It needs the velocity
    // that launch has just set.
    if (isVertical ? diagonal > 0 : diagonal < 0) submarine.state = Enemy::ENEMYSUBMARINEZIGZAG2;
}

void stopAndTurn(Enemy& submarine, float heading) {
    submarine.vel = Vec3(0);
    submarine.angle = Common::turnTo(submarine.angle, heading, 0.2f);
    submarine.object().lookAt(submarine.pos + directionOf(submarine.angle));
}

Tick sailZigzag(Enemy& submarine) {
    if (submarine.stateFrame == 1) {
        launch(submarine);
        chooseSide(submarine);
    }
    const int phase = submarine.stateFrame % 80;
    const float turn = submarine.state == Enemy::ENEMYSUBMARINEZIGZAG ? -pi / 2 : pi / 2;
    // Phases 2 to 29 keep the velocity set before them. At 0.5 a tick, a full leg ahead is 15
    // units in 30 ticks, and the sideways one 14.5 in 29.
    if (phase <= 1 || isBetween(phase, 40, 68)) cruise(submarine);
    if (isBetween(phase, 30, 39)) stopAndTurn(submarine, submarine.startAngle + turn);
    if (phase >= 69) stopAndTurn(submarine, submarine.startAngle);
    return moveAndLay(submarine);
}

// The second zigzag state has no row below; chooseSide leads into it.
constexpr int kinds[] = {Enemy::ENEMYSUBMARINESTRAIGHT, Enemy::ENEMYSUBMARINEZIGZAG, Enemy::ENEMYSUBMARINEZIGZAG2};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemysubmarine1", .kind = Enemy::ENEMYSUBMARINESTRAIGHT, .hp = small(2, 3), .traits = trait::cruises,
     .speed = 0.6f},
    {.name = "enemysubmarine2", .kind = Enemy::ENEMYSUBMARINESTRAIGHT, .hp = small(2, 3), .traits = trait::cruises,
     .speed = 0.6f},
    {.name = "enemysubmarine3", .kind = Enemy::ENEMYSUBMARINEZIGZAG, .hp = small(2, 3), .traits = trait::cruises,
     .speed = 0.5f},
    {.name = "enemysubmarine4", .kind = Enemy::ENEMYSUBMARINEZIGZAG, .hp = small(2, 3), .traits = trait::cruises,
     .speed = 0.5f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYSUBMARINESTRAIGHT, sailStraight, 260},
    {Enemy::ENEMYSUBMARINEZIGZAG, sailZigzag, 270},
    {Enemy::ENEMYSUBMARINEZIGZAG2, sailZigzag, 270},
};

}  // namespace

Family submarineFamily() {
    return {"submarines", kinds, rows, scripts};
}

}  // namespace game
