#pragma once

#include "engine/math/pose.h"

namespace engine {

/// An upright box round some points. It starts out empty.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    static Bounds around(Vec3 centre, Vec3 reach) { return {centre - reach, centre + reach}; }

    bool isEmpty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    Vec3 halfSize() const { return size() / 2.0f; }

    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }

    void add(Vec3 point) { add({point, point}); }
    void add(const Bounds& other);
    /// All that it covers on its way.
    Bounds swept(Vec3 motion) const;
    /// The box round this one once it has been placed.
    Bounds placed(const Mat4& matrix) const;
};

}  // namespace engine
