#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/pose.h"

namespace engine {

/// Surfaces this close count as touching, so that what has been pushed out of a wall still rests on it.
inline constexpr float contactSkin = 0.01f;

/// A convex piece: all that lies within `radius` of the hull of its points.
struct Hull {
    Hull(std::vector<Vec3> points, float radius);

    std::vector<Vec3> points;
    float radius;
    Bounds bounds;
};

/// A volume as convex pieces.
struct Shape {
    std::vector<Hull> hulls;

    static Shape box(Vec3 size);
    static Shape ball(float radius);
    static Shape capsule(Vec3 capCenter, float radius);
    static Shape prism(std::span<const Vec2> outline, float depth);
};

/// A shape standing in the world. It follows the matrix exactly, however that mirrors, flattens or shears it.
struct Volume {
    Volume() = default;
    Volume(const Shape& shape, const Mat4& matrix);
    Volume(const Shape& shape, Vec3 position);

    /// Both include the contact skin.
    Bounds boundsOf(const Hull& hull) const;
    Bounds bounds;

    const Shape* shape = nullptr;
    Mat4 matrix;
};

}  // namespace engine
