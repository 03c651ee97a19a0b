/*
 * Builds one map through MapManager, then inspects it and lists as text what would break play.
 * checkMap sets the game's static state, has the stage spawned, and hands the ordered camera
 * bounds from pathOf to the checks, which append to one list of faults. Some of them read the
 * first or last bound without asking, so they run only when the path has at least two. The stage
 * is removed again before the faults are returned.
 */
#include "dev/check_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "app/game.h"
#include "dev/pilot/terrain.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/check_point.h"
#include "game/stage/map_manager.h"
#include "game/stage/pickup.h"
#include "game/stage/spawner.h"

namespace dev {

using namespace game;

namespace {

using Faults = std::vector<std::string>;

constexpr float wayHeight = 8;

// Looks the bounds up by number from 0, the length so far being the next number, and stops at the
// first that is absent or has no CameraBound.
std::vector<const CameraBound*> pathOf(Object& stage) {
    std::vector<const CameraBound*> path;
    while (const Object* marker = stage.find(boundName(static_cast<int>(path.size())))) {
        if (!marker->get<CameraBound>()) break;
        path.push_back(marker->get<CameraBound>());
    }
    return path;
}

void checkPath(const Object& stage, const std::vector<const CameraBound*>& path, Faults& faults) {
    // More bounds in the stage than on the path means that the numbered walk missed some: with
    // bounds 0, 1 and 3 it is 2 against 3.
    if (path.size() != stage.getAllInChildren<CameraBound>().size()) faults.push_back("its bounds' numbers have a gap");
    int checkPoints = 0;
    for (const CameraBound* bound : path) {
        const bool isLast = bound == path.back();
        const bool resumesHere = bound->isCheckPoint || bound->object().getInChildren<CheckPoint>();
        const auto fault = [&](std::string_view what) {
            faults.push_back(fmt::format("{} {}", bound->object().name(), what));
        };
        checkPoints += resumesHere;
        if (bound->object().position().z != path[0]->object().position().z) fault("is out of the play plane");
        if (resumesHere && (isLast || bound->camBoundID > MapManager::lastStartBound)) fault("cannot be resumed at");
        if (bound->scrollSpeed <= 0 && !isLast) fault("stops the scroll for good");
    }
    if (checkPoints < 2) faults.push_back("it has fewer than two checkpoints");
}

void checkPopulation(const Object& stage, Faults& faults) {
    const auto isPowerUp = [](std::string_view name) { return name.ends_with("powup"); };
    auto powerUps = std::ranges::count_if(stage.getAllInChildren<Pickup>(),
                                          [&](const Pickup* pickup) { return isPowerUp(pickup->name()); });
    for (const Spawner* trigger : stage.getAllInChildren<Spawner>()) {
        // Each listed template counts once, whatever the trigger's spawnCount, and empty slots are
        // skipped. Two placed power-ups and two triggers that list one and two more make 2 + 1 + 2
        // = 5, just enough.
        powerUps +=
            std::ranges::count_if(trigger->objSpawn, [&](Template made) { return made && isPowerUp(made->name); });
        if (trigger->isBoss && (trigger->spawnCount != 1 || trigger->isAttachCamera)) {
            faults.push_back("a boss's trigger must spawn once and not ride the scroll");
        }
    }
    if (powerUps < 5) faults.push_back("it has fewer than five power-ups");
}

/// What a trigger spawns is known to the peers by the trigger's place.
void checkTriggerPlaces(const Object& stage, Faults& faults) {
    std::set<std::string> ids;
    for (const Spawner* trigger : stage.getAllInChildren<Spawner>()) {
        // The insertion fails when the id is already there, so of three triggers with one id the
        // second and the third are each reported. Triggers without an id are not compared.
        if (trigger->objectID.empty() || ids.insert(trigger->objectID).second) continue;
        faults.push_back("two triggers share the id " + trigger->objectID + ": move one by 0.1");
    }
}

/// Follows every place that a ship could be in as the screen moves on.
void checkWayThrough(const std::vector<const CameraBound*>& path, Faults& faults) {
    Terrain terrain(1, {2, wayHeight / 2 - 0.5f});
    terrain.depth = path[0]->object().position().z;
    std::vector<Cell> reached{terrain.cellAt(Vec2(path[0]->object().position()))};
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 from = path[i]->object().position(), to = path[i + 1]->object().position();
        const Vec3 scale = path[i]->object().localScale();
        // Samples the stretch every 3 units from its start: one of 10 units is looked at with the
        // camera at 0, 3, 6 and 9. Its end is the start of the next stretch, so only the last
        // bound's own position is left out. Two bounds in one place give no samples, and their
        // direction is not computed.
        for (float flown = 0; flown < distance(from, to); flown += 3) {
            const Vec2 camera(from + normalized(to - from) * flown);
            Field area = terrain.playArea(camera, {scale.x * 25, scale.y * 14}, scale.y);
            // Each flood starts from the cells reached at the previous camera position, so an
            // opening counts only if it connects to where a ship could already be.
            terrain.flood(area, reached);
            reached.clear();
            area.forEach([&](Cell cell) {
                if (area.at(cell) != Field::unreached) reached.push_back(cell);
            });
            // With no cell left to start from, later positions could not be judged, so only the
            // first blockage is reported.
            if (!reached.empty()) continue;
            faults.push_back(
                fmt::format("there is no way through with the camera at {:.0f}, {:.0f}", camera.x, camera.y));
            return;
        }
    }
}

}  // namespace

Faults checkMap(app::Game& game, int map) {
    GameUI::mapID = map;
    GameUI::checkPointID = 0;
    // Cleared first, so that the map of an earlier call cannot pass for this one when nothing is
    // spawned.
    MapManager::objMap = nullptr;
    MapManager::spawnMap();
    if (!MapManager::objMap) return {"it has no template"};
    MapManager::doScroll();
    game.engine.scene.startPending();

    Faults faults;
    Object& stage = *MapManager::objMap;
    const auto path = pathOf(stage);
    if (path.size() < 2) {
        faults.push_back("its path has fewer than two bounds");
    } else {
        checkPath(stage, path, faults);
        checkPopulation(stage, faults);
        checkTriggerPlaces(stage, faults);
        checkWayThrough(path, faults);
    }
    MapManager::removeRooms();
    game.engine.scene.finishStep();
    return faults;
}

}  // namespace dev
