/*
 * Moves bubbles round an ellipse near a home point on the screen and splits the first three kinds
 * into smaller pieces when they die. The home is chosen once, on the first tick, and kept in
 * spawnPosScreen; after that the angle follows from the camera's position. The death scripts share
 * one function and differ only in the count, spacing and radius of the pieces.
 */
#include "engine/physics/rigidbody.h"
#include "game/enemies/family.h"
#include "game/enemies/parts.h"
#include "game/stage/play_field.h"

namespace game {
namespace {

using MapManager::targetCamPos;

/// The point of the screen that it will circle.
void pickHome(Enemy& bubble) {
    // A reference, so the changes stay in the bubble and circle reads them on each later tick.
    Vec3& home = bubble.spawnPosScreen;
    if (std::abs(home.y) > MapManager::camRangeY) home.y = 6;
    home.x += rollWhole(bubble, 60) - 30;
    home.y += rollWhole(bubble, 20) - 10;
    // Only x is clamped. With a sideways radius of 9 and a margin of 5, a bubble at the limit
    // still swings up to 4 past camRangeX.
    home.x = clamp(home.x, -(MapManager::camRangeX - 5), MapManager::camRangeX - 5);
}

Tick circle(Enemy& bubble) {
    if (bubble.stateFrame == 1) {
        bubble.rigidbody->isKinematic = true;
        pickHome(bubble);
    }
    bubble.pos.z = targetCamPos.z;
    bubble.object().setLocalScale(Vec3(1 + 0.05f * std::sin(0.1f * stateTime(bubble))));

    // The scroll drives it round, which keeps it in the same place on every peer.
    bubble.angle = bubble.spawnPos.x + 0.25f * (targetCamPos.x + targetCamPos.y);
    // Four units of scroll turn the angle by one radian, so a full round takes about 25 units, and
    // a still camera leaves the bubble at one point of its ellipse. The spawn x sets where on the
    // round it starts.
    bubble.targetPos = {targetCamPos.x + bubble.spawnPosScreen.x + 9 * std::sin(bubble.angle),
                        targetCamPos.y + bubble.spawnPosScreen.y + 7 * std::cos(bubble.angle), bubble.pos.z};
    // The scroll is added first, to judge where the bubble is about to be. Within one unit it
    // lands on the target instead of stepping past it.
    if (Common::getDist3(bubble.pos + MapManager::scrollVel, bubble.targetPos) < 1) bubble.pos = bubble.targetPos;
    bubble.vel = normalized(bubble.targetPos - bubble.pos) * bubble.walkSpeed;
    moveWithScroll(bubble);
    bubble.vel *= 0.9f;
    return Tick::goOn;
}

// The first kind sheds three pieces at 0, 2 and 4 with radius 5; the second sheds four at 0, 1.5,
// 3 and 4.5 with radius 4. A piece that could not be made is skipped and the rest still come.
Tick burst(Enemy& bubble, int count, float step, float radius) {
    for (int i = 0; i < count; ++i) {
        // Safe from the shot that popped its parent.
        if (GameObj* child = shedPiece(bubble, 0, static_cast<float>(i) * step, radius)) protect(*child, 2);
    }
    finishDying(bubble);
    bubble.sendAction();
    return Tick::end;
}

// The first three kinds need both the scriptedDeath trait, which sends them to kind + AI_DIE, and
// a script under that number. The fourth has neither, so it does not burst.
constexpr int kinds[] = {Enemy::ENEMYBUBBLE1, Enemy::ENEMYBUBBLE2, Enemy::ENEMYBUBBLE3, Enemy::ENEMYBUBBLE4};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemybubble1", .kind = Enemy::ENEMYBUBBLE1, .hp = small(7, 8), .traits = trait::scriptedDeath},
    {.name = "enemybubble2", .kind = Enemy::ENEMYBUBBLE2, .hp = small(7, 8), .traits = trait::scriptedDeath},
    {.name = "enemybubble3", .kind = Enemy::ENEMYBUBBLE3, .hp = small(3, 4), .traits = trait::scriptedDeath},
    {.name = "enemybubble4", .kind = Enemy::ENEMYBUBBLE4, .hp = small(1, 2)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYBUBBLE1, circle, 520},
    {Enemy::ENEMYBUBBLE2, circle, 520},
    {Enemy::ENEMYBUBBLE3, circle, 520},
    {Enemy::ENEMYBUBBLE4, circle, 520},
    {Enemy::ENEMYBUBBLE1 + Enemy::AI_DIE, [](Enemy& bubble) { return burst(bubble, 3, 2, 5); }, 490},
    {Enemy::ENEMYBUBBLE2 + Enemy::AI_DIE, [](Enemy& bubble) { return burst(bubble, 4, 1.5f, 4); }, 500},
    {Enemy::ENEMYBUBBLE3 + Enemy::AI_DIE, [](Enemy& bubble) { return burst(bubble, 4, 1.5f, 3); }, 510},
};

}  // namespace

Family bubbleFamily() {
    return {"bubbles", kinds, rows, scripts};
}

}  // namespace game
