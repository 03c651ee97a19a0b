/*
 * Gives the menu screens their common habits: sounds, state changes, popups, the way back and a
 * log of the focus. One popup is open at a time: openOverlay refuses a second, and while one is
 * up, isShortcutPressed holds back the screen's own keys and goBackOnCancel closes it before it
 * leaves the screen.
 */
#include "game/flow/menus.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/sound.h"
#include "game/flow/focus.h"
#include "game/flow/pads.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/stage/camera.h"

namespace game::GameUI {

void playClick() {
    Common::PlayForcedSound("click");
}

void playUnlessReplayed(std::string_view sound) {
    if (stateFrame > 10) Common::PlayForcedSound(sound);
}

void clickTo(int newState) {
    playClick();
    setState(newState);
}

void fadeIn() {
    // GameFlow::fade takes it from there: 1 down to 0 at 0.02 a tick is about 50 ticks.
    opacityWhite = 1;
    targetOpacityWhite = 0;
}

void placeMenuCamera() {
    const MyCamera* rig = MyCamera::getInstance();
    if (!rig) return;
    rig->object().setPosition({0, 2.5f, -82});
    rig->object().setEulerAngles({5, 0, 0});
}

void markChosen(Object* button, bool isChosen) {
    setSprite(button, isChosen ? "btnyellowsquare" : "btnbeige");
}

void openOverlay(Template popup, std::string_view btnName) {
    // Beneath the screen, so that it cannot outlast it.
    if (popup && objUI && !objOverlay) setOverlay(instantiate(*popup, *objUI), btnName);
}

void destroyOverlay() {
    destroy(objOverlay.get());
    removeOverlay();
}

void logFocus() {
    static std::string logged;
    // Waits out the same 20 ticks as isNavigating. Clearing the last line makes the focus be
    // logged again once the buttons come free, even if it has not moved.
    if (blockButtonCount > 0 || stateFrame <= 20) return logged.clear();
    auto line = fmt::format("state {}, focus {}", state, selectedButton ? selectedButton->object().name() : "none");
    if (line != logged) logLine(logged = std::move(line));
}

bool isShortcutPressed(std::string_view action) {
    return isNavigating() && !objOverlay && getButtonDownAny(action);
}

void goBackOnCancel() {
    if (!isNavigating() || !getButtonDownAny("BtnB")) return;
    if (objOverlay) return removeOverlay();
    pressButton("btnBack");
}

}  // namespace game::GameUI
