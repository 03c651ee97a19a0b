/*
 * Throws the pieces of a wreck and drives them until the wreck is removed. Debris keeps the
 * timetable: its first unpaused frame collects the rigid bodies and calls launch() on each, and
 * that frame and the later ones call push(). The subclasses supply these two steps, so values such
 * as hurtDir must be set before that first frame to shape the throw.
 */
#include "game/core/debris.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

constexpr float throwSpeed = 40;

}  // namespace

void Debris::describe(Fields& fields) {
    fields("lifeSpan", lifeSpan);
}

void Debris::start() {
    object().setParent(MapManager::rootRoom);
}

void Debris::afterFrame() {
    // Frames go on under the pause menu, and the pieces would gather speed all the while.
    if (Scene::current().timeScale == 0) return;

    if (frameCount++ == 0) {
        // Ticks run at 60 a second here, so a lifeSpan of 6 ends 360 ticks on. The member
        // frameCount counts this wreck's own unpaused frames instead.
        endFrame = Common::FrameCount() + static_cast<int>(lifeSpan * 60);
        for (Rigidbody* piece : object().getAllInChildren<Rigidbody>()) {
            piece->useGravity = false;
            piece->drag = 0.1f;
            launch(*piece);
            list.emplace_back(piece);
        }
    }
    for (Rigidbody* piece : list) {
        if (piece) push(*piece);
    }
    if (Common::FrameCount() > endFrame) destroy(&object());
}

void Corpse::describe(Fields& fields) {
    Debris::describe(fields);
    fields("hurtVelRatio", hurtVelRatio);
    fields("velY", velY);
    fields("velZ", velZ);
    fields("gravY", gravY);
    fields("rndVel", rndVel);
    fields("torque", torque);
}

void Corpse::launch(Rigidbody& piece) {
    const auto spread = [this] { return Common::Rnd(2 * rndVel) - rndVel; };
    piece.velocity = hurtDir * throwSpeed * hurtVelRatio + Vec3(0, velY, velZ);
    if (rndVel > 0) piece.velocity += Vec3{spread(), spread(), spread()};
    // The torque follows the finished velocity, so the random spread has to be added first.
    if (torque > 0) piece.addTorque(piece.velocity * torque);
}

void Corpse::push(Rigidbody& piece) {
    piece.velocity.y += gravY;
}

void CorpseBoss::describe(Fields& fields) {
    Debris::describe(fields);
    fields("hurtDir", hurtDir);
    fields("torqueRatio", torqueRatio);
    fields("gravRatio", gravRatio);
}

void CorpseBoss::awake() {
    gravY = -0.05f - Common::Rnd(0.05f);
}

void CorpseBoss::start() {
    Debris::start();
    // Applied once to the value rolled in awake(), so a later change of gravRatio has no effect.
    gravY *= gravRatio;
}

void CorpseBoss::launch(Rigidbody& piece) {
    piece.velocity = hurtDir * throwSpeed + Vec3{Common::Rnd(12) - 6, Common::Rnd(3.0f), Common::Rnd(12.0f) - 6};
    piece.addTorque(piece.velocity * torqueRatio);
}

void CorpseBoss::push(Rigidbody& piece) {
    piece.velocity.y += gravY;
}

void CorpseSkyBreaker::launch(Rigidbody& piece) {
    // Gravity is off and push() adds only torque, so this is the only downward speed it is given.
    piece.velocity = {0, -3, 1};
}

void CorpseSkyBreaker::push(Rigidbody& piece) {
    piece.addTorque({0.016f, 0, 0.03f});
}

}  // namespace game
