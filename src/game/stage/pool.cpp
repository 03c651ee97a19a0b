/*
 * Reuses actors by name instead of building new ones. removeObject() takes an actor out of
 * objectMap, runs its onRemove() and then parks or destroys it; Inst() first looks for a parked
 * object with the blueprint's name and instantiates only if there is none. Parking needs the
 * inactive recyclePool, which resetPool() creates.
 */
#include "engine/base/string_map.h"
#include "engine/scene/scene.h"
#include "game/core/effects.h"
#include "game/flow/state.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"

namespace game::MapManager {
namespace {

constexpr size_t mostParkedOfAName = 31;

/// By name, the longest parked first.
StringMap<std::vector<Ref<Object>>> recycleMap;

Object* takeParked(std::string_view name) {
    const auto entry = recycleMap.find(name);
    if (entry == recycleMap.end()) return nullptr;
    std::vector<Ref<Object>>& parked = entry->second;
    while (!parked.empty()) {
        Object* first = parked.front();
        parked.erase(parked.begin());
        // A parked object may have been destroyed meanwhile. Such entries are dropped and the
        // search goes on.
        if (first && !first->isDoomed()) return first;
    }
    return nullptr;
}

void park(GameObj& obj) {
    std::vector<Ref<Object>>& parked = recycleMap[obj.name()];
    // An object parked twice would otherwise be listed twice and handed out to two users.
    std::erase(parked, &obj.object());
    // With 31 of a name waiting, the next one is destroyed.
    if (parked.size() >= mostParkedOfAName) {
        destroy(&obj.object());
        return;
    }
    obj.object().setParent(recyclePool);
    // State of the former life must not leak into the next; Inst() sets hp back to 1.
    obj.hp = obj.walkSpeed = 0;
    obj.targetObj = nullptr;
    obj.crashFrame = obj.colFrame = obj.attackFrame = obj.invFrame = 0;
    obj.defaultState = obj.state = obj.stateFrame = 0;
    parked.emplace_back(&obj.object());
}

}  // namespace

void resetPool() {
    recyclePool = &createObject("recyclePool");
    recyclePool->setActive(false);
    recycleMap.clear();
}

Object& Inst(const Blueprint& blueprint, Vec3 position, Quat rotation) {
    Object* reused = takeParked(blueprint.name);
    if (!reused) return instantiate(blueprint, position, rotation);

    reused->setPosition(position);
    reused->setRotation(rotation);
    reused->setParent(rootRoom);
    reused->setLocalScale(blueprint.pose.scale);
    GameObj& actor = *reused->get<GameObj>();
    actor.hp = 1;
    if (auto* facing = reused->get<FaceCamera>()) facing->start();
    actor.onReuse();
    return *reused;
}

void removeObject(GameObj* obj) {
    if (!obj) return;
    // In these two states nothing is pooled, and onRemove() is skipped.
    if (GameUI::state == GameUI::ST_END || GameUI::state == GameUI::ST_STAGESELECT) {
        destroy(&obj->object());
        return;
    }
    // A refused duplicate carries the id too, and must not take its holder's entry with it.
    if (getObject(obj->objectID) == obj) objectMap.erase(obj->objectID);
    obj->onRemove();
    if (obj->isRecyclable && recyclePool) {
        park(*obj);
    } else {
        destroy(&obj->object());
    }
}

void removeObject(std::string_view id) {
    removeObject(getObject(id));
}

}  // namespace game::MapManager
