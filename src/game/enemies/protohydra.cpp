/*
 * Drives a boss whose heads share one clock of 700 ticks, read from its state tick. Each Head
 * holds the link of its jaws and the stretch of the clock in which they stand open; workJaws moves
 * them, and the spitting and shooting are timed to fall inside that stretch. No head keeps state
 * of its own, so a peer whose state tick is brought into step has its heads in step too.
 */
#include "game/core/common.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/parts.h"
#include "game/enemies/preparations.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

struct Head {
    /// The link of its upper jaw; the lower one is the next.
    size_t jaw;
    int opens;
    int closes;
};

constexpr Head spitter{5, 0, 60};
constexpr Head firstGunner{3, 201, 400};
constexpr Head secondGunner{7, 451, 550};

// Wraps the state tick, which runs on through the fight: tick 1430 is phase 30.
int phaseOf(const Enemy& boss) {
    return boss.stateFrame % 700;
}

bool isOpen(const Enemy& boss, const Head& head) {
    // Leaves out the closing tick itself, which workJaws needs for shutting the jaws.
    return isBetween(phaseOf(boss), head.opens, head.closes - 1);
}

void workJaws(Enemy& boss, const Head& head) {
    const auto tilt = [&boss](size_t link, float rise) {
        Object& jaw = linked(boss, link);
        jaw.lookAt(jaw.position() + Vec3(-1, rise, -0.3f));
    };
    // Open jaws are aimed afresh each tick so that they quiver. Closed ones are set once, on the
    // closing tick, and then left alone.
    if (isOpen(boss, head)) {
        const float quiver = 0.1f * std::sin(stateTime(boss));
        tilt(head.jaw, quiver + 0.6f);
        tilt(head.jaw + 1, quiver - 1);
    } else if (phaseOf(boss) == head.closes) {
        tilt(head.jaw, 0);
        tilt(head.jaw + 1, -0.3f);
    }
}

/// The tens of the spawn count pick the ball's flight, so each cycle has another.
void spit(Enemy& boss) {
    Common::PlayForcedSound("bossprotohydraspit");
    const Vec3 mouth = linked(boss, spitter.jaw).position() + axis::back;
    GameObj* ball = MapManager::spawnWeapon(&boss, mouth, Weapon::protoHydraBall);
    // Rounds up to a whole ten: 21 becomes 30, but 20 stays 20. The boss's count is rounded even
    // if no ball was made.
    boss.spawnID = (boss.spawnID + 9) / 10 * 10;
    if (ball) ball->spawnID = boss.spawnID;
}

void workGunner(Enemy& boss, const Head& head) {
    workJaws(boss, head);
    // The remainder is taken from the shared clock, not from the opening, so the first gunner
    // fires at phases 241, 301 and 361 and the second at 481 and 541. The target check must come
    // before headingToTarget, which reads the target.
    if (!isOpen(boss, head) || phaseOf(boss) % 60 != 1 || !boss.targetObj) return;
    const Vec3 mouth = linked(boss, head.jaw).position();
    boss.shootAngle = headingToTarget(boss, mouth);
    fire(boss, Weapon::terrivoreBall, mouth, boss.shootAngle);
}

void callMinion(Enemy& boss) {
    GameObj* minion = boss.doSpawn(0);
    const float across = rollWhole(boss, 40) - 20;
    if (!minion) return;
    minion->placeAt(targetCamPos + Vec3(across, MapManager::camRangeY, 0));
    minion->object().lookAt(targetCamPos, axis::back);
}

Tick enter(Enemy& boss) {
    protect(boss, 10);
    // The fight has a later turn, but Tick::end keeps it from starting in this same tick.
    if (boss.stateFrame > 240) boss.setState(boss.defaultState);
    return Tick::end;
}

Tick fight(Enemy& boss) {
    const int phase = phaseOf(boss);
    if (phase == 0 && Common::isMasterClient()) boss.sendAction();
    workJaws(boss, spitter);
    // Phase 20 lies within the spitter's open stretch, 0 to 59.
    if (phase == 20) spit(boss);
    workGunner(boss, firstGunner);
    workGunner(boss, secondGunner);
    if (phase == 300) callMinion(boss);
    return Tick::goOn;
}

// Starts the same clip at different times, so that the two links do not move in step.
void prepareProtohydra(Enemy& boss) {
    prepare::startClipAt(boss.link(1), "bossprotohydraanim", 0.33f);
    prepare::startClipAt(boss.link(2), "bossprotohydraanim", 0.66f);
}

constexpr int kinds[] = {Enemy::BOSSPROTOHYDRA};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossprotohydra", .kind = Enemy::BOSSPROTOHYDRA, .hp = large(300, 300), .traits = trait::intro,
     .weaponResistance = 0.5f, .boss = "PROTOHYDRA", .also = prepareProtohydra},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSPROTOHYDRA + Enemy::AI_INTRO, enter, 720},
    {Enemy::BOSSPROTOHYDRA, fight, 730},
};

}  // namespace

Family protohydraFamily() {
    return {"protohydra", kinds, rows, scripts};
}

}  // namespace game
