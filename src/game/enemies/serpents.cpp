/*
 * Flies two kinds of serpent, each an anchor with a list of linked segments. The hooks in the rows
 * write the places and the head's value list into the links. uncoil then lets go one link every
 * twelve ticks, and from there a segment runs its own flying script. The anchor goes on watching
 * link 0: when that is missing or out of hit points, segments near the camera start to fall and
 * the anchor is removed.
 */
#include "engine/base/log.h"
#include "game/enemies/family.h"
#include "game/enemies/moves.h"
#include "game/enemies/parts.h"
#include "game/flow/tuning.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

using MapManager::targetCamPos;

/// A serpent is an anchor that lets its segments go one by one. Each flies the same path, so they form a body.
struct Breed {
    int flyingState;
    int fallingState;
    /// Shares of the anchor's hit points.
    float headHP;
    float bodyHP;
    /// How many segments, with the head, fall when the head dies.
    size_t mostFalling;
};

// With 100 hit points on the anchor, the head gets 100 and a body segment 50. Places 1 to 8 fall
// with the head, and a ninth body segment would fly on.
constexpr Breed snake{Enemy::ENEMYSNAKE1PART, Enemy::ENEMYSNAKE1SPIN, 1, 0.5f, 9};
constexpr Breed purpleWorm{Enemy::ENEMYWORMPURPLEPART, Enemy::ENEMYWORMPURPLESPIN, 0.8f, 0.8f, SIZE_MAX};

constexpr int releaseTicks = 12;
constexpr Margins farOutside{.fromTick = 181, .x = 40, .y = 40};

void release(Enemy& anchor, const Breed& breed, size_t index) {
    GameObj* segment = linkedActor(anchor, index);
    // The anchor goes on asking for places past the end of its links, so finding no segment is
    // normal.
    if (!segment || segment->state == breed.fallingState) return;
    segment->hp = segment->maxHP = anchor.maxHP * (index == 0 ? breed.headHP : breed.bodyHP);
    segment->rndID = ++anchor.rndID;
    segment->setState(breed.flyingState);
    segment->placeAt(anchor.pos);
    segment->object().setParent(MapManager::rootRoom);
}

void fallApart(Enemy& anchor, const Breed& breed) {
    for (size_t index = 1; index < std::min(anchor.objLink.size(), breed.mostFalling); ++index) {
        GameObj* segment = linkedActor(anchor, index);
        // A segment farther off than this stays in its flying state and leaves by that script.
        if (segment && Common::getDist3(segment->object().position(), targetCamPos) < MapManager::camRangeX + 5) {
            segment->setState(breed.fallingState);
        }
    }
    MapManager::removeObject(&anchor);
}

// The breed is a template argument, so that each breed yields a plain function of one Enemy, as
// the table of scripts needs.
template <const Breed& breed>
Tick uncoil(Enemy& anchor) {
    anchor.placeAt(anchor.pos + MapManager::scrollVel);
    // The release comes before the look at the head, so on tick 1 the head has its hit points when
    // they are tested.
    if (anchor.stateFrame % releaseTicks == 1) release(anchor, breed, anchor.stateFrame / releaseTicks);
    const GameObj* head = linkedActor(anchor, 0);
    if (!head || head->hp <= 0) fallApart(anchor, breed);
    return Tick::goOn;
}

Tick slither(Enemy& segment, float pace) {
    // The speed swings from 0.13 to 0.4 for the snake's pace of 4, and from 0.33 to 0.6 for the
    // worm's 7.
    segment.walkSpeed = (2 * std::sin(0.04f * stateTime(segment)) + pace) / 15;
    corkscrew(segment, 0.1f);
    moveWithScroll(segment);
    return removeOffScreen(segment, farOutside);
}

Tick flySnakeSegment(Enemy& segment) {
    turnByCourse(segment, 25);
    return slither(segment, 4);
}

