/*
 * Runs three small creatures: an insect that flies in surges, a worm that peeps out of its hole to
 * shoot, and a long worm that stretches toward its target. The worms work from their object's
 * forward direction, which points out of the hole, and the tick functions end with a removal
 * check. The long worm's joints are nested children, so moving or turning one carries those after
 * it along.
 */
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

Tick flyInsect(Enemy& insect) {
    if (insect.stateFrame == 1) {
        insect.shootFrame = roundToInt(GameUI::aiShootFrame * 0.5f) + 1;
        const Vec3 tilt = axis::back + axis::up * (Common::Rnd(1.0f) + 1);
        insect.object().child("model").lookAt(insect.pos + insect.object().forward() + axis::back * 0.5f, tilt);
    }
    // The speed swings between 0.06 and 0.38 about every 63 ticks. It never drops below zero, so
    // the insect surges but does not back up.
    insect.vel = flatVelocity(insect, 0.16f * std::sin(0.1f * stateTime(insect)) + 0.22f);
    moveWithScroll(insect);
    if (insect.isAIShoot(100, 200, GameUI::aiShootPercent + 40) && isTargetWithin(insect, 30)) {
        fireAimed(insect, Weapon::insectBullet);
    }
    return removeOffScreen(insect, {.fromTick = 181, .x = 40});
}

void peepFromHole(Enemy& worm) {
    const Vec3 outward = worm.object().forward();
    const int phase = worm.stateFrame % 300;
    // Outside this window the position is set afresh from spawnPos, so small errors do not build
    // up over the 300-tick cycles. The rise then takes some 28 steps of 0.3, about the 8 units of
    // depth.
    if (!isBetween(phase, 100, 220)) {
        worm.pos = worm.spawnPos - outward * 8.0f;
        protect(worm, 15);
    }
    if (isBetween(phase, 101, 129)) worm.pos += outward * 0.3f;
    if (isBetween(phase, 201, 229)) worm.pos -= outward * 0.3f;
    worm.place();
}

Tick workSmallWorm(Enemy& worm) {
    if (worm.stateFrame == 1) {
        worm.shootFrame = 135;
        setRestingDirection(worm, worm.object().forward());
    }
    // Comes before the aiming, so that the heading and the head's position belong to this tick's
    // place.
    peepFromHole(worm);
    Object& head = worm.object().child("head");
    if (worm.targetObj) {
        worm.shootAngle = withinSwing(worm, snapTo(headingToTarget(worm), pi / 4), 90);
        easeToward(head, directionOf(worm.shootAngle), 0.1f, worm.object().up());
    }
    if (worm.isAIShoot(400, 400, GameUI::aiShootPercent + 40)) {
        fire(worm, Weapon::insectBullet, head.position() + directionOf(worm.shootAngle) * 3.0f, worm.shootAngle);
    }
    return removeBehind(worm, MapManager::camRangeX + 5);
}

/// It grows out of its hole, and from then on its length shows its health.
void reachForTarget(Enemy& worm) {
    constexpr int jointCount = 8;
    Object& body = worm.object();
    Object* joint = &body.child("part");
    const Vec3 sway = axis::right * (0.5f * std::sin(0.02f * stateTime(worm)));
    joint->lookAt(joint->position() + body.forward() + sway, joint->up());

    const bool isGrowing = worm.stateFrame < 50;
    if (isGrowing) protect(worm, 1);
    // Growth reaches 1 at tick 50, where the share of health takes over, so an unhurt worm goes on
    // without a jump. At half health the stretch is 0.5 and the joints stand 1.1 apart.
    const float stretch = isGrowing ? 0.02f * stateTime(worm) : worm.hp / worm.maxHP;
    for (int i = 0; i < jointCount; ++i) {
        // The first joint stays anchored in the hole and only bends. The model needs eight nested
        // parts for this walk.
        if (i > 0) {
            joint = &joint->child("part");
            joint->setLocalPosition(axis::forward * (2.2f * stretch));
        }
        bendTowardTarget(worm, *joint, static_cast<float>(jointCount - i), 0.002f * static_cast<float>(i + 1));
    }
}

Tick workBigWorm(Enemy& worm) {
    // Healing comes first and is capped, so the stretch never exceeds 1 and a hurt worm slowly
    // grows back.
    worm.hp = std::min(worm.hp + 0.08f, worm.maxHP);
    if (worm.targetObj) reachForTarget(worm);
    return removeBehind(worm, 80);
}

void prepareBigWorm(Enemy& worm) {
    worm.invFrameHurt = 2;
    worm.coinPos = worm.object().forward() * 5.0f;
}

constexpr int kinds[] = {Enemy::ENEMYBIGWORM, Enemy::ENEMYSMALLWORM, Enemy::ENEMYINSECT1};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemybigworm1", .kind = Enemy::ENEMYBIGWORM, .hp = small(8, 14), .traits = trait::cruises, .speed = 0.05f,
     .rewardRatio = 2, .also = prepareBigWorm},
    {.name = "enemysmallworm1", .kind = Enemy::ENEMYSMALLWORM, .traits = trait::cruises, .speed = 0.05f,
     .rewardRatio = 2},
    {.name = "enemyinsect1", .kind = Enemy::ENEMYINSECT1, .hp = small(5, 9), .rewardRatio = 1.5f},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYINSECT1, flyInsect, 740},
    {Enemy::ENEMYSMALLWORM, workSmallWorm, 750},
    {Enemy::ENEMYBIGWORM, workBigWorm, 760},
};

}  // namespace

Family verminFamily() {
    return {"vermin", kinds, rows, scripts};
}

}  // namespace game
