/*
 * Drives a boss whose ten segments follow the path of its head. The entrance cracks the wall and
 * flies a fixed loop; then the head alternates between burrowing toward way points and leaping
 * from below the screen. In all these flights dragBody records the head's position and sets the
 * segments along that trail. The segments run scripts of their own: they spit above ground, burst
 * when shot down, and grow back while the head burrows. They reach the head through their parent
 * link, so the links must be set first.
 */
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/enemies/family.h"
#include "game/flow/profile.h"
#include "game/flow/tuning.h"
#include "game/stage/map_manager.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

using MapManager::targetCamPos;

constexpr int burrowing = Enemy::BOSSTERRIVORE;
constexpr int leaping = Enemy::BOSSTERRIVORE + Enemy::AI_ATTACK0;
constexpr int segmentCount = 10;
// dragBody reads back to entry 96 - 9 * spacing - 5. With a spacing of 8 that is 19; a spacing
// above 10 would fall below zero.
constexpr size_t trailLength = 100;

/// The loop that it flies after bursting from the wall. Points are from the camera point.
struct Leg {
    int tick;
    float x;
    float y;
    float speed;
    bool lunges;
};

constexpr Leg entrance[] = {
    {270, -10, -7, 0.4f, true},
    {330, -12, 7, 0.5f, true},
    {420, 10, -30, 0.6f, false},
    {480, 0, -50, 0.7f, false},
};

Object& segmentOf(Enemy& head, int index) {
    return head.object().child("terrivorep" + std::to_string(index));
}

/// The tail has its link from the template.
void linkSegments(Enemy& head) {
    for (int index = 0; index < segmentCount - 1; ++index) {
        if (auto* segment = segmentOf(head, index).get<GameObj>()) segment->objParent = &head;
    }
}

/// The trail is kept from the camera point, oldest first, so that the body rides with the scroll.
void recordTrail(Enemy& head) {
    std::vector<Vec3>& trail = head.trailList;
    const Vec3 onScreen = head.pos - targetCamPos;
    // A peer's message can start it in any state.
    if (trail.empty()) {
        // Filled at once, so that every entry exists before dragBody reads it. A head at (10, -5)
        // from the camera point starts the body at (-40, 20), on the far side.
        trail.assign(trailLength, onScreen * -4.0f);
        linkSegments(head);
    }
    // A head that barely moves adds nothing, so the body does not bunch up behind it.
    if (Common::getDist3(head.pos, trail.back() + targetCamPos) <= 0.2f) return;
    trail.erase(trail.begin());
    trail.push_back(onScreen);
}

/// `spacing` is in entries of the trail.
void dragBody(Enemy& head, int spacing) {
    Object& model = head.object().child("head/modelParent");
    model.setPosition(head.pos + axis::back);
    model.lookAt(head.pos + head.vel + axis::back * 1.5f, model.up());

    recordTrail(head);
    for (int index = 0; index < segmentCount; ++index) {
        Object& segment = segmentOf(head, index);
        // Entry 99 is the newest. At a spacing of 7 the first segment sits on entry 91 and looks
        // at 96, and the next sits on 84 and looks at 89.
        const int ahead = 96 - spacing * index;
        segment.lookAt(head.trailList[ahead] + targetCamPos + axis::back * 0.5f, segment.up());
        segment.setPosition(head.trailList[ahead - 5] + targetCamPos);
    }
}

void steer(Enemy& head, float share) {
    easeToward(head.object(), normalized(head.targetPos - head.pos), share, head.object().up());
}

/// It keeps within `nearer` and `farther` of the play plane.
void advance(Enemy& head, float nearer, float farther) {
    head.pos += head.vel + MapManager::scrollVel;
    head.pos.z = clamp(head.pos.z, targetCamPos.z - nearer, targetCamPos.z + farther);
    head.place();
}

