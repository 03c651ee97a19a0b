#include "game/flow/state.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/flow/cloud.h"
#include "game/flow/focus.h"
#include "game/flow/pads.h"
#include "game/flow/screen.h"
#include "game/stage/camera.h"

namespace game::GameUI {
namespace {

void showGameCamera() {
    const MyCamera* rig = MyCamera::getInstance();
    if (!rig) return;
    if (auto* camera = rig->object().getInChildren<Camera>()) camera->setEnabled(true);
    for (const Object* paper : rig->wallPaper) {
        if (auto* sprite = paper ? paper->get<SpriteRenderer>() : nullptr) sprite->setEnabled(false);
    }
}

}  // namespace

void setState(int newState) {
    if (isNeedCompare) doCompare();
    state = newState;
    isPaused = false;
    stateFrame = 0;
    targetOpacityWhite = 0;
    // A lobby lost while the nickname was being typed would otherwise keep the pads from the focus for good.
    isBlockFocusButton = false;
    blockButtons();
    // Co-op play that ends in an ending, a lost connection or the title would leave its pause menu over those screens.
    if (newState == ST_END || newState == ST_DISCONNECT || newState == ST_DISCONNECTLOBBY || newState == ST_TITLE) {
        discard(objPauseMenu);
    }
    showGameCamera();
}

void closePauseMenu() {
    isPaused = false;
    discard(objPauseMenu);
    Scene::current().timeScale = 1;
}

}  // namespace game::GameUI
