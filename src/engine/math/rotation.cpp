/*
 * Builds, reads back, mirrors and blends rotations held as quaternions. fromEuler() and toEuler()
 * share one order of turns, so the angles read from a rotation rebuild it, up to rounding. Matrix
 * columns serve as the turned right, up and forward axes.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

float wrapDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / glm::pi<double>());
    if (degrees >= 0) return degrees;
    // A hair below zero is rounding, and must not read as a whole turn.
    return degrees > -1e-4f ? 0 : degrees + 360;
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    return glm::angleAxis(toRadians(degrees.y), axis::up) * glm::angleAxis(toRadians(degrees.x), axis::right) *
           glm::angleAxis(toRadians(degrees.z), axis::forward);
}

Vec3 toEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // level is not negative, so pitch stays within a quarter turn of level: -30 degrees reads 330.
    const float pitch = wrapDegrees(std::atan2(-forward.y, level));
    // Facing straight up or down, heading and roll are the same turn: call it all heading.
    if (level < 1e-5) return {pitch, wrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, wrapDegrees(std::atan2(forward.x, forward.z)), wrapDegrees(std::atan2(right.y, up.y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = normalized(cross(normalized(up), z));
    // Here up was zero or parallel to z. The right axis, less its part along z, stands in, unless
    // z itself runs nearly along it.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? normalized(axis::right - z * z.x) : normalized(cross(axis::up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat mirrored(Quat rotation, Vec3 scale) {
    const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
    // A mirror along x keeps turns about x and reverses those about y and z.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

Quat blend(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp(t, 0, 1)));
}

}  // namespace engine
