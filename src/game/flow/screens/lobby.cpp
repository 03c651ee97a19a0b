/*
 * Runs the co-op lobby, the wait after leaving a room, the notices for a lost connection, and two
 * small menus. Screens are built when stateFrame is 1, and later calls turn pad shortcuts into
 * button presses. RoomsClient tells whether there is a connection, while NetplayMenu carries out
 * the lobby's commands. Entering the lobby resets the shared state of the run before the screen is
 * built.
 */
#include "engine/base/log.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/flow/blocks.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/menus.h"
#include "game/flow/names.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "services/localisation.h"
#include "services/rooms/rooms_client.h"

namespace game::GameUI {
namespace {

using services::RoomsClient;

constexpr int reconnectTicks = 180;

// A button that needs just a click sound and one NetplayMenu call can be added here, and
// exposeLobby() binds it.
constexpr std::pair<std::string_view, void (*)()> lobbyButtons[] = {
    {"btnNetplayNewGame", NetplayMenu::newGame}, {"btnNetplayBack", NetplayMenu::back},
    {"btnNetplayUS", NetplayMenu::connectUS},    {"btnNetplayHK", NetplayMenu::connectHK},
    {"btnNetplayJP", NetplayMenu::connectJP},    {"btnNetplayUK", NetplayMenu::connectUK},
    {"btnNetplayRename", NetplayMenu::rename},   {"btnNetplayRenameComplete", NetplayMenu::renameComplete},
};

void prepareRun() {
    // The map follows from questID, so the quest has to be chosen before the lobby opens.
    mapID = getMinStageID(questID);
    powerLv = 0;
    checkPointID = 0;
    difficulty = myDifficulty;
    myAmmo = getMaxAmmo(myCharID);
    Common::hasGameStatus = false;
}

void enterLobby() {
    prepareRun();
    setShown(GetInstance()->objNetplayMenu, true);
    placeMenuCamera();
    fadeIn();
    discard(objBG);
    replace(objUI, GetInstance()->objLobbyBG);
    setSprite(screenChild("uiLobby/imagePlayer"), "uichar" + getCharMapName(myCharID));
    NetplayMenu::StartLobby();
    selectedButton = objUI->get<Selectable>("uiLobby/btnNewGame");
    doDisableABXY();
}

void btnOKPopup() {
    destroyOverlay();
    // The popup closes in whichever state it was shown, but the return to the title is for a lost
    // lobby alone.
    if (state != ST_DISCONNECTLOBBY) return;
    NetplayMenu::Disconnect();
    setState(ST_TITLE);
}

void btnBackMulti() {
    NetplayMenu::Disconnect();
    discard(objUI);
    clickTo(ST_LOBBY);
}

}  // namespace

void doLobby() {
    if (stateFrame == 1) enterLobby();
    // Tries again at ticks 180, 360 and so on while there is no connection. Tick 0 is left out
    // because it also divides evenly.
    if (stateFrame % reconnectTicks == 0 && stateFrame > 0 && !RoomsClient::current().isConnected()) {
        // Cleared first, so that an earlier failure is not taken for the result of this attempt.
        NetplayMenu::connectFailed = false;
        RoomsClient::current().connect(NetplayMenu::gameVersion);
    }
    doControllerUI();
    if (isNavigating() && !selectedButton) focusButton("btnNewGame");
    if (isShortcutPressed("BtnB")) pressButton("btnBack");
    if (isShortcutPressed("BtnX")) pressButton("btnName");
    if (isShortcutPressed("BtnY")) pressButton("btnNewGame");
}

void doLeaveRoom() {
    // Waits for the connection to close, and until tick 31 at the earliest, before it opens the
    // lobby again.
    if (stateFrame > 30 && !RoomsClient::current().isConnected()) setState(ST_LOBBY);
}

void doLobbyLost() {
    if (stateFrame == 1) {
        engine::log("ST_DISCONNECTLOBBY");
        if (auto* field = findComponent<InputField>("uiLobby/inputField")) field->finish();
        NetplayMenu::setStatus(services::localise(RoomsClient::current().stateName()));
        openOverlay(GetInstance()->objPopup, "btnOK");
    }
    doControllerUI();
    if (isNavigating() && getButtonDownAny("BtnB")) pressButton("btnOK");
}

void doConnectionLost() {
    if (stateFrame == 1 && objUI) {
        Object* notice = objUI->find("txtLarge");
        // A screen without a txtLarge of its own gets the notice cover as a child, and the label
        // is taken from that copy.
        if (!notice) notice = &instantiate(*loadTemplate("uinoticecover"), *objUI).child("txtLarge");
        notice->setActive(true);
        setText(notice, services::localise("CONNECTION LOST"));
    }
    // The fade to white begins 60 ticks before the title replaces the screen.
    if (stateFrame > 540) targetOpacityWhite = 1;
    if (stateFrame > 600) setState(ST_TITLE);
}

void doMulti() {
    if (stateFrame == 1) replace(objUI, GetInstance()->objMulti);
    if (!selectedButton) focusButton("btnarcade");
    doControllerUI();
    if (isShortcutPressed("BtnB")) pressButton("btnBack");
    Object* cursor = findObject("cursor");
    // Moved on each call, so the cursor follows the focus.
    if (cursor && selectedButton) cursor->setPosition(selectedButton->object().position());
}

void doPopup() {
    for (const auto& [action, button] : {std::pair("BtnB", "btnNo"), std::pair("BtnA", "btnYes")}) {
        if (!getButtonDownAny(action)) continue;
        pressButton(button);
        blockButtons();
    }
}

void exposeLobby(Handlers& handlers, UICanvases&) {
    for (const auto& button : lobbyButtons) {
        // The capture outlives the loop because button refers to an element of lobbyButtons, which
        // has static storage. Looping over copies would leave the handlers with a dangling
        // reference.
        handlers(button.first, [&] {
            playClick();
            button.second();
        });
    }
    handlers("btnOKPopup", btnOKPopup);
    handlers("btnBackMulti", btnBackMulti);
}

}  // namespace game::GameUI
