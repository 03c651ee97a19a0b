/*
 * Small actors and components that dress up the scene: they time themselves out, turn to the game
 * camera, or answer a clip's sound event. Lifetimes are measured on the shared clock or in ticks
 * of their own, and nothing outside has to end them.
 */
#include "game/core/effects.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game {

void setRoll(Object& object, float degrees) {
    const Vec3 angles = object.eulerAngles();
    object.setEulerAngles({angles.x, angles.y, degrees});
}

void FXRecycle::describe(Fields& fields) {
    GameObj::describe(fields);
    fields("duration", duration);
}

void FXRecycle::start() {
    // The name also picks the animator state, so anything from the first bracket on must go.
    // Without a bracket find() gives npos, and the whole name stays.
    object().setName(name().substr(0, name().find('(')));
    spawnFrame = Common::FrameCount();
    if (auto* animator = object().get<Animator>()) animator->play(name());
}

void FXRecycle::frame() {
    // With a duration of 30 it stays through tick 30 after the spawn and goes at 31.
    if (spawnFrame + duration < Common::FrameCount()) MapManager::removeObject(this);
}

void FaceCamera::describe(Fields& fields) {
    fields("isRandomRot", isRandomRot);
}

void FaceCamera::start() {
    object().lookAt(MyCamera::position());
    if (isRandomRot) setRoll(object(), static_cast<float>(Common::Rnd(360)));
}

void FaceCameraConst::describe(Fields& fields) {
    fields("isLongCol", isLongCol);
    fields("isStraight", isStraight);
}

void FaceCameraConst::start() {
    face();
}

void FaceCameraConst::afterFrame() {
    if (++frames == 2 && isLongCol) {
        const Vec3 scale = object().localScale();
        object().setLocalScale({scale.x, scale.y, 200});
    }
    face();
}

void FaceCameraConst::face() {
    // Its own up vector keeps the roll it has, while isStraight stands it upright in the world.
    object().lookAt(MyCamera::position(), isStraight ? axis::up : object().up());
}

void SelfDestructer::describe(Fields& fields) {
    fields("lifeSpan", lifeSpan);
}

void SelfDestructer::start() {
    endFrame = Common::FrameCount() + static_cast<int>(lifeSpan * 60);
}

void SelfDestructer::tick() {
    if (Common::FrameCount() <= endFrame) return;
    // An actor goes through removeObject(), so that its onRemove() is called.
    if (auto* actor = object().get<GameObj>()) {
        MapManager::removeObject(actor);
    } else {
        destroy(&object());
    }
}

void LevelUp::tick() {
    Object& sign = object();
    if (stateFrame++ == 0) sign.setPosition(MapManager::targetCamPos);
    // Ticks 1 to 19 add 0.38 to the scale and 1.9 to the height. After that it only moves with the
    // scroll.
    if (stateFrame < 20) {
        sign.setLocalScale(sign.localScale() + 0.02f);
        sign.moveBy(axis::up * 0.1f);
    }
    if (stateFrame > 120) destroy(&sign);
    sign.moveBy(MapManager::scrollVel);
}

void PlaySound::describe(Fields& fields) {
    fields("playCount", playCount);
}

void PlaySound::expose(Handlers& handlers) {
    handlers("PlayForcedSound", &PlaySound::PlayForcedSound, this);
}

void PlaySound::PlayForcedSound(const std::string& fileName) {
    // Nothing here refills the count, so a looping clip falls silent once it is used up.
    if (playCount <= 0) return;
    --playCount;
    Common::PlayForcedSound(fileName);
}

}  // namespace game
