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
    stateFrame = 0;
    targetOpacityWhite = 0;
    isBlockFocusButton = false;
    blockButtons();
    // Co-op play that ends in an ending, a lost connection or the title would leave its pause menu over those screens.
    closePauseMenu();
    showGameCamera();
}

void closePauseMenu() {
    isPaused = false;
    discard(objPauseMenu);
    Scene::current().timeScale = 1;
}

}  // namespace game::GameUI
