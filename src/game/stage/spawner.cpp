/*
 * Waits until the camera point reaches it, then releases actors at a fixed interval and destroys
 * itself. start() discards a spawner that the camera has already passed, fixes the id from which
 * its actors' ids are built, and hides its visible parts. tick() moves from ST_WAIT to ST_SPAWN
 * and calls spawn() until spawnCount is used up.
 */
#include "game/stage/spawner.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/game_obj.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"

namespace game {

void Spawner::describe(Fields& fields) {
    fields("objSpawn", objSpawn);
    fields("valList", valList);
    fields("spawnCount", spawnCount);
    fields("spawnInterval", spawnInterval);
    fields("spawnPosX", spawnPosX);
    fields("spawnPosY", spawnPosY);
    fields("isAttachCamera", isAttachCamera);
    fields("isUp", isUp);
    fields("isBackward", isBackward);
    fields("isBoss", isBoss);
    fields("isMidBoss", isMidBoss);
}

void Spawner::start() {
    Object& self = object();
    // tick() divides by the interval, so zero must not remain.
    if (spawnInterval <= 0) spawnInterval = 1;
    if (isLeftBehind()) {
        setEnabled(false);
        destroy(&self);
        return;
    }
    // Taken before isAttachCamera moves the spawner. At (120.04, -3.5) the id is "s120_-3.5", and
    // its first actor is "s120_-3.5_0".
    objectID = "s" + tenthsText(self.position().x) + "_" + tenthsText(self.position().y);

    if (Object* model = self.find("model")) model->setActive(false);
    for (MeshRenderer* mesh : self.getAllInChildren<MeshRenderer>()) mesh->setEnabled(false);
    for (SpriteRenderer* sprite : self.getAllInChildren<SpriteRenderer>()) sprite->setEnabled(false);
}

bool Spawner::isLeftBehind() const {
    const Vec3 at = object().position(), camera = MapManager::targetCamPos;
    if (isUp) return camera.y > at.y - spawnPosY;
    // With x 1000 and spawnPosX 50, a plain spawner is dropped once the camera is past 950, a
    // mid-boss past 1070 and a boss past 1450.
    const float margin = isBoss ? 500 : isMidBoss ? 120 : 0;
    return !isBackward && camera.x > at.x + margin - spawnPosX;
}

bool Spawner::isReached() const {
    const Vec3 at = object().position(), camera = MapManager::targetCamPos;
    if (isUp) return camera.y > at.y - spawnPosY;
    const float lead = at.x - spawnPosX;
    // The camera must also be within 50 units in height, so spawners on another level of the path
    // stay quiet.
    return (isBackward ? camera.x < lead : camera.x > lead) && std::abs(camera.y - at.y) < 50;
}

void Spawner::setState(int newState) {
    state = newState;
    stateFrame = 0;
}

void Spawner::tick() {
    ++stateFrame;
    if (state == ST_WAIT) {
        if (isReached()) setState(ST_SPAWN);
        return;
    }
    if (isAttachCamera) object().moveBy(MapManager::scrollVel);
    // The first release comes on the first tick after ST_SPAWN is set. The defaults release at
    // ticks 1, 21, 41 and 61.
    if ((stateFrame - 1) % spawnInterval != 0) return;
    if (MapManager::rootRoom) spawn();
    if (++spawnID >= spawnCount || !MapManager::rootRoom) destroy(&object());
}

void Spawner::spawn() {
    if (objSpawn.empty()) return;
    const Vec3 at = object().position();
    // Two templates and a count of 4 give the indices 0, 1, 1, 1.
    const Template next = objSpawn[std::min<size_t>(spawnID, objSpawn.size() - 1)];
    Object* made = MapManager::spawnOnStage(next, at, object().rotation());
    auto* actor = made ? made->get<GameObj>() : nullptr;
    if (!actor) return;

    made->setLocalScale(made->localScale() * object().localScale().y);
    actor->spawnPosScreen = at - MapManager::targetCamPos;
    actor->objectID = objectID + "_" + std::to_string(spawnID);
    actor->valList = valList;
    actor->rndID = roundToInt(static_cast<float>(spawnID) + at.x);
    actor->isSpawn = true;
    // Registration comes last: it keeps an rndID that is not 0, and it destroys the actor if the
    // id is among the dead.
    MapManager::addObjectID(actor->objectID, *actor);
}

}  // namespace game
