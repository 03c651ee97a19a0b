/*
 * Lets the player pick a map by button or by dragging the camera along a row of maps. mapID is the
 * choice and targetUICamPos the place the camera slides to; btnStage sets both, while followDrag
 * moves the target and derives the map from it. unlockedStage, read through saveRecordID, decides
 * what may be launched. Frame 1 only builds the screen, and the per-frame work begins on frame 2.
 */
#include "engine/base/log.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/controls.h"
#include "game/flow/focus.h"
#include "game/flow/menus.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/netplay_menu.h"
#include "game/stage/map_manager.h"

namespace game::GameUI {
namespace {

/// From one map's diorama to the next.
constexpr float mapSpacing = 26;

int firstMap() {
    return getMinStageID(questID);
}

int lastMap() {
    return getMaxStageID(questID);
}

/// The quest's ending counts as the map after its last.
bool isOpen(int map) {
    return unlockedStage[saveRecordID] >= map;
}

float placeOf(int map) {
    // The quest's first map lies at 0 and its third at 2 * 26 = 52.
    return static_cast<float>(map - firstMap()) * mapSpacing;
}

std::string buttonOf(int map) {
    return fmt::format("btnStage{}", map);
}

void shade(std::string_view name, bool isLit) {
    if (auto* button = findComponent<Selectable>(name)) button->normalColor = isLit ? white : Color{0.7f, 0.7f, 0.7f};
    // Looks the object up with a test, as updateStageIcon also asks for numbers below the quest's
    // first map, whose buttons need not be on this screen.
    setShown(findObject(name) ? findObject(name)->find("lock") : nullptr, !isLit);
}

void updateStageIcon() {
    // Opened by beginStageClear, which stores mapID + 1 after a clear: clearing a last map of 10
    // stores 11.
    shade("btnEnd", isOpen(lastMap() + 1));
    for (int map = 1; map <= lastMap(); ++map) shade(buttonOf(map), isOpen(map));
}

void enterStageSelect() {
    deathCount = 0;
    saveRecordID = updateRecordID(firstMap(), isMulti);
    // Must follow the line that sets saveRecordID. It keeps the quest's first map open even on an
    // empty record.
    unlockedStage[saveRecordID] = std::max(unlockedStage[saveRecordID], firstMap());
    engine::log("saveRecordID={} unlocked={}", saveRecordID, unlockedStage[saveRecordID]);
    discard(objBG);
    MapManager::removeRooms();
    checkPointID = 0;
    opacityWhite = 1;
    replace(objUI, loadTemplate(fmt::format("uistageselect{}", questID)));
    mapID = std::max(mapID, 1);
    doDisableABXY();
}

void showChoice() {
    setText(screenChild("uistageselect/txtStageName"), getMapName(mapID));
    setText(screenChild("uistageselect/txtStageDesc"), getMapDescription(mapID));
    for (int map = firstMap(); map <= lastMap(); ++map) markChosen(findObject(buttonOf(map)), map == mapID);
}

void slideCamera() {
    Object* camera = findObject("camerastageselect");
    if (!camera) return;
    // From the 0.01 set by btnStage the speed climbs in ten calls to about 0.21, so the camera
    // starts gently. It then covers that share of the remaining way per call and slows as it nears
    // the target.
    if (uiMorphSpeed < 0.2f) uiMorphSpeed += 0.02f;
    camera->moveBy(axis::right * (targetUICamPos - camera->position().x) * uiMorphSpeed);
}

void followDrag() {
    // The minus sign makes the maps follow the finger: a drag of 100 moves the target by -4. The
    // clamp also keeps the nearest map below within the quest.
    targetUICamPos = clamp(targetUICamPos + dragVel.x * -0.04f, 0, placeOf(lastMap()));
    dragVel.x *= 0.9f;
    // A target of 40 gives 40 / 26 = 1.54, rounded to 2, so the quest's third map.
    const int nearest = firstMap() + roundToInt(targetUICamPos / mapSpacing);
    // Once the drag has faded to 0.01 the choice and the focus are left alone, so that other input
    // can move them.
    if (nearest == mapID || std::abs(dragVel.x) <= 0.01f) return;
    mapID = nearest;
    focusButton(buttonOf(mapID));
}

void btnQuest(int quest) {
    questID = quest;
    clickTo(ST_STAGESELECT);
    // The old mapID may belong to another quest, so the choice starts again at the first map.
    mapID = getMinStageID(quest);
}

void btnStage(int map) {
    playClick();
    targetUICamPos = placeOf(map);
    engine::log("mapOffset={}", firstMap());
    uiMorphSpeed = 0.01f;
    updateStageIcon();
    mapID = map;
}

void refuse(std::string_view popup) {
    Common::PlayForcedSound("noammo");
    if (Object* notice = screenChild(popup)) setOverlay(*notice, "btnOK");
}

void btnSelectStage() {
    playClick();
    if (isOpen(mapID)) return setState(isMulti ? ST_READY : ST_CHARSELECT);
    refuse("uistageselect/popupStageLocked");
    // Moves the choice back to the furthest open map: with 4 unlocked and map 6 chosen, btnStage4
    // is pressed.
    pressButton(buttonOf(unlockedStage[saveRecordID]));
}

void btnBackStageSelect() {
    playClick();
    saveRecord();
    if (isMulti) NetplayMenu::Disconnect();
    setState(isMulti ? ST_LEAVEGAMEMULTI : ST_TITLE);
}

void btnEnd() {
    playClick();
    if (isOpen(lastMap() + 1)) return setState(ST_END);
    refuse("uistageselect/popupEndingLocked");
}

}  // namespace

void doStageSelect() {
    if (stateFrame == 1) return enterStageSelect();
    if (stateFrame == 2) {
        updateStageIcon();
        targetUICamPos = placeOf(mapID);
    }
    // Gives the controller a starting point whenever nothing is selected.
    if (!selectedButton) focusButton("btnLaunch");
    showChoice();
    slideCamera();
    doControllerUI();
    if (isShortcutPressed("BtnX")) pressButton("btnLaunch");
    goBackOnCancel();
    // Comes last, so a map picked by dragging shows its name and mark on the next call.
    followDrag();
}

void exposeStageSelect(Handlers& handlers, UICanvases&) {
    handlers("BtnQuest1", btnQuest, 1);
    handlers("BtnQuest2", btnQuest, 2);
    handlers("BtnQuest3", btnQuest, 3);
    // Unlike the quest handlers, this one has no bound value; the map number comes with the press.
    handlers("btnStage", btnStage);
    handlers("btnSelectStage", btnSelectStage);
    handlers("btnBackStageSelect", btnBackStageSelect);
    handlers("btnEnd", btnEnd);
}

}  // namespace game::GameUI
