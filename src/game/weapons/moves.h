#pragma once

#include "game/core/clock.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

// The motions and endings that the families of weapons share.
namespace game {

/// The weapons' entries of MapManager::fxList.
inline constexpr int fxMissileSmoke = 1;
inline constexpr int fxCancelled = 2;
inline constexpr int fxHealSparkle = 3;
inline constexpr int fxSeekerTrail = 4;

inline bool isAlive(const GameObj* actor) {
    return actor && actor->hp > 0;
}

/// The weapon level, for sums.
inline float levelOf(const Weapon& weapon) {
    return static_cast<float>(weapon.weaponLV);
}

/// The state tick, for sums.
inline float ageOf(const Weapon& weapon) {
    return static_cast<float>(weapon.stateFrame);
}

/// The point that far along its forward axis.
inline Vec3 ahead(const GameObj& actor, float distance) {
    return actor.object().position() + actor.object().forward() * distance;
}

/// A speed that rises with the difficulty.
struct EnemySpeed {
    float perRatio = 0;
    float base = 0;

    float value() const;
};

/// How a bomb leaves its bay.
struct Lob {
    float forward, up, gravity;
};

void lob(Weapon& bomb, const Lob& how);
/// Along its forward axis, keeping pace with the screen.
void flyStraight(Weapon& weapon, float speed);
void face(Object& object, Vec3 direction);
/// Pitch and yaw as the other's, with no roll.
void faceLike(Weapon& weapon, const GameObj& other);
/// Lets a falling bomb's nose sink.
void tipNose(Weapon& bomb);
void stepTowardCamera(Object& object, float distance);
void scaleBy(Object& object, float factor);
void spinTo(Object* object, float degrees);
/// Whitens the first sprite on or beneath the object, at that opacity.
void showSprite(Object* object, float alpha);
void heal(GameObj& ship, float amount);

/// Fires a weapon along (cos degrees, -sin degrees).
GameObj* fireAtAngle(Weapon& owner, Vec3 position, int kind, float degrees);
Object* spawnEffect(int index, Vec3 position, Quat rotation = {});

/// Removes it, with no effect, if it is more than the margins outside the play area; true if so.
bool removeOffScreen(Weapon& weapon, float marginX = 0, float marginY = 0);
/// Shows its death effect and removes it.
void burst(Weapon& weapon);
/// The same with an effect out of the pool, for what dies many times a second.
void burstPooled(Weapon& weapon);
/// The end of a shot that lasts until it meets something, leaves the screen or is more than `life` ticks old.
void endOnContact(Weapon& shot, int life);

}  // namespace game
