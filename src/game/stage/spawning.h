#pragma once

#include <string>

#include "engine/content/template.h"
#include "game/prelude.h"

namespace game {

class GameObj;
class Player;

namespace MapManager {

/// Everything of the running stage lies beneath it. No stage runs without it.
inline Ref<Object> rootRoom;
/// Inactive: removed shots, effects and coins wait beneath it.
inline Ref<Object> recyclePool;

/// An object of the pool, under the stage root and set up again; or else a new instance, with no parent.
Object& Inst(const Blueprint& blueprint, Vec3 position, Quat rotation = {});
/// A new instance under the stage root, never from the pool; none without a template.
Object* spawnOnStage(Template blueprint, Vec3 position, Quat rotation = {});

/// Takes an actor out of play: into the pool if it is recyclable, or else destroyed at the end of the step.
void removeObject(GameObj* obj);
void removeObject(std::string_view id);

/// A weapon of a kind, turned as its owner is and carrying its owner's team and damage. A template may hold several:
/// this is the last. None without a stage or an owner.
GameObj* spawnWeapon(GameObj* owner, Vec3 position, int type);

/// The ship registered under the id, made if there is none. None without a stage.
Player* spawnPlayer(const std::string& id, const std::string& name, int skinID, int rank, const std::string& country,
                    int rating);

void resetPool();

}  // namespace MapManager
}  // namespace game
