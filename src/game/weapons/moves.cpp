/*
 * Supplies the motions, effects and endings that weapon scripts are built from. lob and
 * flyStraight only write vel, from the way that the object faces, so a script that turns its
 * weapon must do so first for the turn to count in that tick. Endings go through
 * MapManager::removeObject, and removeOffScreen reports that it did so, which lets callers skip a
 * second ending.
 */
#include "game/weapons/moves.h"

#include "engine/render/sprite_renderer.h"
#include "game/flow/tuning.h"
#include "game/stage/camera.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

/// In front of whatever was hit.
void bringForward(Object& effect, float distance) {
    // Facing the camera makes the effect's forward axis lead to it, so the next step brings it
    // nearer the viewer.
    effect.lookAt(MyCamera::position());
    effect.moveBy(effect.forward() * distance);
}

}  // namespace

float EnemySpeed::value() const {
    // At a ratio of 2, {0.1, 0.35} gives 0.55.
    return perRatio * GameUI::aiBulletSpeedRatio + base;
}

void lob(Weapon& bomb, const Lob& how) {
    // Only the level part of the forward axis is used, so the bomb's pitch does not change its
    // fall.
    const Vec3 level = bomb.object().forward() * how.forward;
    bomb.vel = Vec3(level.x, how.up, level.z) + MapManager::scrollVel;
    bomb.grav.y = how.gravity;
}

void flyStraight(Weapon& weapon, float speed) {
    weapon.vel = MapManager::scrollVel + weapon.object().forward() * speed;
}

void face(Object& object, Vec3 direction) {
    // lookAt takes a point, so only the way of the direction counts, not its length.
    object.lookAt(object.position() + direction);
}

void faceLike(Weapon& weapon, const GameObj& other) {
    const Vec3 angles = other.object().eulerAngles();
    weapon.object().setEulerAngles({angles.x, angles.y, 0});
}

void tipNose(Weapon& bomb) {
    const Vec3 forward = bomb.object().forward();
    // Adds 0.02 of down to the forward axis, so a level nose sinks by about 1.1 degrees in the
    // first tick, and by less as it steepens.
    face(bomb.object(), lerp(forward, forward + axis::down, 0.02f));
}

void stepTowardCamera(Object& object, float distance) {
    object.moveBy(normalized(MyCamera::position() - object.position()) * distance);
}

void scaleBy(Object& object, float factor) {
    // Multiplies the present scale, so repeated calls compound.
    object.setLocalScale(object.localScale() * factor);
}

void spinTo(Object* object, float degrees) {
    // Sets the roll outright and clears pitch and yaw, so callers pass the whole angle, not a
    // step.
    if (object) object->setEulerAngles({0, 0, degrees});
}

void showSprite(Object* object, float alpha) {
    auto* sprite = object ? object->getInChildren<SpriteRenderer>() : nullptr;
    if (sprite) sprite->color = white.withAlpha(clamp(alpha, 0, 1));
}

void heal(GameObj& ship, float amount) {
    // With 90 of 100 hit points, healing 20 gives 100.
    ship.hp = std::min(ship.hp + amount, ship.maxHP);
}

GameObj* fireAtAngle(Weapon& owner, Vec3 position, int kind, float degrees) {
    GameObj* shot = MapManager::spawnWeapon(&owner, position, kind);
    if (!shot) return nullptr;
    // angle is kept in radians, while euler stays in degrees.
    shot->angle = toRadians(degrees);
    shot->euler = {degrees, 90, 0};
    shot->object().setEulerAngles(shot->euler);
    return shot;
}

Object* spawnEffect(int index, Vec3 position, Quat rotation) {
    return MapManager::spawnOnStage(MapManager::fxList[index], position, rotation);
}

bool removeOffScreen(Weapon& weapon, float marginX, float marginY) {
    if (!MapManager::isOutside(weapon.object().position(), marginX, marginY)) return false;
    MapManager::removeObject(&weapon);
    return true;
}

void burst(Weapon& weapon) {
    const Object& self = weapon.object();
    if (Object* effect = MapManager::spawnOnStage(weapon.objDie, self.position(), self.rotation())) {
        bringForward(*effect, 1);
    }
    MapManager::removeObject(&weapon);
}

void burstPooled(Weapon& weapon) {
    const Object& self = weapon.object();
    // Inst takes the template itself, not a pointer, so a weapon without a death effect must be
    // kept out here.
    if (weapon.objDie) bringForward(MapManager::Inst(*weapon.objDie, self.position(), self.rotation()), 3);
    MapManager::removeObject(&weapon);
}

void endOnContact(Weapon& shot, int life) {
    // The life is exceeded, not met: a life of 30 ends on tick 31.
    if (!removeOffScreen(shot) && (shot.stateFrame > life || shot.hasHit() || shot.wasTouched())) burst(shot);
}

}  // namespace game
