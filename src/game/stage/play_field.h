#pragma once

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace game::MapManager {

/// The camera point: what the camera looks at, and the centre of play.
inline Vec3 targetCamPos;
/// How far the camera point moved in this tick. Whatever rides with the screen adds it.
inline Vec3 scrollVel;
/// Units a second.
inline float scrollSpeed = 0;
/// How far the camera stands behind the camera point.
inline float offsetZ = 0;

/// Half the width and height of the play area.
inline float camRangeX = 0;
inline float camRangeY = 0;
inline float camScale = 0;

/// More than the margin beyond the left or right edge of the play area.
inline bool isOutsideX(Vec3 point, float margin = 0) {
    return std::abs(point.x - targetCamPos.x) > camRangeX + margin;
}

inline bool isOutsideY(Vec3 point, float margin = 0) {
    return std::abs(point.y - targetCamPos.y) > camRangeY + margin;
}

inline bool isOutside(Vec3 point, float marginX, float marginY) {
    return isOutsideX(point, marginX) || isOutsideY(point, marginY);
}

/// Steps along a line until it is within a step of the camera point's depth. A line that runs along the play plane, or
/// away from it, gives up after so many steps each way.
inline Vec3 stepOntoPlayPlane(Vec3 point, Vec3 step, int mostSteps) {
    for (int i = 0; i < mostSteps && point.z > targetCamPos.z; ++i) point += step;
    for (int i = 0; i < mostSteps && point.z < targetCamPos.z; ++i) point -= step;
    return point;
}

}  // namespace game::MapManager
