/*
 * Drives the title screen. On the state's first tick doTitle builds the scene and loads the
 * profile; after that it refreshes the difficulty buttons and checks the quit shortcut and two
 * hidden long presses. exposeTitle binds button names to handlers, which change shared globals
 * such as difficulty and isMulti and leave through leaveTitle. The long presses join both halves:
 * press handlers store a frame number in UICanvases, and doTitle compares it with the current
 * frame.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/cloud.h"
#include "game/flow/focus.h"
#include "game/flow/game_flow.h"
#include "game/flow/menus.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/ranking.h"
#include "game/flow/rewards.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/score.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/ui_canvases.h"
#include "game/net/netplay_menu.h"
#include "game/stage/map_manager.h"
#include "services/services.h"

namespace game::GameUI {
namespace {

using services::Platform;
using services::Services;

constexpr int startsPerRatePrompt = 10;
constexpr int gestureTicks = 900;

// The three values are exact in binary floating point, so the equality test in updateDifficulty
// holds for a difficulty chosen from this table. Any other value leaves all three buttons
// unmarked.
constexpr std::pair<std::string_view, float> difficulties[] = {{"btnNormal", 0}, {"btnHard", 0.5f}, {"btnGamer", 1}};

Object* titleChild(std::string_view name) {
    return screenChild(fmt::format("uiTitle/{}", name));
}

void updateDifficulty() {
    for (const auto& [button, value] : difficulties) markChosen(titleChild(button), difficulty == value);
}

// The further of two slots counts: the step's own and the one coopSlotOffset after it. The
// unlocked stage must lie beyond getMaxStageID(1); merely reaching it is not enough.
bool hasClearedFirstQuest(int step) {
    return std::max(unlockedStage[step], unlockedStage[step + coopSlotOffset]) > getMaxStageID(1);
}

// Runs on each doTitle call, so the buttons follow the current difficulty. If step 0 is not
// cleared and a raised difficulty is set back to 0, Normal and Hard disappear again on the next
// call.
void showDifficulties() {
    // The ending of any quest raises the difficulty, and there must be a way back.
    const bool hasChoice = hasClearedFirstQuest(0) || difficulty > 0;
    setShown(titleChild("btnNormal"), hasChoice);
    setShown(titleChild("btnHard"), hasChoice);
    setShown(titleChild("btnGamer"), hasClearedFirstQuest(1));
}

// A link left empty in the settings hides its button; the two store downloads also need the web
// platform.
void showLinks() {
    const auto& links = Services::current().settings.links;
    const bool isWeb = Services::current().application.platform == Platform::web;
    setShown(titleChild("btnMoreGame"), !links.moreGames.empty());
    setShown(titleChild("btnGoogleDownload"), isWeb && !links.androidDownload.empty());
    setShown(titleChild("btnIOSDownload"), isWeb && !links.iosDownload.empty());
}

// Needs the title canvas in place, because updateDifficulty looks up its buttons by name.
void takeUpProfile() {
    loadRecord();
    updateDifficulty();
    engine::log("rating={}", getRating());
    Common::rndID = Common::mapRndID;
    unlockedChar.fill(true);
    submitRating();
    setQualityLevel(qualityLevel);
    saveRecordID = 0;
}

/// Before any key or pad has been touched the focus is not applied, yet the first press of Space starts: ring START
/// from the moment the game opens, so that the player sees where that press goes. A player who has only pressed
/// Escape, or who is typing a name, is shown no ring, as anywhere else.
void showStartRing() {
    if (selectedButton && !isControllerControl && !isBlockFocusButton && !isEscapeOnly) selectedButton->select();
}

// The order matters: the canvas is replaced first, then focusButton picks the button that
// showStartRing rings, and only then does takeUpProfile mark a difficulty button on that canvas.
void enterTitle() {
    isMulti = false;
    setShown(GetInstance()->objNetplayMenu, true);
    NetplayMenu::Disconnect();
    discard(objBG);
    MapManager::removeRooms();
    replace(objUI, GetInstance()->objTitle);
    focusButton("btnstart");
    showStartRing();
    takeUpProfile();
    fadeIn();
    placeMenuCamera();
    // Resizes the list to the connected controllers and counts each of them as joined.
    controllerJoined.assign(controllers.size(), true);
    for (const char* name : {"imageRemote", "portalBadge"}) setShown(findObject(name), false);
    showLinks();
    doDisableABXY();
    Input::current().setPadsEnabled(true);
}

/// What both hidden gestures begin with.
void resetProgress(std::string_view sound) {
    // Changes memory only. Both callers add their own values afterwards and then call saveRecord
    // themselves.
    Common::PlayForcedSound(sound);
    opacityWhite = 1;
    Common::rndID = Common::mapRndID = Common::RndReal(1000);
    for (auto& levels : stat) levels.fill(1);
    charLevel.fill(1);
    charXP.fill(0);
    unlockedChar.fill(true);
    // The braces set the first pet and leave the others false.
    unlockedPet = {true};
    myPetID = {0, 0};
    mySkinID = myCharID = 0;
    hasMusic = true;
    powerLv = 0;
    mapID = 1;
    difficulty = 0;
}

void wipeProfile() {
    resetProgress("laugh");
    controlDirX = sensitivity = 1;
    myContinue = 3;
    unlockedStage.fill(1);
    stageScore.fill(0);
    myRating = myRank = myCoin = 0;
    saveRecord();
}

// Unlike wipeProfile, this leaves the stage scores, the rating, the rank and the control settings
// as they were.
void installTestProfile() {
    resetProgress("pickuppet");
    unlockedPet[3] = true;
    // The fill has to come first, since the next two lines lower slots 0 to 2 again, to 11, 11 and
    // 16.
    unlockedStage.fill(21);
    unlockedStage[0] = unlockedStage[1] = 11;
    unlockedStage[2] = 16;
    myContinue = 0;
    myCoin = 10000;
    engine::log("cheat {}", myCoin);
    saveRecord();
}

// A press at frame 100 completes at frame 1000 and at no other, so holding on does not repeat the
// action. Letting go earlier sets the stored frame to 0, which the first test rejects.
bool completesGesture(int pressFrame) {
    return pressFrame > 0 && Common::FrameCount() == pressFrame + gestureTicks;
}

void leaveTitle(int newState) {
    discard(objBG);
    discard(objUI);
    setState(newState);
}

// playerCount counts presses of Start here, not players. It is raised before the test, so a press
// that brings it to 10, 20 or 30 opens the prompt instead of starting, and the press after that
// starts normally.
void btnStart() {
    playClick();
    // With the focus left on Start, a pad or the keyboard could not answer the prompt and would start behind it.
    if (++playerCount % startsPerRatePrompt == 0) return openOverlay(GetInstance()->objPopupYesNo, "btnYes");
    isMulti = false;
    saveRecordID = difficultyStep();
    // Begins the next screen fully black; setState then sets the target to 0, so the black heads
    // towards clear.
    opacityWhite = 1;
    leaveTitle(ST_STAGESELECT);
}

// Without a network only the popup opens; isMulti and the state stay untouched.
void btnMulti() {
    playClick();
    if (!Services::current().servers.isNetworkReachable()) return openOverlay(GetInstance()->objPopup, "btnOK");
    myDifficulty = difficulty;
    isMulti = true;
    engine::log("btnMulti");
    leaveTitle(ST_CHARSELECT);
}

// Outside the title state a yes does nothing here and does not even close the overlay.
void btnYesPopup() {
    if (state != ST_TITLE) return;
    destroyOverlay();
    doRate();
}

void btnPopupFinish() {
    playClick();
    removeOverlay();
}

void btnAchievement() {
    playClick();
    Services::current().gameServices.showAchievements();
}

// The {:?} format writes the link as a quoted, escaped literal, so a quote inside it does not end
// the script's string early. "_top" loads the link in place of the whole page, even when the game
// sits in a frame.
void openDownload(const std::string& link) {
    playClick();
    Services::current().application.runPageScript(fmt::format(R"(window.open({:?}, "_top");)", link));
}

}  // namespace

void doTitle() {
    if (stateFrame == 1) enterTitle();
    // setState settles the same pending comparison, so it is also dealt with when the title is
    // left before this runs.
    if (isNeedCompare) doCompare();
    showDifficulties();
    doControllerUI();
    auto& application = Services::current().application;
    if (isShortcutPressed("BtnB") && application.platform == Platform::android) application.quit();
    if (completesGesture(UICanvases::pressPlayFrame)) wipeProfile();
    if (completesGesture(UICanvases::pressMultiFrame)) installTestProfile();
}

void exposeTitle(Handlers& handlers, UICanvases&) {
    handlers("btnStart", btnStart);
    handlers("btnMulti", btnMulti);
    handlers("btnOptions", clickTo, ST_OPTIONS);
    handlers("btnLogin", clickTo, ST_LOGIN);
    // The reference is essential: the lambda captures by reference and runs long after this
    // function has returned. It then still names an element of the static table, whereas a loop
    // copy would be gone.
    for (const auto& choice : difficulties) {
        handlers(choice.first, [&] {
            playClick();
            difficulty = choice.second;
            updateDifficulty();
        });
    }
    handlers("btnYesPopup", btnYesPopup);
    handlers("btnNoPopup", destroyOverlay);
    handlers("btnPopupFinish", btnPopupFinish);
    // Each press handler needs its release partner, which disarms the gesture by storing 0.
    handlers("pressPlay", [] { UICanvases::pressPlayFrame = Common::FrameCount(); });
    handlers("releasePlay", [] { UICanvases::pressPlayFrame = 0; });
    handlers("pressMulti", [] { UICanvases::pressMultiFrame = Common::FrameCount(); });
    handlers("releaseMulti", [] { UICanvases::pressMultiFrame = 0; });
    handlers("btnAchievement", btnAchievement);
    handlers("btnGoogleDownload", [] { openDownload(Services::current().settings.links.androidDownload); });
    handlers("btnIOSDownload", [] { openDownload(Services::current().settings.links.iosDownload); });
    handlers("btnMoreGame",
             [] { Services::current().application.openUrl(Services::current().settings.links.moreGames); });
}

}  // namespace game::GameUI
