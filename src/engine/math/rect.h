#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace engine {

/// An upright rectangle, from its least to its greatest corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// What both cover; it has no size where they do not meet.
    Rect within(const Rect& other) const {
        const Vec2 least{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        return {least,
                {std::max(least.x, std::min(max.x, other.max.x)), std::max(least.y, std::min(max.y, other.max.y))}};
    }
};

}  // namespace engine
