/*
 * Drives the menus and the stage from one component. Once start has signed in, found the mask and
 * measured the screen, each tick updates the input mode, moves the fade, counts stateFrame up and
 * runs the blocks, in that order. Pads and keys reach the pause menu and the continue dialog
 * through gui instead, and afterFrame settles the focus and throws away the labels.
 */
#include "game/flow/game_flow.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/clock.h"
#include "game/flow/blocks.h"
#include "game/flow/cloud.h"
#include "game/flow/display.h"
#include "game/flow/focus.h"
#include "game/flow/gui_label.h"
#include "game/flow/menus.h"
#include "game/flow/pads.h"
#include "game/flow/ranking.h"
#include "game/flow/state.h"
#include "services/application.h"
#include "services/game_services.h"
#include "services/rewarded_videos.h"

namespace game {

using namespace GameUI;

namespace {

Ref<GameFlow> gameUI;

void signIn() {
    auto& gameServices = services::GameServices::current();
    // The callbacks go in before signIn, so that even an immediate answer finds them.
    gameServices.onSignedIn = OnAuthenticationSucceeded;
    gameServices.onSnapshotLoaded = OnLoadSnapshotSucceeded;
    gameServices.signIn();
}

}  // namespace

GameFlow* GameUI::GetInstance() {
    return gameUI;
}

void GameUI::updateAspectRatio() {
    const Vec2 screen = Input::current().screenSize();
    aspectRatio = screen.x / screen.y;
}

void GameFlow::describe(Fields& fields) {
    const std::pair<std::string_view, Template*> templates[] = {
        {"objTitle", &objTitle},
        {"objOptions", &objOptions},
        {"objCharSelect", &objCharSelect},
        {"objShop", &objShop},
        {"objHelp", &objHelp},
        {"objGameUI", &objGameUI},
        {"objContinue", &objContinue},
        {"objPause", &objPause},
        {"objDialog", &objDialog},
        {"objPopup", &objPopup},
        {"objPopupYesNo", &objPopupYesNo},
        {"objJoinRoom", &objJoinRoom},
        {"objLobbyBG", &objLobbyBG},
        {"objMulti", &objMulti},
    };
    for (const auto& [key, screen] : templates) fields(key, *screen);
    fields("objNetplayMenu", objNetplayMenu);
}

void GameFlow::start() {
    signIn();
    imgMaskWhite = findComponent<Image>("imgWhite");
    if (imgMaskWhite) imgMaskWhite->setEnabled(true);
    isTvOS = services::Application::current().platform == services::Platform::tvOS;
    startRoutine(*this, CheckForControllers());
    updateAspectRatio();
    // Needs the ratio just measured. It is decided once, so a later updateAspectRatio leaves it as
    // it is.
    isIphoneX = aspectRatio > 2.1f;
    gameUI = this;
}

void GameFlow::tick() {
    updateInputMode();
    fade();
    ++stateFrame;
    if (leaderBoardTimeoutFrame > 0 && leaderBoardTimeoutFrame < Common::FrameCount()) onLeaderBoardError();
    runBlocks();
}

void GameFlow::fade() {
    constexpr float step = 0.02f;
    // tick calls this before it counts up, so the mask holds still while stateFrame is 0, 1 or 2.
    // After that a whole fade takes about 50 ticks.
    if (stateFrame >= 3) {
        if (opacityWhite < targetOpacityWhite) opacityWhite += step;
        if (opacityWhite > targetOpacityWhite) opacityWhite -= step;
    }
    // A step can overshoot: from 0.01 with a target of 0 the value goes to -0.01 and stays there,
    // since each later tick adds a step and takes it off again. The clamp keeps alpha in range.
    if (imgMaskWhite) imgMaskWhite->color = black.withAlpha(clamp(opacityWhite, 0, 1));
}

void GameFlow::afterFrame() {
    focusSelectedButton();
    logFocus();
    clearGuiLabels();
}

void GameFlow::gui() {
    // Counted here and not in tick, so that blocked buttons also come free while the game is
    // paused.
    if (blockButtonCount > 0) --blockButtonCount;
    // No tick runs while time stands still, and the keys could not work the pause menu.
    updateInputMode();
    // Else a confirm meant for the video's card would spend a stored continue in the dialog behind it.
    if (!isControllerReady() || services::RewardedVideos::current().isShowing()) return;
    if (isPaused) {
        navigatePauseMenu();
    } else if (state == ST_GAMEOVER) {
        navigateContinueDialog();
    }
}

void GameFlow::onApplicationPause(bool) {
    if (isInStage()) pressButton("btnPause");
}

}  // namespace game
