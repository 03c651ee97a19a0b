#pragma once

#include "engine/math/pose.h"

namespace engine {

/// Where something stood before the last step, for the pictures that fall between two steps.
class PoseHistory {
public:
    void note(const Mat4& world) {
        before = world;
        isKnown = true;
    }
    void forget() { isKnown = false; }

    /// A share `blend` of the way from the noted pose to `now`. A jump or a sudden turn is not smoothed.
    Mat4 toward(const Mat4& now, float blend) const;

private:
    Mat4 before;
    bool isKnown = false;
};

}  // namespace engine
