/*
 * Moves the camera point along the line from camBound to nextBound, one step per doScroll() call.
 * Each step publishes scrollVel and targetCamPos, eases speed and camera offset toward the current
 * bound's values, and then places the camera. On arrival the next bound becomes the current one.
 */
#include "engine/scene/scene.h"
#include "game/flow/run.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "game/stage/play_field.h"

namespace game::MapManager {
namespace {

// Speed changes by at most 1 a call and then snaps: from 10 to 12.5 it goes 11, 12, 12.5. The
// offset moves by 0.5 and stops once it is within 0.5.
void easeToward(const CameraBound& bound) {
    if (bound.scrollSpeed > scrollSpeed + 1) {
        scrollSpeed += 1;
    } else if (bound.scrollSpeed < scrollSpeed - 1) {
        scrollSpeed -= 1;
    } else {
        scrollSpeed = bound.scrollSpeed;
    }
    if (bound.offsetZ > offsetZ + 0.5f) offsetZ += 0.5f;
    if (bound.offsetZ < offsetZ - 0.5f) offsetZ -= 0.5f;
}

// At the end of the path both bounds are the same one, which gives the scroll no direction.
void arriveAt(CameraBound& bound) {
    GameUI::camBound = &bound;
    if (bound.isCheckPoint) GameUI::checkPointID = bound.camBoundID;
    if (auto* following = findComponent<CameraBound>(boundName(bound.camBoundID + 1))) {
        placeCamera(bound.object().position());
        GameUI::nextBound = following;
    }
}

}  // namespace

void placeCamera(Vec3 point) {
    if (MyCamera* camera = MyCamera::getInstance())
        camera->object().setPosition(point + Vec3(0, cameraHeight, -offsetZ));
}

void doScroll() {
    const CameraBound* bound = GameUI::camBound;
    if (!bound) return;
    camScale = boundScale().y;
    camRangeX = boundScale().x * 25;
    camRangeY = camScale * 14;

    CameraBound* next = GameUI::nextBound;
    MyCamera* camera = MyCamera::getInstance();
    if (!next || !camera) return;
    const Vec3 goal = next->object().position();
    // Speed 12 gives steps of 0.2.
    scrollVel = normalized(goal - bound->object().position()) * scrollSpeed / 60.0f;
    // Takes off the offset that placeCamera() added. This must come before easeToward(), which
    // changes offsetZ; otherwise the point would drift.
    targetCamPos = camera->object().position() + Vec3(0, -cameraHeight, offsetZ) + scrollVel;
    camera->object().lookAt(targetCamPos);

    easeToward(*bound);
    GameUI::distanceDone += length(scrollVel);
    placeCamera(targetCamPos);
    // The arrival radius is two steps long, 0.4 at speed 12, so a step cannot jump over the goal.
    if (distance(targetCamPos, goal) <= scrollSpeed / 30) arriveAt(*next);
}

}  // namespace game::MapManager
