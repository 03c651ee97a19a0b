/*
 * Carries points between a pose's own space and its parent's: scale first, then rotation, then
 * position.
 */
#include "engine/math/pose.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Mat4 Pose::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
            glm::vec4(position, 1)};
}

Vec3 Pose::toLocal(Vec3 point) const {
    // Undoes matrix() in reverse order; inverted() only conjugates, so the rotation must have unit
    // length.
    return divideOrZero(inverted(rotation) * (point - position), scale);
}

Vec3 divideOrZero(Vec3 a, Vec3 b) {
    const auto divide = [](float x, float y) { return std::abs(y) < 1e-12f ? 0 : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace engine
