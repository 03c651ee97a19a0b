#pragma once

#include "game/prelude.h"

namespace engine {
class Handlers;
}

namespace game {
class UICanvases;
}

/// A block is the work of a state for one tick, with its entry work at stateFrame 1. Each has a file in screens/,
/// which also holds the handlers of its buttons, and a row of the table in blocks.cpp.
namespace game::GameUI {

/// Runs, in the table's order, each block that serves the state as it is when its turn comes.
void runBlocks();
/// Names the handlers of every screen.
void exposeScreens(Handlers& handlers, UICanvases& canvas);

void doTitle();
void exposeTitle(Handlers& handlers, UICanvases& canvas);

void doOptions();
void exposeOptions(Handlers& handlers, UICanvases& canvas);

void doStageSelect();
void exposeStageSelect(Handlers& handlers, UICanvases& canvas);

void doEnding();
void exposeEnding(Handlers& handlers, UICanvases& canvas);

void doCharSelect();
void doFlyOut();
void exposeHangar(Handlers& handlers, UICanvases& canvas);
void exposePurchases(Handlers& handlers, UICanvases& canvas);

void doShop();
void exposeShop(Handlers& handlers, UICanvases& canvas);

void doHelp();
void exposeHelp(Handlers& handlers, UICanvases& canvas);

void doRanking();
void doCountry();
void exposeRankings(Handlers& handlers, UICanvases& canvas);

void doLobby();
/// Waits for the connection to close, and then starts the lobby again.
void doLeaveRoom();
void doLobbyLost();
void doConnectionLost();
void doMulti();
void doPopup();
void exposeLobby(Handlers& handlers, UICanvases& canvas);

void doGameOver();
void exposeContinueDialog(Handlers& handlers, UICanvases& canvas);
void navigateContinueDialog();

void doStageClear();
/// One coin of the boss's shower.
void doBossCoin();

void doReady();
void doStageSetUp();
void doPlay();

void doStageControls();
void exposeHud(Handlers& handlers, UICanvases& canvas);
void layOutTouchJoystick();

void doPauseControls();
void exposePauseMenu(Handlers& handlers, UICanvases& canvas);
void navigatePauseMenu();

}  // namespace game::GameUI
