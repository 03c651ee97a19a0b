/*
 * Builds and tears down the stage, and publishes the template lists that other code spawns from.
 * spawnMap clears the old stage, instantiates the new one, measures its camera path and puts the
 * camera at the first usable bound from the checkpoint on. The stage's state lives in the
 * MapManager namespace, so it outlasts the component and has to be cleared explicitly.
 */
#include "game/stage/map_manager.h"

#include "engine/base/missing.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "game/core/random.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "game/flow/reports.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/check_point.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

Ref<StageService> mapManager;

}  // namespace

void StageService::describe(Fields& fields) {
    fields("charList", charList);
    fields("petList", petList);
    fields("weaponList", weaponList);
    fields("fxList", fxList);
    fields("spawnList", spawnList);
}

// The lists are copied into the namespace so that spawning code can reach them without the
// component.
void StageService::awake() {
    mapManager = this;
    MapManager::charList = charList;
    MapManager::petList = petList;
    MapManager::weaponList = weaponList;
    MapManager::fxList = fxList;
    MapManager::spawnList = spawnList;
}

void StageService::start() {
    MapManager::removeRooms();
}

void StageService::tick() {
    if (MapManager::rootRoom) MapManager::doScroll();
}

namespace MapManager {
namespace {

Template stageOf(int mapID) {
    return loadTemplate("stage" + std::to_string(mapID));
}

// Adds up the straight stretches between neighbouring bounds; a stretch with a missing end is left
// out. With stretches of 10, 20 and 30 and checkpoint 2, the distance done is 30 and the total 60.
void measurePath() {
    GameUI::distanceDone = GameUI::distanceTotal = 0;
    for (int i = 0; i <= lastStartBound; ++i) {
        const CameraBound *from = boundOfMap(i), *to = boundOfMap(i + 1);
        if (!from || !to) continue;
        GameUI::distanceTotal += distance(from->object().position(), to->object().position());
        if (i < GameUI::checkPointID) GameUI::distanceDone = GameUI::distanceTotal;
    }
}

// A missing or inactive bound is passed over for the next one, so a run may start further on than
// its checkpoint. nextBound is null when the path ends here.
CameraBound* chooseStartBound() {
    for (int i = GameUI::checkPointID; i <= lastStartBound; ++i) {
        CameraBound* bound = boundOfMap(i);
        if (!bound || !bound->object().isActive()) continue;
        GameUI::camBound = bound;
        GameUI::nextBound = boundOfMap(i + 1);
        return bound;
    }
    reportMissing("child", objMap->name() + "/" + boundName(GameUI::checkPointID));
    return nullptr;
}

}  // namespace

StageService* GetInstance() {
    return mapManager;
}

// Looks in the template itself, so the map need not be built.
bool hasBound(int mapID, int number) {
    const Template stage = stageOf(mapID);
    const Template marker = stage ? stage->find(boundName(number)) : nullptr;
    return marker && marker->get<CameraBound>();
}

// Needs objMap, which spawnMap sets.
CameraBound* boundOfMap(int number) {
    const Object* marker = objMap->find(boundName(number));
    return marker ? marker->get<CameraBound>() : nullptr;
}

void removeRooms() {
    GameUI::bossList.clear();
    destroy(rootRoom);
    destroy(recyclePool);
    // These maps refer to objects of the stage just destroyed, so they must not outlive it.
    deadMap.clear();
    objectMap.clear();
}

void spawnMap() {
    // Seeding comes before anything is created, so that the same mapRndID starts the stage on the
    // same random sequence.
    Common::setRndID(Common::mapRndID);
    removeRooms();
    rootRoom = &createObject("rootRoom");
    resetPool();
    targetCamPos = defaultSpawnPos = Vec3(0);

    const Template stage = stageOf(GameUI::mapID);
    if (!stage) return;
    objMap = &instantiate(*stage, *rootRoom);
    // Both this and the choice of a bound search objMap, so the stage has to be instantiated
    // first.
    measurePath();
    const CameraBound* start = chooseStartBound();
    if (!start) return;

    if (auto* marker = start->object().getInChildren<CheckPoint>()) marker->showSaved();
    GameUI::CustomLog("start" + GameUI::getLocation());
    scrollSpeed = start->scrollSpeed;
    offsetZ = start->offsetZ;
    placeCamera(start->object().position());
}

}  // namespace MapManager
}  // namespace game