/// It turns back whenever it is ten units above or below the middle.
Tick flyWormSegment(Enemy& segment) {
    if (segment.stateFrame == 1) {
        segment.vel = segment.object().forward() * segment.walkSpeed;
        segment.angle = segment.targetAngle = headingOf(segment.vel);
    }
    // Headings count from straight up, so a negative cosine means downward. The test reads the
    // target heading, not the present one: once mirrored, it points back to the middle, and the
    // test stays false while the worm is still turning.
    const float climb = std::cos(segment.targetAngle);
    if ((segment.pos.y < targetCamPos.y - 10 && climb < 0) || (segment.pos.y > targetCamPos.y + 10 && climb > 0)) {
        segment.targetAngle = headingOf({segment.vel.x, -segment.vel.y, 0});
    }
    segment.angle = Common::turnTo(segment.angle, segment.targetAngle, 0.14f);
    return slither(segment, 7);
}

// The caller must have set vel by tick 1, since the spin is taken from it. Tick::end reports that
// the segment was removed below the lower edge.
Tick tumble(Enemy& segment) {
    if (segment.stateFrame == 1) segment.spin = {20 * segment.vel.x, -1, 0};
    segment.euler += segment.spin;
    segment.object().setEulerAngles(segment.euler);
    moveWithScroll(segment);
    if (segment.pos.y >= targetCamPos.y - MapManager::camRangeY) return Tick::goOn;
    MapManager::removeObject(&segment);
    return Tick::end;
}

/// The segments fan out by their place in the body.
Tick dropSnakeSegment(Enemy& segment) {
    // Place 1 starts at -0.61 and place 8 at 0.72, so the front flies left and the rear right. The
    // rise of 0.4 is used up after 40 ticks.
    if (segment.stateFrame == 1) segment.vel = {static_cast<float>(segment.spawnID) * 0.19f - 0.8f, 0.4f, 0};
    segment.vel.y -= 0.01f;
    const Tick tick = tumble(segment);
    segment.vel.x *= 0.99f;
    return tick;
}

/// It has no weight, so it may leave by any edge.
Tick flingWormSegment(Enemy& segment) {
    if (segment.stateFrame == 1) segment.vel = segment.object().forward() * (0.2f * GameUI::aiBulletSpeedRatio + 0.4f);
    return tumble(segment) == Tick::end ? Tick::end : removeOffScreen(segment, farOutside);
}

/// Its segments learn their places and the head's course.
void numberSegments(Enemy& head) {
    for (size_t i = 0; i < head.objLink.size(); ++i) {
        auto* segment = head.link(i) ? head.link(i)->get<GameObj>() : nullptr;
        if (!segment) continue;
        segment->spawnID = static_cast<int>(i);
        segment->valList = head.valList;
    }
}

void numberWormSegments(Enemy& head) {
    numberSegments(head);
    log("purple!");
}

constexpr int kinds[] = {Enemy::ENEMYSNAKE1,     Enemy::ENEMYSNAKE1PART,     Enemy::ENEMYSNAKE1SPIN,
                         Enemy::ENEMYWORMPURPLE, Enemy::ENEMYWORMPURPLEPART, Enemy::ENEMYWORMPURPLESPIN};

// clang-format off
constexpr CatalogueRow rows[] = {
    {.name = "enemysnake1", .kind = Enemy::ENEMYSNAKE1, .hp = small(6, 10), .rewardRatio = 1.5f,
     .also = numberSegments},
    {.name = "enemywormpurple", .kind = Enemy::ENEMYWORMPURPLE, .hp = small(30, 30), .rewardRatio = 1.5f,
     .also = numberWormSegments},
    // Their heads give them their states.
    {.name = "snakehead"}, {.name = "snakepart*"}, {.name = "snaketail"},
    {.name = "purplehead"}, {.name = "purplepart*"}, {.name = "purpletail"},
};
// clang-format on

constexpr Script scripts[] = {
    {Enemy::ENEMYSNAKE1, uncoil<snake>, 690},          {Enemy::ENEMYSNAKE1PART, flySnakeSegment, 710},
    {Enemy::ENEMYSNAKE1SPIN, dropSnakeSegment, 700},   {Enemy::ENEMYWORMPURPLE, uncoil<purpleWorm>, 440},
    {Enemy::ENEMYWORMPURPLEPART, flyWormSegment, 460}, {Enemy::ENEMYWORMPURPLESPIN, flingWormSegment, 450},
};

}  // namespace

Family serpentFamily() {
    return {"serpents", kinds, rows, scripts};
}

}  // namespace game
