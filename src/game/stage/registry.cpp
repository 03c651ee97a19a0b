/*
 * Maps ids to actors and answers questions about them. addObjectID() checks a new actor first
 * against deadMap, then against the present holder of the id; the searches, counts and nuke() walk
 * objectMap and filter by team and state. Entries are references that may have gone null, so each
 * walk tests them first.
 */
#include "game/stage/registry.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/geometry.h"
#include "game/weapons/weapon.h"

namespace game {

float roundToTenths(float value) {
    // -3.46 becomes -34.6, then -35, then -3.5. The text form drops trailing zeros, so 12.0 reads
    // "12".
    return static_cast<float>(roundToInt(value * 10)) / 10;
}

std::string tenthsText(float value) {
    return fmt::format("{:.7g}", roundToTenths(value));
}

namespace MapManager {
namespace {

// Teams numbered 0 or less are never foes. The comparison is strict, so of two equally near actors
// the one with the lower id wins.
template <class Test>
GameObj* closestFoe(const GameObj& obj, Vec3 from, Test&& isWanted) {
    GameObj* best = nullptr;
    float bestDistance = 99999;
    for (const auto& [id, entry] : objectMap) {
        GameObj* other = entry;
        if (!other || other->teamID == obj.teamID || other->teamID <= 0 || !isWanted(*other)) continue;
        const float distance = Common::getDist3(from, other->object().position());
        if (distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

template <class Test>
int countLiving(Test&& isOfTeam) {
    int count = 0;
    for (const auto& [id, actor] : objectMap) count += actor && actor->hp > 0 && isOfTeam(actor->teamID);
    return count;
}

}  // namespace

void addObjectID(const std::string& id, GameObj& obj) {
    if (deadMap.contains(id)) return destroy(&obj.object());
    Ref<GameObj>& holder = objectMap[id];
    // A holder that is gone or about to be destroyed gives up its id. A refused actor stays alive,
    // but unregistered.
    if (holder && !holder->object().isDoomed()) {
        log("objectID conflict {} {}", id, obj.name());
        return;
    }
    holder = &obj;
    obj.objectID = id;
    const Vec3 at = obj.object().localPosition();
    // Position (12.5, 3, -20) sums to -4.5, is cut to -4 and gives 4.
    if (obj.rndID == 0) obj.rndID = std::abs(static_cast<int>(at.x + at.y + at.z));
}

GameObj* getObject(std::string_view id) {
    const auto entry = objectMap.find(id);
    return entry == objectMap.end() ? nullptr : entry->second.get();
}

void addDead(const std::string& id) {
    deadMap.insert(id);
}

GameObj* getClosestEnemy(const GameObj* obj) {
    return obj ? getClosestEnemy(obj, obj->object().position()) : nullptr;
}

GameObj* getClosestEnemy(const GameObj* obj, Vec3 from) {
    if (!obj) return nullptr;
    // Shots are left to getClosestFireball(), which does not ask for hp.
    return closestFoe(*obj, from, [](GameObj& foe) { return foe.hp > 0 && !foe.isFireball && foe.isTargetable; });
}

GameObj* getClosestFireball(const GameObj* obj) {
    if (!obj) return nullptr;
    return closestFoe(*obj, obj->object().position(),
                      [](GameObj& foe) { return foe.isFireball && foe.object().get<Weapon>(); });
}

int getMemberCount(int teamID) {
    return countLiving([teamID](int other) { return other == teamID; });
}

int getActiveEnemy() {
    // Counts the props team and every team numbered above it.
    return countLiving([](int other) { return other >= team::props; });
}

void nuke(int teamID, bool isSend) {
    for (const auto& [id, actor] : objectMap) {
        if (!actor || actor->teamID != teamID || actor->hp <= 0 || actor->dieState <= 0) continue;
        // The loop stands on an entry of objectMap, so entering dieState must not erase that entry
        // at once.
        actor->setState(actor->dieState);
        if (isSend) actor->sendAction();
    }
}

}  // namespace MapManager
}  // namespace game
