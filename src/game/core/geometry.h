#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace game {

/// A heading is an angle in the play plane, in radians from +y toward +x.
inline float headingOf(Vec3 direction) {
    return std::atan2(direction.x, direction.y);
}

inline Vec3 directionOf(float heading) {
    return {std::sin(heading), std::cos(heading), 0};
}

/// The Euler angles that point an object's forward axis along a heading.
inline Vec3 anglesOf(float heading) {
    return {toDegrees(heading) - 90, 90, 0};
}

/// The nearest multiple of the step.
inline float snapTo(float value, float step) {
    return static_cast<float>(roundToInt(value / step)) * step;
}

/// From first to last, both included.
constexpr bool isBetween(int value, int first, int last) {
    return value >= first && value <= last;
}

/// +1, 0 or -1.
constexpr float signOf(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

namespace Common {

/// What sight, ground and wall rays hit: every layer but those of the actors.
inline constexpr uint32_t layerMask = 0xFFEED8FF;

inline float Abs(float val) {
    return std::abs(val);
}

inline float getDist(float distX, float distY) {
    return std::sqrt(distX * distX + distY * distY);
}

inline float getDist3(Vec3 vel) {
    return getDist(getDist(vel.x, vel.z), vel.y);
}

inline float getDist3(Vec3 pos1, Vec3 pos2) {
    return getDist3(pos1 - pos2);
}

/// One step of at most `speed` from an angle toward another, the shorter way. Radians.
float turnTo(float startAngle, float targetAngle, float speed);

/// end - start in degrees. A difference above 180 is taken the other way round; one below -180 is not.
float eulerDiff(float start, float end);
float eulerDiffABS(float start, float end);

/// The distance to the first wall within 50 units, or 99999.
float getWallDist(Vec3 pos, Vec3 dir);
/// The height of the ground within 50 units below, or -99999.
float getGroundHeight(Vec3 pos);

}  // namespace Common
}  // namespace game
