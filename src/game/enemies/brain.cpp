/*
 * Runs the fight of one mid-boss tick by tick: it drifts between way points near the camera, fires
 * aimed balls and bends two jointed arms that shoot from their tips. A way point picked once in a
 * hundred ticks steers the drift on the ticks between. The tables tie the script to its kind, hit
 * points and title, and brainFamily hands them out together.
 */
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

void pickWayPoint(Enemy& brain) {
    Vec3 goal{targetCamPos.x - 5 + rollWhole(brain, 28), targetCamPos.y - 8 + rollWhole(brain, 26), targetCamPos.z + 4};
    // From the right of the camera, about one pick in three swaps the rolled x for a point 20 to
    // the left, while y keeps its roll. The && means this roll is drawn only on that side.
    if (brain.pos.x > targetCamPos.x && Common::Rnd(100, brain) < 33) goal.x = targetCamPos.x - 20;
    strideToward(brain, goal);
}

void drift(Enemy& brain) {
    pushTowardWayPoint(brain, 0.025f, 3);
    // Pinned on each tick, because the way point lies 4 deeper than the camera's plane.
    brain.pos.z = targetCamPos.z;
    moveWithScroll(brain);
    brain.vel *= 0.9f;
}

void fireFromTip(Enemy& brain, const Object& tip) {
    GameObj* ball = MapManager::spawnWeapon(&brain, tip.position() + tip.forward() * 2.0f, Weapon::terrivoreBall);
    if (ball) ball->object().setEulerAngles({tip.eulerAngles().x, tip.eulerAngles().y, 0});
}

/// One arm closes on the target from above and the other from below.
void workArm(Enemy& brain, std::string_view shoulder, float side, float sway) {
    Object& body = brain.object();
    Object* joint = &body.child(shoulder);
    // The shoulder is aimed afresh from the body each tick, so its sway does not build up.
    joint->lookAt(joint->position() + body.up() * side + body.forward() * (1.3f * sway), joint->up());
    for (int i = 0; i < 6; ++i) {
        const auto depth = static_cast<float>(i);
        // From shoulder to sixth joint the offset shrinks from 8 to 3 and the rate grows from
        // 0.001 to 0.011. Each joint bends before its child, and the loop ends on the tip, one
        // "arm" further down, which is not bent itself.
        bendTowardTarget(brain, *joint, side * (8 - depth), 0.002f * depth + 0.001f);
        joint = &joint->child("arm");
    }
    if (brain.isAIShoot(150, 200, GameUI::aiShootPercent)) fireFromTip(brain, *joint);
}

Tick fight(Enemy& brain) {
    // True on frames 1, 101, 201 and so on, so a way point exists before the first drift.
    if (brain.stateFrame % 100 == 1) {
        if (Common::isMasterClient()) brain.sendAction();
        pickWayPoint(brain);
    }
    drift(brain);
    if (brain.isAIShoot(70, 200, GameUI::aiShootPercent)) fireAimed(brain, Weapon::terrivoreBall);
    if (brain.targetObj) {
        // Cosine for one arm and sine for the other keep their sways a quarter of a cycle apart.
        workArm(brain, "body/shoulder0", 1, std::cos(0.01f * stateTime(brain)));
        workArm(brain, "body/shoulder1", -1, std::sin(0.01f * stateTime(brain)));
    }
    return removeBehind(brain, 80);
}

constexpr int kinds[] = {Enemy::ENEMYBRAIN};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "stage4door*", .hp = small(40), .traits = trait::hpOnly | trait::harmless | trait::untargetable},
    {.name = "enemybrain", .kind = Enemy::ENEMYBRAIN, .hp = large(120), .speed = 0.15f, .rewardRatio = 2,
     .midBoss = "BRAIN", .rebuilt = large(60, 10)},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYBRAIN, fight, 940},
};

}  // namespace

Family brainFamily() {
    return {"brain", kinds, rows, scripts};
}

}  // namespace game
