/*
 * Shows the ending of the current quest. The first tick leaves netplay and clears the stage before
 * the ending goes up as the background; after that the screen waits for btnFinish, which a
 * shortcut can also press.
 */
#include <fmt/core.h>

#include "engine/scene/handlers.h"
#include "game/flow/blocks.h"
#include "game/flow/focus.h"
#include "game/flow/menus.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/netplay_menu.h"
#include "game/stage/map_manager.h"
#include "game/stage/spawning.h"

namespace game::GameUI {
namespace {

void enterEnding() {
    discard(objUI);
    NetplayMenu::Disconnect();
    MapManager::removeRooms();
    replace(objBG, loadTemplate(fmt::format("ending{}", questID)));
    MapManager::rootRoom = objBG;
    focusButton("btnFinish");
    doDisableABXY();
}

void btnFinish() {
    // Goes up by half a step until it reaches 1: from 0 to 0.5, then to 1, where it stays.
    if (difficulty < 1) difficulty += 0.5f;
    clickTo(isMulti ? ST_LOBBY : ST_STAGESELECT);
}

}  // namespace

void doEnding() {
    if (stateFrame == 1) enterEnding();
    if (isShortcutPressed("BtnX") || isShortcutPressed("BtnA")) pressButton("btnFinish");
}

void exposeEnding(Handlers& handlers, UICanvases&) {
    handlers("btnFinish", btnFinish);
}

}  // namespace game::GameUI