void spitFan(Enemy& spitter, int count, float step) {
    spitter.shootAngle = Common::Rnd(6.0f, spitter);
    Common::PlaySound(spitter.name() + "spit");
    for (int i = 0; i < count; ++i) {
        // Stepped before the shot. Six steps of pi / 3 close the circle, and three steps of 2
        // radians nearly do.
        spitter.shootAngle += step;
        fire(spitter, Weapon::terrivoreBall, spitter.pos, spitter.shootAngle);
    }
}

void explode(Vec3 point) {
    const float size = Common::Rnd(1.5f) + 1.5f;
    Object* blast = MapManager::spawnOnStage(MapManager::fxList[MapManager::fxExplosion], point);
    if (blast) blast->setLocalScale(Vec3(size));
}

void crackWall(Enemy& head, Object& hole) {
    // Sounds come on ticks 1, 7 and 13 of every 24, and then there is a pause.
    if (head.stateFrame % 6 == 1 && head.stateFrame % 24 <= 17) Common::PlayDieSound(Common::anyExplosion());
    if (head.stateFrame % 3 == 1) {
        const Vec3 scatter{Common::Rnd(8.0f) - 4, Common::Rnd(8.0f) - 4, 0};
        explode(hole.position() + axis::back + scatter);
    }
    if (head.stateFrame == 150) {
        // recordTrail links them too on its first call, which covers an entrance where this step
        // did not run.
        linkSegments(head);
        hole.setActive(true);
        head.targetPos = head.pos + head.object().forward() * 5.0f;
        head.walkSpeed = 0.3f;
    }
}

void flyEntrance(Enemy& head) {
    steer(head, 0.05f);
    head.vel = head.object().forward() * head.walkSpeed;
    dragBody(head, 8);
    // Up to tick 252 the head may be at any depth behind the play plane; from 253 it is held
    // within one unit of it.
    const bool isInWall = head.stateFrame < 253;
    advance(head, 1, isInWall ? INFINITY : 1);

    for (const Leg& leg : entrance) {
        // A leg starts on its exact tick. Its point is taken from the camera as it stands then,
        // and does not follow the scroll afterwards.
        if (head.stateFrame != leg.tick) continue;
        head.targetPos = targetCamPos + Vec3(leg.x, leg.y, 0);
        head.walkSpeed = leg.speed;
        if (leg.lunges) moveWithScroll(head);
    }
}

Tick enter(Enemy& head) {
    if (isBetween(head.stateFrame, 120, 180) && MapManager::objMap)
        crackWall(head, MapManager::objMap->child("stage2hole"));
    if (head.stateFrame == 240) Common::PlayForcedSound(head.name() + "intro");
    if (head.stateFrame >= 240) flyEntrance(head);
    if (head.stateFrame == 570) head.setState(burrowing);
    return Tick::goOn;
}

void pickWayPoint(Enemy& head, float side) {
    head.targetPos = {targetCamPos.x + side * rollWhole(head, 25), targetCamPos.y + rollWhole(head, 30) - 15,
                      targetCamPos.z};
}

Tick burrow(Enemy& head) {
    if (head.stateFrame % 80 == 1) {
        head.walkSpeed = 0.6f;
        pickWayPoint(head, 1);
    }
    if (head.stateFrame % 80 == 41) pickWayPoint(head, -1);
    steer(head, head.walkSpeed * 0.1f);
    dragBody(head, 7);
    const Vec3 onward = head.object().forward() * head.walkSpeed;
    head.vel = onward;
    advance(head, 2, 2);

    if (head.stateFrame > 720) {
        head.setState(leaping);
        // Set again after setState, so that the leap begins with this tick's velocity in any case.
        head.vel = onward;
        if (Common::isMasterClient()) head.sendAction();
    }
    return Tick::goOn;
}

/// Always toward the middle of the screen.
void spring(Enemy& head) {
    Common::PlayForcedSound(head.name() + "charge");
    head.pos.y = targetCamPos.y - 23;
    if (Common::Rnd(100, head) < 35) head.pos.x = targetCamPos.x + Common::Rnd(60.0f, head) - 30;
    // From 23 below the middle, at 0.9 to 1.2 a tick and against a pull of 0.015, it climbs about
    // 27 to 47 units, so the leap tops out about 4 to 24 above the middle.
    head.vel.y = Common::Rnd(0.3f, head) + 0.9f;
    head.vel.x = Common::Rnd(0.4f, head) + 0.2f;
    if (head.pos.x > targetCamPos.x) head.vel.x = -head.vel.x;
    head.place();
}

