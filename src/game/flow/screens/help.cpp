/*
 * Runs the help screen, a strip that the player drags or scrolls sideways, with a way back to
 * ST_CHARSELECT.
 */
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/flow/blocks.h"
#include "game/flow/controls.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/menus.h"
#include "game/flow/pads.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"

namespace game::GameUI {
namespace {

constexpr float scrollPerTick = 10;

void scrollStrip() {
    float step = dragVel.x;
    // A drag fades by a tenth per call, so a speed of 100 goes on as 90 and then 81.
    dragVel.x *= 0.9f;
    // Holding LEFT moves the strip to the right, which brings its left part into view.
    if (isDirectionHeld("LEFT")) step += scrollPerTick;
    if (isDirectionHeld("RIGHT")) step -= scrollPerTick;
    if (Object* strip = findObject("scroll")) strip->moveBy(axis::right * step);
}

}  // namespace

void doHelp() {
    if (stateFrame == 1) {
        fadeIn();
        replace(objUI, GetInstance()->objHelp);
        focusButton("uihelp/btnBack");
        doDisableABXY();
    }
    doControllerUI();
    scrollStrip();
    if (isShortcutPressed("BtnB")) pressButton("btnBack");
}

void exposeHelp(Handlers& handlers, UICanvases&) {
    handlers("btnHelp", clickTo, ST_HELP);
    handlers("btnHelpBack", clickTo, ST_CHARSELECT);
}

}  // namespace game::GameUI
