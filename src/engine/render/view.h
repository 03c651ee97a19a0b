#pragma once

#include "engine/math/bounds.h"

namespace engine {

class Camera;

/// What one picture sees of the world, and when.
struct View {
    /// Through a camera standing at `world`, for a picture of so many pixels.
    View(const Camera& camera, const Mat4& world, Vec2 pixels, double ticks);

    Vec3 position, right, up, forward;
    /// Half the width and height seen one unit ahead.
    Vec2 half;
    Vec2 pixels;
    Mat4 toClip;
    /// The scene's tick count, with a fraction between two steps.
    double ticks;

    float depthOf(Vec3 point) const { return dot(point - position, forward); }
    /// How many pixels long a unit looks at a point.
    float pixelsPerUnit(Vec3 point) const;
    /// It may say yes of a box that lies just off a corner.
    bool sees(const Bounds& box) const;
};

/// How far a box reaches from its centre along a direction.
float reachAlong(const Bounds& box, Vec3 direction);

}  // namespace engine
