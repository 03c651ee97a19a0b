/*
 * Runs a flying boss that appears through a morph model and fights with its real body. Its
 * entrance and each return hide both bodies, play the intro clip and fade the model in; the fight
 * state then shows the real body. In a fight it flies between way points, drops bombs and napalm,
 * and works its jets. From tick 780 it speeds off to the right, and at 840 it switches to the away
 * state, which brings it back at a new place.
 */
#include "engine/render/renderer.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/parts.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

// An attack offset serves as the state in which the bird is gone and then returns.
constexpr int away = Enemy::BOSSBLACKBIRD + Enemy::AI_ATTACK0;

/// It has a ball of fire and a thrust on either side.
void showJets(Enemy& bird, const std::string& part, bool isShown) {
    // Builds paths such as real/ball0 and real/thrust1.
    for (const char* side : {"0", "1"}) bird.object().child("real/" + part + side).setActive(isShown);
}

void cutJets(Enemy& bird) {
    showJets(bird, "ball", false);
    showJets(bird, "thrust", false);
}

void setOpacity(Enemy& bird, float alpha) {
    if (auto* model = bird.object().get<Renderer>("morph/model")) model->material.color = white.withAlpha(alpha);
}

// The cry is the end of a sound's name, after the bird's own. The jets are cut as well as hidden
// with the body, so that they are not still lit when the body is shown again.
void vanish(Enemy& bird, const char* cry) {
    Common::PlayForcedSound(bird.name() + cry);
    bird.object().child("real").setActive(false);
    bird.object().child("morph").setActive(false);
    setOpacity(bird, 0);
    cutJets(bird);
}

/// The clip shows the morph, and ends the state.
void fadeIn(Enemy& bird, int clipTick) {
    if (bird.stateFrame == clipTick) {
        bird.doAnim(bird.name() + "intro");
        // Starts from zero each time, since alpha keeps its value from the last appearance.
        bird.alpha = 0;
    }
    if (bird.stateFrame <= clipTick + 45) return;
    // Begins 46 ticks after the clip and takes about 40 ticks, so an entrance fades in from tick
    // 226 to about 265.
    if (bird.alpha < 1) bird.alpha += 0.025f;
    setOpacity(bird, bird.alpha);
}

Tick enter(Enemy& bird) {
    if (bird.stateFrame == 1) vanish(bird, "intro");
    // Moves along with the scroll, so that the hidden bird keeps its place on the screen.
    bird.placeAt(bird.pos + MapManager::scrollVel);
    fadeIn(bird, 180);
    return Tick::goOn;
}

Tick reappear(Enemy& bird) {
    if (bird.stateFrame == 1) vanish(bird, "reappear");
    bird.placeAt(bird.pos + MapManager::scrollVel);
    // Jumps while nothing is shown, and before fadeIn starts the clip on this same tick.
    if (bird.stateFrame == 120) bird.placeAt(targetCamPos + Vec3{rollWhole(bird, 40) - 20, rollWhole(bird, 26) - 8, 0});
    fadeIn(bird, 120);
    return Tick::goOn;
}

void pickWayPoint(Enemy& bird) {
    strideToward(bird, targetCamPos + Vec3{rollWhole(bird, 34) - 8, rollWhole(bird, 26) - 8, 4});
    // Right of the camera's centre, about three in ten way points are moved far to the left. The
    // draw is made only on that side.
    if (bird.pos.x > targetCamPos.x && Common::Rnd(100, bird) < 30) bird.targetPos.x = targetCamPos.x - 33;
}

void flyOff(Enemy& bird) {
    if (bird.stateFrame == 780) Common::PlayForcedSound(bird.name() + "flyaway");
    // Adds to the push made earlier in the same tick, until the speed to the right reaches 5.
    if (bird.stateFrame >= 780 && bird.vel.x < 5) bird.vel.x += 0.5f;
    if (bird.stateFrame >= 840) switchTogether(bird, away);
}

