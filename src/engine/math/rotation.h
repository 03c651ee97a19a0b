#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace engine {

/// A rotation. `Quat{}` turns nothing.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);

/// The angles of a rotation, each from 0 up to 360; x lies within a quarter turn of level.
Vec3 toEuler(Quat rotation);

/// The rotation whose forward axis is `forward` and whose up axis lies as near to `up` as it can.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);

/// The rotation as it appears in a mirror along every axis on which `scale` is negative.
Quat mirrored(Quat rotation, Vec3 scale);

/// The unit rotation a share t of the shorter way from a to b.
Quat blend(Quat a, Quat b, float t);

/// The rotation that undoes a unit rotation.
inline Quat inverted(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

}  // namespace engine
