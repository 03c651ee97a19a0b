/*
 * Holds the numbered bounds of the camera path, access to the running game camera, and small
 * components that follow the scroll or time the intro. MyCamera registers itself in start; before
 * that, getInstance gives null and position gives the origin.
 */
#include "game/stage/camera.h"

#include <charconv>

#include "engine/base/missing.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/clock.h"
#include "game/flow/run.h"
#include "game/stage/play_field.h"

namespace game {
namespace {

constexpr std::string_view boundPrefix = "cameraBound";

Ref<MyCamera> myCamera;

}  // namespace

std::string boundName(int number) {
    return std::string(boundPrefix) + std::to_string(number);
}

Vec3 boundScale() {
    return GameUI::camBound ? GameUI::camBound->object().localScale() : Vec3(1);
}

void CameraBound::describe(Fields& fields) {
    fields("offsetZ", offsetZ);
    fields("scrollSpeed", scrollSpeed);
    fields("isCheckPoint", isCheckPoint);
}

// Not left to start(): a peer that joins scrolls through the new stage before anything in it has started.
void CameraBound::awake() {
    const std::string_view name = object().name();
    if (name.starts_with(boundPrefix)) std::from_chars(name.data() + boundPrefix.size(), name.end(), camBoundID);
    // Building the name again catches what from_chars lets pass: "cameraBound07" is read as 7 and
    // "cameraBound3b" as 3, but neither equals the name made from its number.
    if (name != boundName(camBoundID)) reportMissing("number of", name);
}

void CameraBound::start() {
    if (auto* marker = object().getInChildren<MeshRenderer>()) marker->setEnabled(false);
}

MyCamera* MyCamera::getInstance() {
    return myCamera;
}

Vec3 MyCamera::position() {
    return myCamera ? myCamera->object().position() : Vec3(0);
}

void MyCamera::describe(Fields& fields) {
    fields("wallPaper", wallPaper);
}

void MyCamera::start() {
    myCamera = this;
}

void AttachCamera::tick() {
    // scrollVel is a distance per tick, unlike a bound's scrollSpeed.
    object().moveBy(MapManager::scrollVel);
}

void IntroCam::start() {
    startFrame = Common::FrameCount();
}

void IntroCam::tick() {
    // Tests for the one frame, not for all later ones, so a camState set afterwards is not
    // overwritten. Started at frame 100, it switches at 460.
    if (Common::FrameCount() == startFrame + 360) MyCamera::camState = MyCamera::ST_FOLLOW;
}

}  // namespace game
