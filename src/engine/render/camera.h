#pragma once

#include "engine/math/rect.h"
#include "engine/render/listed.h"
#include "engine/render/pose_history.h"

namespace engine {

/// Looks along its object's forward axis. Of those that run, the one with the highest depth draws the scene.
class Camera : public Listed<Camera> {
public:
    /// Vertical, in degrees, at 16:9 and wider. A narrower picture keeps the width that 16:9 has.
    float fieldOfView = 30;
    int depth = 0;
    float nearClip = 2;
    float farClip = 4000;

    PoseHistory history;

    /// The camera that draws, or none. Between equal depths the newer one wins.
    static Camera* active();

    /// Half the width and height that it sees one unit ahead, in a picture of that width to height.
    Vec2 halfView(float aspect) const;

    void describe(Fields& fields) override;
    void onEnable() override;
};

/// The part of a window that shows the game, in pixels: all of it from 4:3 to 2.2:1, and beyond those between bars.
Rect pictureArea(Vec2 windowSize);

}  // namespace engine
