/*
 * Runs two pieces of boss scenery, each counting its own ticks in stateFrame and destroying its
 * object at the end. One erupts from its start until its duration is over; the other rests until
 * the camera comes near, then drifts off in smoke. Both are removed at once on the character
 * selection screen.
 */
#include "game/core/set_pieces.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/stage/template_lists.h"

namespace game {
namespace {

/// The hangar shows the stage as a backdrop, where nothing should blow up.
void leaveOutOfHangar(Object& object) {
    if (GameUI::state == GameUI::ST_CHARSELECT) destroy(&object);
}

}  // namespace

void BossBubbling::describe(Fields& fields) {
    fields("duration", duration);
}

void BossBubbling::start() {
    leaveOutOfHangar(object());
}

void BossBubbling::tick() {
    ++stateFrame;
    // Three sounds and a pause: ticks 1, 7 and 13 of each 24, but not 19.
    if (stateFrame % 6 == 1 && stateFrame % 24 <= 17) Common::PlayDieSound(Common::anyExplosion());
    if (stateFrame % (GameUI::qualityLevel <= 0 ? 6 : 3) == 1) erupt();
    // The default of 20 lasts 1000 ticks, and the object goes on tick 1001.
    if (static_cast<float>(stateFrame) > duration * 50) destroy(&object());
}

void BossBubbling::erupt() {
    // Local coordinates from -0.5 to 0.49 on each axis, which toWorld spreads over the object's
    // box. The braces fix the order of the three draws.
    const Vec3 spot = Vec3{Common::Rnd(1.0f), Common::Rnd(1.0f), Common::Rnd(1.0f)} - 0.5f;
    const Template explosion = MapManager::fxList[MapManager::fxExplosion];
    if (!explosion) return;
    Object& blast = MapManager::Inst(*explosion, object().position());
    blast.setPosition(object().toWorld(spot));
    // Toward the viewer, so that the wreck does not hide it.
    blast.lookAt(MyCamera::position());
    blast.moveBy(blast.forward() * 20.0f);
    blast.setParent(MapManager::rootRoom);
    // Set after the parent, because a local scale is relative to it.
    blast.setLocalScale(Vec3(boundScale().y * (1.5f + Common::Rnd(1.5f))));
}

void BossCover::start() {
    leaveOutOfHangar(object());
    euler = object().eulerAngles();
}

// The position is read afresh each tick, so movement from elsewhere is kept. The angles are the
// cover's own copy from start, so a turn made elsewhere is overwritten.
void BossCover::tick() {
    pos = object().position();
    const CameraBound* bound = GameUI::camBound;
    // Latches once the camera target is less than 40 units to the left of the cover, or past it;
    // moving back does not stop the flight.
    if (!isBlown && bound && bound->camBoundID >= 10 && MapManager::targetCamPos.x > pos.x - 40) {
        isBlown = true;
        log("blow cover {}", bound->camBoundID);
    }
    if (isBlown) blowAway();
    object().setPosition(pos);
    object().setEulerAngles(euler);
}

void BossCover::blowAway() {
    ++stateFrame;
    // Over its 181 ticks the cover moves about 18 left, 31 down and 36 along negative z.
    pos += Vec3(-0.1f, -0.17f, -0.2f);
    euler += Vec3(0, 0.5f, 0.1f);

    const Vec3 spot = pos + Vec3{Common::Rnd(40) - 20, Common::Rnd(20) - 10, 0};
    const float size = 2 + Common::Rnd(2.0f);
    if (const Template smoke = MapManager::fxList[MapManager::fxExplosion]) {
        instantiate(*smoke, spot).setLocalScale(Vec3(size));
    }
    if (stateFrame % 6 == 1 && stateFrame < 40) Common::PlayDieSound(Common::anyExplosion());
    if (stateFrame >= 181) destroy(&object());
}

}  // namespace game
