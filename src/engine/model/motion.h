#pragma once

#include "engine/math/bounds.h"

namespace engine {

class Fields;

/// A movement that is only drawn, for rotors, flames and leaves.
struct Motion {
    /// Degrees a second.
    Vec3 spin{0};
    /// These swing to and fro once a period: by a distance, by degrees, and by a share of the size.
    Vec3 bob{0};
    Vec3 sway{0};
    Vec3 pulse{0};
    float period = 2;
    /// A head start, in periods.
    float phase = 0;

    static Motion read(Fields& fields);

    bool isStill() const { return spin == Vec3(0) && bob == Vec3(0) && sway == Vec3(0) && pulse == Vec3(0); }
    Mat4 at(double seconds) const;
    /// All the room that something may take up while it moves so.
    Bounds sweep(const Bounds& atRest) const;
};

}  // namespace engine
