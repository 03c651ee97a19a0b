/*
 * Runs a boss troop through an unseen leader that stays in its intro state for the whole fight.
 * The leader adds up its boys' hit points and sends them one after another from waiting to
 * climbing. A boy climbs into view, then roams in legs with a fresh way point for each. When the
 * sum reaches zero, the leader goes to its dieState. The scripts table ties each state to its
 * function.
 */
#include "engine/physics/rigidbody.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/preparations.h"
#include "game/enemies/right_angles.h"
#include "game/flow/bosses.h"
#include "game/flow/display.h"
#include "game/stage/play_field.h"
#include "services/localisation.h"

namespace game {
namespace {

using MapManager::camRangeX;
using MapManager::camRangeY;
using MapManager::targetCamPos;

// A state is the kind plus an offset. This one has no script in the table below, so a boy stays
// put until releaseBoy changes its state.
constexpr int waiting = Enemy::BOSSATOMICBOY + Enemy::AI_IDLE;
constexpr int climbing = Enemy::BOSSATOMICBOY + Enemy::AI_INTRO;

/// The troop is an unseen actor that stands for its boys on the boss bar. Its objPet is itself and then the boys.
void poolHitPoints(Enemy& troop) {
    troop.hp = 0;
    protect(troop, 10);
    for (GameObj* boy : troop.objPet) {
        if (!boy || boy == &troop) continue;
        boy->hp = std::max(boy->hp, 0.0f);
        troop.hp += boy->hp;
        if (boy->state == waiting) protect(*boy, 10);
    }
}

void releaseBoy(Enemy& troop) {
    // Steps before it reads, so a spawnID of 0 leads to slot 1, past the troop itself in slot 0.
    // An empty slot uses up its turn, and past the end nobody is released.
    GameObj* boy = ++troop.spawnID < std::ssize(troop.objPet) ? troop.objPet[troop.spawnID].get() : nullptr;
    if (boy && boy != &troop) boy->setState(climbing);
}

Tick command(Enemy& troop) {
    if (troop.stateFrame == 1) GameUI::setBoss(troop, services::localise("THE ATOMIC BOYS"));
    if (troop.stateFrame == 200) Common::PlayForcedSound("bossatomicboysintro");
    poolHitPoints(troop);
    // Fifteen turns in each 1000 ticks: 301, 321 and so on up to 581.
    if (troop.stateFrame % 20 == 1 && isBetween(troop.stateFrame % 1000, 301, 599)) releaseBoy(troop);
    if (troop.hp <= 0) troop.setState(troop.dieState);
    return Tick::goOn;
}

// Changes state at once, so that the death sound is played a single time.
Tick disband(Enemy& troop) {
    Common::PlayForcedSound("bossatomicboysdeath");
    troop.setState(Enemy::S_DIE);
    return Tick::goOn;
}

Tick climb(Enemy& boy) {
    const int now = Common::FrameCount();
    // Gathers speed over 20 ticks, up to 0.5.
    if (boy.stateFrame <= 20) boy.walkSpeed = 0.025f * static_cast<float>(boy.stateFrame);
    if (boy.pos.y < targetCamPos.y) protect(boy, 2);
    boy.vel = boy.object().forward() * boy.walkSpeed;
    boy.placeAt(boy.pos + boy.vel);
    if (boy.pos.x > targetCamPos.x + camRangeX - 12) {
        // Zero means that no end is set yet, so the delay is rolled once, on nearing the right
        // edge: 40, 55 or 70 ticks. From there on the boy also eases upright.
        if (boy.endFrame == 0) boy.endFrame = now + 40 + 15 * Common::Rnd(3, boy);
        easeToward(boy.object(), axis::up, 0.15f);
    }
    const bool isDue = boy.endFrame >= 1 && now > boy.endFrame;
    // Whichever comes first ends the climb. The height test also frees a boy that never gets near
    // the right edge.
    if (isDue || boy.pos.y > targetCamPos.y + camRangeY - 5) boy.setState(Enemy::BOSSATOMICBOY);
    return Tick::goOn;
}

// A narrower screen keeps a wider margin: 7 units at 4:3, 5 at 3:2 and 3 at 16:9.
float withinSides(float x) {
    const double aspect = GameUI::aspectRatio;
    const float margin = aspect < 1.4 ? 7 : aspect <= 1.5 ? 5 : 3;
    return clamp(x, targetCamPos.x - camRangeX + margin, targetCamPos.x + camRangeX - margin);
}

void chooseWayPoint(Enemy& boy) {
    const auto roll = [&boy](int range) { return static_cast<float>(Common::Rnd(range, boy)); };
    const float top = targetCamPos.y + camRangeY;
    boy.walkSpeed = 0;
    boy.targetPos.x = withinSides(boy.pos.x - 50 + roll(100));
    boy.targetPos.y = std::max(boy.pos.y - 50 + roll(100), targetCamPos.y - camRangeY + 5);
    // A point too near the top is rolled again, from 0 to 49 units below the upper edge. This
    // costs an extra draw on the boy's own index.
    if (boy.targetPos.y > top - 2) boy.targetPos.y = top - roll(50);
    // Rolled even without a target, so that every peer stays on the same random index.
    if (Common::Rnd(100) < 25 && boy.targetObj) boy.targetPos = boy.targetObj->pos;
    rightAngles::aimAtTargetPos(boy);
}

void runWithinPlayArea(Enemy& boy) {
    boy.vel = boy.object().forward() * boy.walkSpeed;
    const Vec3 next = boy.pos + boy.vel;
    const float floor = targetCamPos.y - camRangeY + 3 * MapManager::camScale;
    boy.rigidbody->movePosition({withinSides(next.x), clamp(next.y, floor, targetCamPos.y + camRangeY - 2), next.z});
}

// One leg: the boy brakes from tick 1, stops and picks a way point at 5, turns from 6 to 19, and
// from 11 gains 0.05 a tick until it reaches about 0.6. The turn thus begins while it stands
// still.
Tick roam(Enemy& boy) {
    if (boy.stateFrame == 1) rightAngles::startLeg(boy, 3);
    // Movement comes from movePosition alone; speed left over from a collision would add drift to
    // it.
    boy.rigidbody->velocity = Vec3(0);
    if (isBetween(boy.stateFrame, 1, 9)) boy.walkSpeed *= 0.8f;
    if (boy.stateFrame == 5) chooseWayPoint(boy);
    if (isBetween(boy.stateFrame, 6, 19)) rightAngles::turn(boy, 0.3f);
    if (boy.stateFrame > 10 && boy.walkSpeed < 0.6f) boy.walkSpeed += 0.05f;
    runWithinPlayArea(boy);
    rightAngles::endLegIfDue(boy, 16);
    return Tick::goOn;
}

void prepareAtomicBoy(Enemy& boy) {
    boy.introState = waiting;
}

constexpr int kinds[] = {Enemy::BOSSATOMICALL, Enemy::BOSSATOMICBOY};

// clang-format off
constexpr CatalogueRow rows[] = {
    // The pair's leader commands from its entrance until it dies.
    {.name = "bossatomicall", .kind = Enemy::BOSSATOMICALL, .hp = large(560),
     .traits = trait::intro | trait::scriptedDeath | trait::unscripted, .also = prepare::crew},
    {.name = "bossatomicboy", .kind = Enemy::BOSSATOMICBOY, .hp = large(12, 20), .waitsIn = waiting,
     .also = prepareAtomicBoy},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSATOMICALL + Enemy::AI_INTRO, command, 220},
    {Enemy::BOSSATOMICALL + Enemy::AI_DIE, disband, 210},
    {climbing, climb, 230},
    {Enemy::BOSSATOMICBOY, roam, 240},
};

}  // namespace

Family atomicBoyFamily() {
    return {"atomic boys", kinds, rows, scripts};
}

}  // namespace game
