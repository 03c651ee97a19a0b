/*
 * Handles a lost game: it may offer a continue in single play, and then either resumes the stage
 * or gives up and goes to ST_READY. doGameOver() works from stateFrame, and the dialog's buttons
 * leave their answer for it in msgBoxStatus: "continue?" means that the offer stands, "continue"
 * plays on and "dontContinue" gives up. The offer stops time through timeScale, so answer() has to
 * set it back to 1.
 */
#include <fmt/core.h>

#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/bosses.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/ranking.h"
#include "game/flow/reports.h"
#include "game/flow/rewards.h"
#include "game/flow/run.h"
#include "game/flow/score.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/tuning.h"
#include "game/stage/spawning.h"
#include "services/localisation.h"

namespace game::GameUI {
namespace {

/// How long the boss bar and music still had to wait when the game ended; below 0 when they were not due.
int bossMusicWait = -1;

// If the music is due at tick 500 and the game ends at tick 440, the wait is 60. A bossMusicFrame
// of 0 gives -440, which playOn() ignores.
void beginGameOver() {
    // Dropped for good, the boss bar and music would never come after a continue during the bosses' entrance.
    bossMusicWait = std::exchange(bossMusicFrame, 0) - Common::FrameCount();
    discard(objOverlay);
    msgBoxStatus.clear();
}

void offerContinue() {
    // Uses up the offers, so a later game over does not ask again unless the count is refilled.
    continueCount = 0;
    replace(objOverlay, GetInstance()->objContinue);
    msgBoxStatus = "continue?";
    setText(findObject("btnContinue/txt"), fmt::format("{} x {}", services::localise("CONTINUE"), myContinue));
    setText(findObject("txtMoney"), coinText());
    focusButton("btnContinue");
}

void giveUp() {
    if (isMulti) {
        CustomLog(fmt::format("dieAll{}{}", getPlayerCount(), getLocation()));
    } else if (msgBoxStatus != "dontContinue") {
        CustomLog("dieNoContinue" + getLocation());
    }
    discard(objOverlay);
    msgBoxStatus.clear();
    saveRecord();
    setState(ST_READY);
}

void playOn() {
    saveRecord();
    // Not a switch, which would start the stage's set-up again.
    state = ST_GAME;
    if (bossMusicWait >= 0) bossMusicFrame = Common::FrameCount() + bossMusicWait;
    // The old ship goes first, so that the player's ID stands for one object when the new ship is
    // spawned.
    MapManager::removeObject(Common::getMyPlayerID());
    respawnMyPlayer();
    discard(objOverlay);
}

void answer(const char* status, std::string_view event) {
    Common::PlayForcedSound("click");
    Scene::current().timeScale = 1;
    msgBoxStatus = status;
    CustomLog(event);
}

void btnContinue() {
    // With no continues left the status stays as it is, and so the dialog stays open.
    if (myContinue <= 0) return Common::PlayForcedSound("noammo");
    --myContinue;
    answer("continue", "btnContinue");
}

void btnDontContinue() {
    answer("dontContinue", "btnDontContinue");
}

void btnEarn() {
    Common::PlayForcedSound("click");
    CustomLog("btnEarnContinue");
    showContinueAd();
}

bool isFocusOn(std::string_view name) {
    return selectedButton && selectedButton->object().name() == name;
}

void moveFocusTo(std::string_view name) {
    // A target that the dialog lacks leaves the focus where it was.
    if (selectedButton && findObject(name)) focusButton(name);
    blockButtons();
}

}  // namespace

void doGameOver() {
    if (stateFrame == 1) beginGameOver();
    if (stateFrame == 10 && !isMulti && continueCount > 0) offerContinue();
    if (stateFrame == 120) {
        targetOpacityWhite = 1;
        updateScore();
        submitRating();
    }
    // giveUp() clears msgBoxStatus, so neither test below matches in the same tick.
    if (stateFrame > 180 || msgBoxStatus == "dontContinue") giveUp();
    // The stage runs on for 50 ticks after the offer at tick 10 before it freezes.
    if (msgBoxStatus == "continue?" && stateFrame >= 60) Scene::current().timeScale = 0;
    if (msgBoxStatus == "continue") playOn();
}

void navigateContinueDialog() {
    if (getButtonDownAny("UP")) {
        // UP leads from btnDontContinue to btnContinue, and on to btnEarn if the dialog has one.
        // DOWN goes the other way and stops at btnDontContinue.
        moveFocusTo(findObject("btnEarn") && !isFocusOn("btnDontContinue") ? "btnEarn" : "btnContinue");
    }
    if (getButtonDownAny("DOWN")) moveFocusTo(isFocusOn("btnEarn") ? "btnContinue" : "btnDontContinue");
    focusSelectedButton();
    clickFocusOnConfirm();
}

void exposeContinueDialog(Handlers& handlers, UICanvases&) {
    handlers("btnContinue", btnContinue);
    handlers("btnDontContinue", btnDontContinue);
    handlers("btnEarn", btnEarn);
}

}  // namespace game::GameUI
