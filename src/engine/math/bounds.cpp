/*
 * Grows, sweeps and places upright boxes by working on their two corners, or on centre and half
 * size.
 */
#include "engine/math/bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::swept(Vec3 motion) const {
    return {glm::min(min, min + motion), glm::max(max, max + motion)};
}

Bounds Bounds::placed(const Mat4& matrix) const {
    if (isEmpty()) return {};
    const Vec3 half = halfSize();
    Vec3 reach(0);
    // Absolute values let every turned half-edge add its full extent, so no corner needs
    // transforming.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return around(transformPoint(matrix, centre()), reach);
}

}  // namespace engine
