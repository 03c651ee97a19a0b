#pragma once

#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"
#include "game/weapons/weapon.h"
#include "support/stage_test.h"

namespace game {

/// A stage with a gunner of either team that stands still and faces right.
class WeaponTest : public StageTest {
protected:
    WeaponTest() {
        define(R"(
gunner: {components: {Character: {hp: 10, maxHP: 100}}}
puff: {components: {Character: {}}}
victim:
  layer: enemy
  components: {Character: {teamID: 2, hp: 10}, Rigidbody: {kinematic: true}, BoxCollider: {size: 2, trigger: true}}
wallslab: {components: {BoxCollider: {size: [200, 2, 20]}}}
liveshot:
  layer: playerShot
  components:
    Weapon: {objDie: puff}
    Rigidbody: {kinematic: true}
    SphereCollider: {radius: 0.6, trigger: true}
)");
        ally = actor("gunner", {-20, 0, 0}, team::players);
        foe = actor("gunner", {20, 0, 0}, team::enemies);
    }

    /// A registered actor.
    GameObj* actor(const std::string& name, Vec3 position, int teamID) {
        GameObj* made = place<GameObj>(name, position, {0, 90, 0});
        made->teamID = teamID;
        MapManager::addObjectID(std::to_string(made->id()), *made);
        return made;
    }

    /// Gives a kind a template with a collider and a death effect, and whatever else is stated.
    void arm(int kind, const std::string& more = "") {
        const std::string name = "live" + std::to_string(kind);
        define(name + ": {base: liveshot, " + more + "}");
        MapManager::weaponList.entries[kind] = loadTemplate(name);
    }

    /// Started, but not yet ticked.
    Ref<Weapon> fire(GameObj* owner, int kind) {
        GameObj* weapon = MapManager::spawnWeapon(owner, owner->object().position(), kind);
        Scene::current().startPending();
        return static_cast<Weapon*>(weapon);
    }

    static bool isInPlay(const GameObj* weapon) { return weapon && weapon->object().isActive(); }

    /// Runs until the weapon is gone, and gives the ticks that it took.
    int outlive(const Ref<Weapon>& weapon) {
        int ticks = 0;
        for (; isInPlay(weapon) && ticks < 3000; ++ticks) run();
        return ticks;
    }

    /// Runs, and counts the weapons of a kind that are fired meanwhile.
    int countFired(int kind, int ticks) {
        int count = 0;
        while (ticks-- > 0) {
            run();
            for (const GameObj* weapon : weaponsOfKind(kind)) count += weapon->spawnFrame == Common::FrameCount() + 1;
        }
        return count;
    }

    Ref<GameObj> ally, foe;
};

}  // namespace game
