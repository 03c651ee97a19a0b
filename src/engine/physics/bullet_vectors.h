/*
 * Carries vectors over to Bullet and back, component by component and unscaled.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/math/vector.h"

namespace engine {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace engine
