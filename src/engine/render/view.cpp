/*
 * Derives a camera's axes, its clip matrix and the tests that depend on them from a world pose and
 * a picture size.
 */
#include "engine/render/view.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"

namespace engine {

View::View(const Camera& camera, const Mat4& world, Vec2 pixels, double ticks)
    : position(world[3]), half(camera.halfView(pixels.x / pixels.y)), pixels(pixels), ticks(ticks) {
    forward = normalized(world[2]);
    right = normalized(cross(world[1], forward));
    up = cross(forward, right);

    const float span = camera.farClip - camera.nearClip;
    // The last row makes w the depth, so the perspective division shrinks distant things. With
    // clip distances 1 and 101, z is 1.02 * depth - 2.02, which after division runs from -1 to 1.
    const Vec3 rows[] = {right / half.x, up / half.y, forward * ((camera.farClip + camera.nearClip) / span), forward};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) toClip[column][row] = rows[row][column];
        toClip[3][row] = -dot(rows[row], position);
    }
    toClip[3][2] -= 2 * camera.farClip * camera.nearClip / span;
}

float View::pixelsPerUnit(Vec3 point) const {
    // Depth is held at 0.1 or more, so a point at or behind the camera gives a large finite scale.
    return pixels.y / (2 * half.y * std::max(depthOf(point), 0.1f));
}

bool View::sees(const Bounds& box) const {
    if (box.isEmpty()) return false;
    const Vec3 offset = box.centre() - position;
    // Inward normals of the four side planes, all through the camera. The near and far distances
    // are not tested. They needn't be unit length, since both terms below scale alike.
    for (const Vec3& inward :
         {forward * half.x + right, forward * half.x - right, forward * half.y + up, forward * half.y - up}) {
        if (dot(offset, inward) + reachAlong(box, inward) < 0) return false;
    }
    return true;
}

float reachAlong(const Bounds& box, Vec3 direction) {
    return dot(box.size(), glm::abs(direction)) / 2;
}

}  // namespace engine
