/*
 * Runs a boss ship in parts, each an enemy with its own script, paced by how far the camera has
 * come. The hull only bobs and stays protected. Spawners launch enemies during sections 7 to 10,
 * and thrusters burn in cycles of their own. The monster waits for section 12, takes the boss bar,
 * and after a delay starts to throw balls.
 */
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/parts.h"
#include "game/flow/bosses.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"
#include "services/localisation.h"

namespace game {
namespace {

/// How far the camera has come on its way round the ship.
int cameraSection() {
    // Without a camera bound this is 0, which keeps both the spawners and the monster waiting.
    return GameUI::camBound ? GameUI::camBound->camBoundID : 0;
}

Tick bobHull(Enemy& hull) {
    protect(hull, 10000);
    // A cosine speed averages out to zero, so the hull swings about a height instead of drifting
    // away.
    hull.vel.y = 0.05f * std::cos(stateTime(hull) / pi / 20);
    hull.placeAt(hull.pos + hull.vel);
    return Tick::goOn;
}

Tick awaitCamera(Enemy& monster) {
    // Entered only while isBoss is unset; entering again would push endFrame back by another 240
    // ticks.
    if (cameraSection() >= 12 && !monster.isBoss) {
        monster.endFrame = Common::FrameCount() + 240;
        GameUI::setBoss(monster, services::localise("BEHEMOTH"));
    }
    protect(monster, 2);
    // An endFrame of 0 means that the countdown has not begun.
    if (monster.endFrame >= 1 && Common::FrameCount() > monster.endFrame) monster.setState(monster.defaultState);
    return Tick::goOn;
}

void throwBall(Enemy& monster, Vec3 side) {
    const Vec3 mouth = monster.pos - monster.object().right() * 4.0f + axis::back * 2.0f;
    GameObj* ball = MapManager::spawnWeapon(&monster, mouth, Weapon::behemothBall3);
    // Drawn before the null check, so the monster's index moves on even when no ball appears. The
    // slope runs from 0.2 to 1.19.
    const float slope = 0.2f + Common::Rnd(1.0f, monster);
    if (!ball) return;
    // Aims left and to the given side: a slope of 0.5 climbs or falls half a unit for each unit to
    // the left.
    ball->object().lookAt(mouth + axis::left + side * slope);
    // Slot 1 must exist before it is written; longer lists keep their length.
    if (ball->objLink.size() < 2) ball->objLink.resize(2);
    ball->objLink[1] = monster.link(0);
    ball->object().setParent(monster.object().parent());
}

// One ball goes up at tick 1 and one down at tick 100 of each 300.
Tick fight(Enemy& monster) {
    if (monster.stateFrame % 300 == 1) throwBall(monster, axis::up);
    if (monster.stateFrame % 300 == 100) throwBall(monster, axis::down);
    return Tick::goOn;
}

Tick workSpawner(Enemy& spawner) {
    if (spawner.stateFrame < 80) protect(spawner, 2);
    // A spawnID of 5 ends both the animation and the launches.
    if (spawner.spawnID >= 5) return Tick::goOn;
    const int phase = spawner.stateFrame % 400;
    // Starts 30 ticks ahead of the launch, and plays even when the conditions below then hold the
    // launch back.
    if (phase == 180) spawner.doAnim("behemothspawneranim");
    const bool isInReach = spawner.pos.x < MapManager::targetCamPos.x + MapManager::camRangeX;
    if (phase == 210 && isBetween(cameraSection(), 7, 10) && isInReach) {
        launchFromBay(spawner, 2, spawner.object().forward());
    }
    return Tick::goOn;
}

Tick workThruster(Enemy& thruster) {
    // Its own delay, so that the thrusters do not light together.
    if (thruster.endFrame == 0) thruster.endFrame = Common::Rnd(60, thruster);
    Object& glow = linked(thruster, 0);
    Object& flame = linked(thruster, 1);
    // With a delay of 20, the glow comes on at tick 20 of each 300, the flame at 70, and both go
    // out at 170. The delay is 59 at most, so phase 150 is still reached before the cycle ends.
    const int phase = thruster.stateFrame % 300 - thruster.endFrame;
    if (phase == 0 || phase == 150) glow.setActive(phase == 0);
    if (phase == 0 || phase == 50 || phase == 150) flame.setActive(phase == 50);

    glow.setEulerAngles({0, 0, 50 * stateTime(thruster)});
    flickerFlame(thruster, flame, thruster.startScale, 0.5f);
    return Tick::goOn;
}

// Stores the flame's scale once, for workThruster to pass to flickerFlame on each tick. Without a
// linked flame, startScale is left alone.
void prepareThruster(Enemy& thruster) {
    if (const Object* flame = thruster.link(1)) thruster.startScale = flame->localScale();
}

constexpr int kinds[] = {Enemy::BOSSBEHEMOTH, Enemy::BOSSBEHEMOTHSPAWNER, Enemy::BOSSBEHEMOTHTHRUSTER,
                         Enemy::BOSSBEHEMOTHMONSTER};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossbehemoth", .kind = Enemy::BOSSBEHEMOTH, .hp = large(600, 400), .speed = 0.3f,
     .weaponResistance = 0.4f},
    {.name = "bossbehemothmonster", .kind = Enemy::BOSSBEHEMOTHMONSTER, .hp = small(280, 400), .traits = trait::intro,
     .weaponResistance = 0.4f},
    {.name = "behemothspawner", .kind = Enemy::BOSSBEHEMOTHSPAWNER, .hp = small(10)},
    {.name = "behemoththruster*", .kind = Enemy::BOSSBEHEMOTHTHRUSTER, .hp = small(30), .also = prepareThruster},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSBEHEMOTH, bobHull, 400},
    {Enemy::BOSSBEHEMOTHMONSTER + Enemy::AI_INTRO, awaitCamera, 340},
    {Enemy::BOSSBEHEMOTHMONSTER, fight, 350},
    {Enemy::BOSSBEHEMOTHSPAWNER, workSpawner, 360},
    {Enemy::BOSSBEHEMOTHTHRUSTER, workThruster, 390},
};

}  // namespace

Family behemothFamily() {
    return {"behemoth", kinds, rows, scripts};
}

}  // namespace game
