/*
 * Dispatches each tick's work to the screens and stage steps that serve the current state. One
 * table drives both the tick and the naming of button handlers; its order decides what follows
 * what within a tick.
 */
#include "game/flow/blocks.h"

#include <algorithm>
#include <vector>

#include "game/flow/state.h"

namespace game::GameUI {
namespace {

/// What a block does when an earlier one has switched to its state in the same tick.
enum AtTickZero { runs, waits };

// Either function may be null and is then skipped; rows without handlers of their own leave out
// expose.
struct Block {
    std::vector<int> states;
    AtTickZero atTickZero;
    void (*run)() = nullptr;
    void (*expose)(Handlers&, UICanvases&) = nullptr;
};

// A switch to a state further down can take effect in the same tick, while one further up waits
// for the next. Setting up the stage has to stay above doPlay.
const Block blocks[] = {
    {{ST_END}, waits, doEnding, exposeEnding},
    {{ST_RANKING}, runs, doRanking, exposeRankings},
    {{ST_COUNTRY}, runs, doCountry},
    {{ST_TITLE}, waits, doTitle, exposeTitle},
    {{ST_OPTIONS}, waits, doOptions, exposeOptions},
    {{ST_STAGESELECT}, waits, doStageSelect, exposeStageSelect},
    {{ST_FLYOUT}, runs, doFlyOut},
    {{ST_CHARSELECT}, waits, doCharSelect, exposeHangar},
    {{ST_SHOP}, waits, doShop, exposeShop},
    {{ST_HELP}, waits, doHelp, exposeHelp},
    {{ST_MULTI}, waits, doMulti},
    {{ST_LOBBY}, runs, doLobby, exposeLobby},
    {{ST_POPUP}, runs, doPopup},
    {{ST_GAMEOVER}, runs, doGameOver, exposeContinueDialog},
    {{ST_STAGECLEAR}, runs, doStageClear},
    {{ST_READY}, runs, doReady},
    {{ST_GAME, ST_READY}, runs, doStageSetUp},
    {{ST_GAME, ST_READY, ST_STAGECLEAR}, runs, doPauseControls, exposePauseMenu},
    {{ST_GAME, ST_READY, ST_STAGECLEAR}, runs, doStageControls, exposeHud},
    {{ST_GAME}, runs, doPlay},
    {{ST_DISCONNECTLOBBY}, runs, doLobbyLost},
    {{ST_LEAVEGAMEMULTI}, runs, doLeaveRoom},
    {{ST_DISCONNECT}, runs, doConnectionLost},
};

}  // namespace

void runBlocks() {
    for (const Block& block : blocks) {
        if (!block.run || std::ranges::count(block.states, state) == 0) continue;
        // Returns instead of continuing, so no later row runs either. The state is read anew for
        // each row, as a block may have changed it.
        if (stateFrame == 0 && block.atTickZero == waits) return;
        // Noted before the run, which may change the state.
        const bool isLaunching = state == ST_FLYOUT;
        block.run();
        // The hangar is still up, so the stage or the lobby starts with the next tick.
        if (isLaunching) return;
    }
}

void exposeScreens(Handlers& handlers, UICanvases& canvas) {
    for (const Block& block : blocks) {
        if (block.expose) block.expose(handlers, canvas);
    }
}

}  // namespace game::GameUI
