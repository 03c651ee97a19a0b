/*
 * Holds props and small physics helpers that each act on their own. Rail switches its enemies on
 * and itself off by the distance to the camera point. Breakable registers under an id made from
 * its place, and a crate that dies passes through S_CRATEDIE, where tick() pays the reward and
 * removes it. The two rigid body components only adjust the velocity of their body on each tick.
 */
#include "game/stage/props.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/sound.h"
#include "game/enemies/enemy.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

constexpr int mostRailPoints = 20;

}  // namespace

void Rail::describe(Fields& fields) {
    GameObj::describe(fields);
    fields("isLoop", isLoop);
}

void Rail::start() {
    objLink.clear();
    for (int i = 0; i < mostRailPoints; ++i) {
        // Missing names are skipped without leaving a gap: with only "p0" and "p2" present, "p2"
        // becomes the second link.
        if (Object* point = object().find("p" + std::to_string(i))) objLink.emplace_back(point);
    }
    for (Enemy* enemy : object().getAllInChildren<Enemy>()) {
        enemy->objParent = this;
        enemy->object().setActive(false);
        enemyList.emplace_back(enemy);
    }
}

// The rail wakes once, at less than 40 units, and is destroyed beyond 80. Only a woken rail is
// destroyed, so one that still lies far ahead survives.
void Rail::frame() {
    const float away = distance(MapManager::targetCamPos, object().position());
    if (isActive) {
        if (away > 80) destroy(&object());
    } else if (away < 40) {
        isActive = true;
        for (Enemy* enemy : enemyList) {
            if (enemy) enemy->object().setActive(true);
        }
    }
}

void Breakable::start() {
    GameObj::start();
    hp = baseDamage = damage = 0;
    teamID = team::props;
    // Hurt and death lead to the same state. For a crate, death is redirected to S_CRATEDIE below.
    hurtState = dieState = S_DIE;
    state = 0;
    if (name() == "crate") {
        state = S_CRATE;
        dieState = S_CRATEDIE;
        objSpawn = {MapManager::spawnList[MapManager::spawnCoin10]};
    }
    if (objectID.empty()) {
        // The casts cut off the fraction: x 12.7 and z -3.2 give "br12_-3".
        objectID = fmt::format("br{}_{}", static_cast<int>(spawnPos.x), static_cast<int>(spawnPos.z));
        MapManager::addObjectID(objectID, *this);
    }
}

// A hurt counts only on the screen, and `pos` would otherwise stay the local position that start() noted.
void Breakable::onHurt(GameObj& objAttack) {
    pos = object().position();
    // A prop already marked for destruction ignores further hits in the same step.
    if (!object().isDoomed()) GameObj::onHurt(objAttack);
}

void Breakable::tick() {
    if (state == S_CRATE) doCrate();
    if (state == S_CRATEDIE) breakCrate();
}

void Breakable::doCrate() {
    vel.y = -0.03f;
}

void Breakable::breakCrate() {
    Common::PlaySound("breakwood");
    const Vec3 at = object().position();
    if (const Template reward = objSpawn.front()) {
        // The reward keeps its template's rotation and becomes a sibling of the crate, so it
        // outlives it.
        instantiate(*reward, at, reward->pose.rotation).setParent(object().parent());
    }
    MapManager::spawnOnStage(objDie, at, object().rotation());
    setState(S_DIE);
    // Left in place, a broken crate would block shots and pay its coin again at every hit.
    MapManager::removeObject(this);
}

void RigidbodyBasic::start() {
    rigidbody = &object().getOrAdd<Rigidbody>();
    rigidbody->useGravity = false;
    rigidbody->sleepThreshold = 1000;
    rigidbody->mass = 2000;
    rigidbody->drag = 0.2f;
    rigidbody->angularDrag = 0.2f;
}

void RigidbodyBasic::tick() {
    // Only the direction counts: each tick adds 0.1 toward the origin, however far away the body
    // is.
    if (rigidbody) rigidbody->velocity += normalized(object().position()) * -0.1f;
}

void CrushinatorRigidbody::start() {
    // No body is added here; without one, tick() does nothing.
    rigidbody = object().get<Rigidbody>();
}

void CrushinatorRigidbody::tick() {
    if (rigidbody && rigidbody->velocity.y > 0) rigidbody->velocity.y = 0;
}

}  // namespace game
