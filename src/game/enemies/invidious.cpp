/*
 * Runs a boss that hovers on the right of the screen with two pairs of sliding guns and a head on
 * a neck. After a short intro, fight steers with hover, slides and fires the guns, poses the neck
 * and head, and only then moves the boss by the vel that hover has set. The timing comes from
 * stateFrame, taken modulo a separate cycle for each weapon and movement. The neck cycle is shared
 * by swayNeck and workHead, which have to agree on it.
 */
#include "engine/base/log.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// The head rests, draws back, and then lunges and spits for the rest of the cycle.
constexpr int neckCycle = 450;
// Within each neckCycle, phases 0 to 199 are rest, 200 to 249 the draw back, and 250 to 449 the
// lunge.
constexpr int drawsBackAt = 200;
constexpr int lungesAt = 250;

/// Two guns that spread apart for half a cycle and close in for the other half.
struct GunPair {
    const char* upper;
    const char* lower;
    int cycle;
    // Both limits are distances from the body's middle in local y, positive for the lower gun too,
    // because slideGuns multiplies its y by -1.
    float nearest;
    float farthest;
};

// The 3 units between the limits take about 30 ticks at 0.1, so the guns stand still for most of
// each half cycle.
constexpr GunPair largeGuns{"gunlarge0", "gunlarge1", 300, 11, 14};
constexpr GunPair smallGuns{"gun0", "gun1", 240, 5, 8};

Tick enter(Enemy& prince) {
    // fight has the later turn, 170 against 160, so it begins in this same tick.
    if (prince.stateFrame > 120) prince.setState(Enemy::BOSSINVIDIOUS);
    return Tick::goOn;
}

void hover(Enemy& prince) {
    if (prince.stateFrame % 100 == 1) {
        // The point lies about 8 to 18 to the right of the camera and up to 2 above or below it.
        // Tick 1 picks the first, before targetPos is used.
        const Vec3 offset{static_cast<float>(8 + Common::Rnd(10, prince)), Common::Rnd(4.0f, prince) - 2, 0};
        prince.targetPos = MapManager::targetCamPos + offset;
    }
    // The drag limits what the pushes can build up to: 0.01 a tick in y levels off near 0.1.
    prince.vel *= 0.9f;
    prince.vel.x += 0.02f * stepToward(prince.pos.x, prince.targetPos.x, 1);
    prince.vel.y += 0.01f * signOf(stepToward(prince.pos.y, prince.targetPos.y, 0.5f));
}

void slideGuns(Enemy& prince, const GunPair& guns) {
    const int phase = prince.stateFrame % guns.cycle;
    for (const auto& [name, side] : {std::pair{guns.upper, 1.0f}, {guns.lower, -1.0f}}) {
        Object& gun = prince.object().child(name);
        Vec3 place = gun.localPosition();
        // For the lower gun at -12, y times side is 12, below 14, so it goes on to -12.1 and
        // spreads downward.
        if (phase < guns.cycle / 2 && place.y * side < guns.farthest) place.y += 0.1f * side;
        if (phase > guns.cycle / 2 && place.y * side > guns.nearest) place.y -= 0.1f * side;
        gun.setLocalPosition(place);
    }
}

GameObj* fireFrom(Enemy& prince, const char* gun, int kind) {
    return MapManager::spawnWeapon(&prince, prince.object().child(gun).position(), kind);
}

void fireLasers(Enemy& prince) {
    for (const char* gun : {smallGuns.upper, smallGuns.lower}) {
        GameObj* laser = fireFrom(prince, gun, Weapon::weaponLaserGreen);
        if (laser) laser->object().setLocalScale(laser->object().localScale() * 2.0f);
    }
}

void launchMissiles(Enemy& prince) {
    for (const char* gun : {largeGuns.upper, largeGuns.lower}) fireFrom(prince, gun, Weapon::invidiousHoming);
}

void swayNeck(Enemy& prince) {
    Object& body = prince.object();
    const int phase = prince.stateFrame % neckCycle;
    // The lift changes at once at phases 100, 250 and 350, but the neck covers just a part of the
    // way each tick and so bends smoothly.
    const float lift = phase < 100 ? 0.6f : phase < 250 ? -0.6f : phase < 350 ? 0.3f : -0.3f;
    easeToward(body.child("body/neck"), body.forward() + body.up() * lift, 0.1f);
}

void poseHead(Enemy& prince, float reach, float headLift, float jawLift) {
    Object& body = prince.object();
    body.child("body/neck").setLocalPosition({0, 0, reach});
    // The head is turned before the jaw, which hangs beneath it; turning the head last would swing
    // the jaw off its own aim.
    for (const auto& [path, lift] : {std::pair{"body/neck/head", headLift}, {"body/neck/head/jaw", jawLift}}) {
        Object& part = body.child(path);
        part.lookAt(part.position() + body.forward() + axis::up * lift);
    }
}

void spit(Enemy& prince) {
    // The range runs from 4.1 to about 5.7 and takes in 3 pi / 2, the same heading as -pi / 2,
    // which is to the left.
    prince.shootAngle = 4.1f + Common::Rnd(1.6f, prince);
    fire(prince, Weapon::invidiousBall, prince.object().child("body/neck/head/jaw").position(), prince.shootAngle);
}

void workHead(Enemy& prince) {
    const int phase = prince.stateFrame % neckCycle;
    const auto time = static_cast<float>(prince.stateFrame);
    // One chew lasts about 63 ticks, and one tremble about 3.
    const float chew = 0.1f * std::cos(0.1f * time);
    const float tremble = 0.03f * std::cos(2 * time);
    if (phase == drawsBackAt) Common::PlayForcedSound("bossinvidiousattack");
    if (phase < drawsBackAt) {
        poseHead(prince, 4, -0.5f - chew, chew - 1);
    } else if (phase < lungesAt) {
        poseHead(prince, 2, -0.2f - tremble, tremble);
    } else {
        poseHead(prince, 7, 0.6f + tremble, -1.5f - tremble);
        // The first spit comes at phase 253 and the last at 445, 33 in each lunge. As 450 divides
        // by 6, every cycle has the same beat.
        if (prince.stateFrame % 6 == 1) spit(prince);
    }
}

Tick fight(Enemy& prince) {
    hover(prince);
    slideGuns(prince, largeGuns);
    slideGuns(prince, smallGuns);
    if (prince.stateFrame % 180 == 1) fireLasers(prince);
    if (prince.stateFrame % 120 == 1) launchMissiles(prince);
    swayNeck(prince);
    workHead(prince);
    moveWithScroll(prince);
    // The goal moves with the scroll as the boss does, so hover steers to a fixed place on the
    // screen.
    prince.targetPos += MapManager::scrollVel;
    return Tick::goOn;
}

void prepareInvidious(Enemy& /*prince*/) {
    log("bossInvidous");
}

constexpr int kinds[] = {Enemy::BOSSINVIDIOUS};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossinvidious", .kind = Enemy::BOSSINVIDIOUS, .hp = large(310, 400), .traits = trait::intro,
     .weaponResistance = 0.4f, .boss = "PRINCE INVIDIOUS", .also = prepareInvidious},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSINVIDIOUS + Enemy::AI_INTRO, enter, 160},
    {Enemy::BOSSINVIDIOUS, fight, 170},
};

}  // namespace

Family invidiousFamily() {
    return {"invidious", kinds, rows, scripts};
}

}  // namespace game
