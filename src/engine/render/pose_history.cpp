/*
 * Blends a noted matrix toward the current one column by column, falling back to the current pose
 * for jumps.
 */
#include "engine/render/pose_history.h"

namespace engine {
namespace {

/// Nothing flies further than this in one step.
constexpr float longestStep = 8;

bool turnsGently(const Mat4& from, const Mat4& to) {
    for (int axis = 0; axis < 3; ++axis) {
        // The cosine of about 32 degrees, taken on normalized axes so that scale does not count.
        if (dot(normalized(Vec3(from[axis])), normalized(Vec3(to[axis]))) < 0.85f) return false;
    }
    return true;
}

}  // namespace

Mat4 PoseHistory::toward(const Mat4& now, float blend) const {
    if (!isKnown || blend >= 1 || distance(Vec3(before[3]), Vec3(now[3])) > longestStep) return now;
    Mat4 between = now;
    // Column 3 is the position, so after a sharp turn only that is blended.
    for (int column = turnsGently(before, now) ? 0 : 3; column < 4; ++column) {
        between[column] = lerp(before[column], now[column], blend);
    }
    return between;
}

}  // namespace engine
