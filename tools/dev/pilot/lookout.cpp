/*
 * Sorts the colliders around the screen into hazards, targets and prizes. Each scan measures the
 * outlines as octagons, compares them with the memory of the previous scan to get velocities and
 * ages, and then replaces that memory. One collider can be both a hazard and a target. The lists
 * hold until the next scan.
 */
#include "dev/pilot/lookout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "dev/pilot/terrain.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/clock.h"
#include "game/enemies/enemy.h"
#include "game/stage/pickup.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"

namespace dev {

using namespace game;

namespace {

constexpr int reactionTicks = 18;
constexpr size_t mostWatched = 3;

// The diagonals are scaled to unit length so that all four distances compare: (3, 4) gives 3, 4,
// 4.95 and -0.71.
std::array<float, 4> alongAxes(Vec2 v) {
    return {v.x, v.y, (v.x + v.y) * 0.7071f, (v.x - v.y) * 0.7071f};
}

float worthOfPrize(const Pickup& pickup) {
    const Player* ship = Player::GetMyPlayer();
    if (pickup.name().starts_with("itemcoin")) return 1;
    const bool isHeart = pickup.name().find("heart") != std::string::npos;
    // At full health a heart is worth 0, which the pilot never picks.
    return isHeart && ship && ship->hp >= ship->maxHP ? 0 : 4;
}

float worthOfTarget(const GameObj& actor, const Collider& collider) {
    const bool isArmour = collider.object().name().starts_with("wall");
    if (actor.dieState <= 0 || actor.invFrame > Common::FrameCount() + 5 || actor.teamID == team::harmless) return 0;
    // A wall on a part of the actor counts only if the part's parent is an enemy.
    if (isArmour && &collider.object() != &actor.object() && !collider.object().parent()->get<Enemy>()) return 0;
    const float size = actor.isBoss ? 4 : actor.maxHP > 30 ? 2.5f : 1;
    return isArmour ? size / 4 : size;
}

uint32_t whimOf(const GameObj* actor, const Collider& collider) {
    // Hashed by hand, since the results of std::hash may differ between standard libraries.
    uint32_t hash = 2166136261u;
    const auto mix = [&](std::string_view text) {
        for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    };
    if (actor) mix(actor->objectID);
    // Marks where the id ends, so that "ab" with "c" and "a" with "bc" are different texts.
    mix("/");
    mix(collider.object().name());
    return hash;
}

}  // namespace

float Sighting::gapTo(Vec2 point, float ticks) const {
    const auto offsets = alongAxes(point - centre - velocity * ticks);
    float gap = -1e9f;
    // The axis with the widest gap decides. With a reach of 2 along x, a point 5 to the right and
    // an approach of 0.5 a tick, the gap along x after 4 ticks is 5 - 2 - 2 = 1.
    for (size_t i = 0; i < offsets.size(); ++i) gap = std::max(gap, std::abs(offsets[i]) - reach[i]);
    return gap;
}

Sighting Lookout::measure(const Collider& collider, int ticksSince) const {
    Sighting seen{collider.id()};
    const auto lines = collider.outline();
    Vec2 least(1e9f), most(-1e9f);
    for (const auto& line : lines) {
        for (const Vec3& end : {line.from, line.to}) {
            least = {std::min(least.x, end.x), std::min(least.y, end.y)};
            most = {std::max(most.x, end.x), std::max(most.y, end.y)};
        }
    }
    // The centre of the bounding box. It has to be known before the reach can be measured from it
    // in a second pass.
    seen.centre = (least + most) / 2.0f;
    for (const auto& line : lines) {
        const auto offsets = alongAxes(Vec2(line.from) - seen.centre);
        for (size_t i = 0; i < offsets.size(); ++i) seen.reach[i] = std::max(seen.reach[i], std::abs(offsets[i]));
    }
    seen.firstSeen = Common::FrameCount();
    if (const auto before = lastSeen.find(seen.id); before != lastSeen.end() && ticksSince > 0) {
        seen.firstSeen = before->second.firstSeen;
        const Vec2 velocity = (seen.centre - before->second.centre) / static_cast<float>(ticksSince);
        // Anything faster has jumped, or come out of the pool again.
        if (length(Vec3(velocity, 0)) < 4) seen.velocity = velocity;
    }
    return seen;
}

void Lookout::scan() {
    hazards.clear();
    targets.clear();
    prizes.clear();
    const int ticksSince = Common::FrameCount() - std::exchange(lastScan, Common::FrameCount());
    std::unordered_map<uint64_t, Memory> seenNow;

    // Looks 4 units past the camera range, so that the reaction time can start before a thing is
    // in view.
    const Vec3 screen{MapManager::camRangeX + 4, MapManager::camRangeY + 4, 3};
    for (const Collider* collider : overlapBox(MapManager::targetCamPos, screen)) {
        const auto* actor = collider->object().getInParent<GameObj>();
        const bool isWall = collider->object().name().starts_with("wall");
        // Something without an actor is kept only if it is a wall that can move.
        if (isFixedWall(*collider) || (actor ? actor->teamID == team::players : !isWall)) continue;

        Sighting seen = measure(*collider, ticksSince);
        seen.whim = whimOf(actor, *collider);
        seenNow[seen.id] = {seen.centre, seen.firstSeen};
        if (const auto* pickup = dynamic_cast<const Pickup*>(actor)) {
            seen.worth = worthOfPrize(*pickup);
            prizes.push_back(seen);
            continue;
        }
        const bool isNoticed = Common::FrameCount() - seen.firstSeen >= reactionTicks;
        // The damage can be read without a null check: whatever has no actor and is no wall was
        // dropped above.
        if (isNoticed && (isWall || actor->damage > 0)) hazards.push_back(seen);
        seen.worth = actor ? worthOfTarget(*actor, *collider) : 0;
        if (seen.worth > 0) targets.push_back(seen);
    }
    // A collider missing from one scan is forgotten, and has to be noticed anew when it returns.
    lastSeen = std::move(seenNow);

    const Player* ship = Player::GetMyPlayer();
    if (!ship || hazards.size() <= mostWatched) return;
    // Ranked by the gap 6 ticks from now, so a fast approach counts as nearer. The stable sort
    // keeps ties in the order they were found.
    std::ranges::stable_sort(hazards, {},
                             [at = Vec2(ship->pos)](const Sighting& hazard) { return hazard.gapTo(at, 6); });
    hazards.resize(mostWatched);
}

}  // namespace dev
