/*
 * Runs the shop screen, where coins and continues are offered for watching videos. The screen is
 * built on frame 1, and its displays are refreshed on every call. isShopBackToTitle remembers
 * where the shop was opened from and so decides where the back button leads.
 */
#include "engine/scene/handlers.h"
#include "game/flow/blocks.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/menus.h"
#include "game/flow/reports.h"
#include "game/flow/rewards.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"

namespace game::GameUI {
namespace {

// Each name serves both as the handler's name and as the text passed to CustomLog.
constexpr std::pair<std::string_view, void (*)()> videoButtons[] = {{"btnWatchVideoForCoin", showRewardAd},
                                                                    {"btnWatchVideoForContinue", showEarnContinueAd}};

void openShop(bool isFromTitle) {
    UICanvases::isShopBackToTitle = isFromTitle;
    clickTo(ST_SHOP);
}

}  // namespace

void doShop() {
    if (stateFrame == 1) {
        fadeIn();
        replace(objUI, GetInstance()->objShop);
        focusButton("btnWatchVideoForCoin");
        doDisableABXY();
    }
    updateCoinUI();
    updateHeartUI();
    doControllerUI();
    goBackOnCancel();
}

void exposeShop(Handlers& handlers, UICanvases&) {
    handlers("btnTitleShop", openShop, true);
    handlers("btnShop", openShop, false);
    handlers("btnShopBack", [] { clickTo(UICanvases::isShopBackToTitle ? ST_TITLE : ST_CHARSELECT); });
    for (const auto& button : videoButtons) {
        // Capturing by reference is fine only because button refers to the static table; a loop
        // copy would be gone by the time of the press.
        handlers(button.first, [&] {
            playClick();
            button.second();
            CustomLog(button.first);
        });
    }
}

}  // namespace game::GameUI
