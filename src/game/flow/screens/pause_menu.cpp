/*
 * Opens, steers and closes the pause menu. Controller and escape input is turned into presses of
 * btnPause, btnResume and btnQuit, so it runs the same handlers as a click. isPaused decides
 * whether a press pauses or resumes, and the time scale is touched only outside a room.
 */
#include "engine/input/input.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/display.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/netplay_menu.h"
#include "game/stage/spawning.h"

namespace game::GameUI {
namespace {

void btnPause() {
    Common::PlayForcedSound("pause1");
    // A second press still sounds but must not replace the menu that is already up.
    if (isPaused) return;
    isPaused = true;
    replace(objPauseMenu, GetInstance()->objPause);
    // The others in a room fly on.
    if (!isMulti) Scene::current().timeScale = 0;
}

void btnResume() {
    Common::PlayForcedSound("click");
    blockButtons(100);
    closePauseMenu();
}

void btnQuit() {
    Common::PlayForcedSound("click");
    Common::music.stop();
    // Undoes the 0 set by btnPause; otherwise the stage select would start with time stopped.
    if (!isMulti) Scene::current().timeScale = 1;
    discard(objOverlay);
    discard(objPauseMenu);
    discard(MapManager::rootRoom);
    if (isMulti) {
        NetplayMenu::Disconnect();
        discard(objUI);
        setState(ST_LEAVEGAMEMULTI);
    } else {
        powerLv = 0;
        saveRecord();
        setState(ST_STAGESELECT);
    }
}

bool isEscapeHeld() {
    // isHeld stays true as long as the key is down, so the block count keeps one long press from
    // pausing and resuming in turn.
    return blockButtonCount < 1 && Input::current().isHeld(Key::escape);
}

void pressAndBlock(std::string_view button, int guiEvents) {
    pressButton(button);
    blockButtons(guiEvents);
}

}  // namespace

void doPauseControls() {
    if (!isControllerReady()) return;
    // Tested first, as the same inputs would otherwise pause. On tvOS BtnB resumes but does not
    // pause.
    if (isPaused && (getButtonDownAny("BtnB") || isEscapeHeld())) {
        pressAndBlock("btnResume", 30);
    } else if (getButtonDownAny("PAUSE") || (!isTvOS && getButtonDownAny("BtnB")) || isEscapeHeld()) {
        pressAndBlock("btnPause", 30);
    }
}

void navigatePauseMenu() {
    if (!selectedButton || getButtonDownAny("UP")) focusButton("btnResume");
    if (getButtonDownAny("DOWN")) focusButton("btnQuit");
    focusSelectedButton();
    clickFocusOnConfirm();
    if (getButtonDownAny("BtnB")) pressAndBlock("btnResume", 60);
}

void exposePauseMenu(Handlers& handlers, UICanvases&) {
    handlers("btnPause", btnPause);
    handlers("btnResume", btnResume);
    handlers("btnQuit", btnQuit);
}

}  // namespace game::GameUI