/// Most are tossed upward; one in five just falls.
void dropBomb(Enemy& bird) {
    GameObj* bomb = MapManager::spawnWeapon(&bird, bird.pos, Weapon::blackBirdBomb);
    Vec3 toss{Common::Rnd(0.4f, bird) - 0.2f, 0.2f, 0};
    // Replaces the whole toss, so a falling bomb uses one more draw. The draws do not depend on
    // whether a bomb was made.
    if (Common::Rnd(100, bird) < 20) toss = {Common::Rnd(0.4f, bird) - 0.2f, 0, 0};
    if (bomb) bomb->vel = toss;
}

// In a flight of 840 ticks this makes six bombs, the first at 150, and five napalms, the first at
// 200, where a bomb falls too.
void attack(Enemy& bird) {
    if (bird.stateFrame % 240 == 150 || bird.stateFrame % 240 == 200) dropBomb(bird);
    if (bird.stateFrame % 300 == 200 || bird.stateFrame % 300 == 260) {
        MapManager::spawnWeapon(&bird, bird.pos, Weapon::weaponNapalmEnemy);
    }
}

void workJets(Enemy& bird) {
    Object& real = bird.object().child("real");
    for (const std::string side : {"0", "1"}) {
        real.child("ball" + side).setEulerAngles({0, 0, 50 * stateTime(bird)});
        flickerFlame(bird, real.child("thrust" + side + "/sprite"), {1, 0.9f, 1}, 0.2f);
    }
    // Two burns: the balls light at 1 and 600, and the thrusts follow at 60 and 660. Only the
    // first is cut here, at 120; the second lasts until vanish cuts it on the way out.
    if (bird.stateFrame == 1 || bird.stateFrame == 600) {
        Common::PlayForcedSound(bird.name() + "fire");
        showJets(bird, "ball", true);
    }
    if (bird.stateFrame == 60 || bird.stateFrame == 660) showJets(bird, "thrust", true);
    if (bird.stateFrame == 120) cutJets(bird);
}

Tick fight(Enemy& bird) {
    // Undoes what vanish hid. The jets are cut before workJets runs, which lights the balls again
    // on this same tick.
    if (bird.stateFrame == 1) {
        bird.object().child("real").setActive(true);
        cutJets(bird);
    }
    if (bird.stateFrame % 90 == 1) pickWayPoint(bird);
    pushTowardWayPoint(bird, 0.01f, 3);
    bank(bird);
    flyOff(bird);
    bird.object().setEulerAngles(bird.euler);
    attack(bird);
    outrunScroll(bird, 0.94f);
    workJets(bird);
    return Tick::goOn;
}

void prepareBlackBird(Enemy& boss) {
    // Both fields get the same value: 15 times the ratio at difficulty 0, otherwise 20 times.
    boss.damage = boss.baseDamage = GameUI::aiDamageRatio * (GameUI::difficulty == 0 ? 15 : 20);
    Object& real = boss.object().child("real");
    real.setActive(false);
    // Switched on under a hidden parent, so these parts come into play when the fight shows the
    // real body.
    for (const char* part : {"areaprone", "wall0", "wall1"}) real.child(part).setActive(true);
}

constexpr int kinds[] = {Enemy::BOSSBLACKBIRD};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossblackbird", .kind = Enemy::BOSSBLACKBIRD, .hp = large(280, 30), .traits = trait::intro,
     .speed = 0.15f, .boss = "BLACK BIRD", .rebuilt = large(160, 90), .also = prepareBlackBird},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSBLACKBIRD + Enemy::AI_INTRO, enter, 1250},
    {away, reappear, 1260},
    {Enemy::BOSSBLACKBIRD, fight, 1270},
};

}  // namespace

Family blackBirdFamily() {
    return {"black bird", kinds, rows, scripts};
}

}  // namespace game
