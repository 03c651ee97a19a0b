#include "game/enemies/mine.h"
#include "game/enemies/script.h"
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
    const float diagonal = signOf(submarine.spawnPosScreen.x) * signOf(submarine.spawnPosScreen.y);
    const bool isVertical = std::abs(submarine.vel.x) < 0.1f;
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
    if (phase <= 1 || isBetween(phase, 40, 68)) cruise(submarine);
    if (isBetween(phase, 30, 39)) stopAndTurn(submarine, submarine.startAngle + turn);
    if (phase >= 69) stopAndTurn(submarine, submarine.startAngle);
    return moveAndLay(submarine);
}

constexpr Script scripts[] = {
    {Enemy::ENEMYSUBMARINESTRAIGHT, sailStraight},
    {Enemy::ENEMYSUBMARINEZIGZAG, sailZigzag},
    {Enemy::ENEMYSUBMARINEZIGZAG2, sailZigzag},
};

}  // namespace

Scripts submarineScripts() {
    return scripts;
}

}  // namespace game
