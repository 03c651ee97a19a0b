/*
 * Keeps a box as its lowest and highest corner and compares axis by axis, which works only while
 * `least` is nowhere above `most`; no method checks that.
 */
#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace engine {

/// An upright box around something.
struct Bounds {
    Vec3 least{0};
    Vec3 most{0};

    static Bounds around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    Vec3 center() const { return (least + most) * 0.5f; }
    Vec3 halfSize() const { return (most - least) * 0.5f; }

    // Boxes that merely share a face count as overlapping.
    bool overlaps(const Bounds& other) const {
        return least.x <= other.most.x && other.least.x <= most.x && least.y <= other.most.y &&
               other.least.y <= most.y && least.z <= other.most.z && other.least.z <= most.z;
    }

    // A default box is the point at the origin, so joining onto one pulls the origin in.
    Bounds joined(const Bounds& other) const {
        return {{std::min(least.x, other.least.x), std::min(least.y, other.least.y), std::min(least.z, other.least.z)},
                {std::max(most.x, other.most.x), std::max(most.y, other.most.y), std::max(most.z, other.most.z)}};
    }

    /// All that it covers on its way.
    Bounds swept(Vec3 motion) const { return joined({least + motion, most + motion}); }
};

}  // namespace engine