Tick leap(Enemy& head) {
    // The first drop comes straight from burrowing, without a spring. Past tick 600 a leap under
    // way is still finished before the head goes back to burrowing.
    if (head.pos.y < targetCamPos.y - 40) {
        if (head.stateFrame > 600) {
            switchTogether(head, burrowing);
            return Tick::end;
        }
        spring(head);
    }
    if (head.stateFrame % 80 == 20) spitFan(head, 6, pi / 3);
    if (head.vel.y > -1.5f) head.vel.y -= 0.015f;
    head.object().lookAt(head.pos + head.vel, head.object().up());
    dragBody(head, 7);
    advance(head, 2, 2);
    return Tick::goOn;
}

Tick workSegment(Enemy& segment) {
    // The roll spreads the segments' first shots. With 250, the first tick that fits is 301 and
    // the next is 401, if it is above ground then.
    if (segment.stateFrame == 1) segment.shootFrame = Common::Rnd(300, segment) + 180;
    const bool isAboveGround = segment.pos.y > targetCamPos.y - 10;
    if (isAboveGround && segment.stateFrame > segment.shootFrame && segment.stateFrame % 100 == 1)
        spitFan(segment, 3, 2);
    return Tick::goOn;
}

/// It costs the head a little, but never its life.
void burstSegment(Enemy& segment) {
    Common::PlayExplodeSound(Common::anyExplosion());
    if (GameObj* head = segment.objParent) head->hp = std::max(head->hp - 4, 1.0f);
    explode(segment.pos + axis::back * 4.0f);
}

Tick awaitRegrowth(Enemy& segment) {
    // A shot at the bare bones enters the state again.
    if (segment.stateFrame == 1 && segment.prevState != segment.state) burstSegment(segment);
    // While the head leaps, its gaps stay open: it must be burrowing, and the segment more than 20
    // units below the middle.
    const bool regrows =
        segment.pos.y < targetCamPos.y - 20 && segment.objParent && segment.objParent->state == burrowing;
    segment.object().child("flesh").setActive(regrows);
    if (regrows) {
        segment.hp = segment.maxHP;
        segment.setState(segment.defaultState);
    }
    return Tick::goOn;
}

void prepareTerrivore(Enemy& head) {
    // On the scrapyard map introState is left as it is.
    if (GameUI::mapID != scrapyardMap) head.introState = Enemy::BOSSTERRIVORE + Enemy::AI_INTRO;
}

void prepareTerrivoreSegment(Enemy& segment) {
    segment.hp += Common::Rnd(2.0f, segment);
}

constexpr int kinds[] = {Enemy::BOSSTERRIVORE, Enemy::BOSSTERRIVOREPART};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "bossterrivore", .kind = Enemy::BOSSTERRIVORE, .hp = large(240), .speed = 0.15f,
     .boss = "THE TUNNELING TERRIVOR", .rebuilt = large(120, 120), .startsIn = Enemy::BOSSTERRIVORE + Enemy::AI_INTRO,
     .also = prepareTerrivore},
    {.name = "terrivore*", .kind = Enemy::BOSSTERRIVOREPART, .hp = large(4, 3),
     .traits = trait::scriptedDeath | trait::hpOnly, .weaponResistance = 0.6f, .also = prepareTerrivoreSegment},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::BOSSTERRIVORE + Enemy::AI_INTRO, enter, 1190},
    {burrowing, burrow, 1200},
    {leaping, leap, 1210},
    {Enemy::BOSSTERRIVOREPART, workSegment, 1220},
    {Enemy::BOSSTERRIVOREPART + Enemy::AI_DIE, awaitRegrowth, 1230},
};

}  // namespace

Family terrivoreFamily() {
    return {"terrivore", kinds, rows, scripts};
}

}  // namespace game
