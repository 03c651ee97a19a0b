#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/math/rotation.h"

namespace engine {

using Mat4 = glm::mat4;

/// Where something stands in its parent's space.
struct Pose {
    Vec3 position{0};
    Quat rotation{};
    Vec3 scale{1};

    Mat4 matrix() const;

    /// The point of the parent's space as seen from this pose. An axis scaled to nothing reads 0.
    Vec3 toLocal(Vec3 point) const;
};

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * glm::vec4(point, 1));
}

/// -1 on the axes where v is negative, 1 on the others.
inline Vec3 signOf(Vec3 v) {
    return {v.x < 0 ? -1 : 1, v.y < 0 ? -1 : 1, v.z < 0 ? -1 : 1};
}

/// a / b axis by axis, with 0 wherever b is 0.
Vec3 divideOrZero(Vec3 a, Vec3 b);

}  // namespace engine
