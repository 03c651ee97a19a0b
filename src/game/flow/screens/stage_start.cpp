#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/bosses.h"
#include "game/flow/controls.h"
#include "game/flow/display.h"
#include "game/flow/game_flow.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/score.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/flow/tuning.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "game/stage/map_manager.h"
#include "game/stage/player.h"

namespace game::GameUI {
namespace {

constexpr int readyTicks = 180;

void tearDownStage() {
    if (difficulty < 1) continueCount = 1;
    Common::audio.stop();
    kPressA = 0;
    opacityWhite = 1.5f;
    targetOpacityWhite = 0;
    discard(objOverlay);
    closePauseMenu();
    discard(objUI);
    MapManager::removeRooms();
    myAmmo = getMaxAmmo(myCharID);
}

void buildStage() {
    MapManager::spawnMap();
    if (!isMulti) return;
    NetplayMenu::setGameMode(difficultyStep());
    NetplayMenu::setMapName(fmt::format("map{}", mapID));
}

void resetStatistics() {
    if (checkPointID == 0) accuDamage = accuDamageTotal = 0;
    hpTotal = damageTaken = 0;
    damageDone = accuDamage;
    damageTotal = accuDamageTotal;
}

void putUpHud() {
    discard(objBG);
    discard(objOverlay);
    replace(objUI, GetInstance()->objGameUI);
    if (!objUI) return;
    setShown(screenChild("btnJoyBG"), false);
    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        setShown(objUI->find(fmt::format("iconweapon/char{}", charID)), charID == myCharID);
    }
}

void beginRun() {
    resetStatistics();
    saveRecordID = updateRecordID(mapID, isMulti);
    forgetOldBosses();
    putUpHud();
    updateDiff();
}

void placeFireButton() {
    const Vec3 place = isIphoneX ? Vec3(controlDirX * 550, -200, 0) : Vec3(controlDirX * 455, -255, 0);
    Object* button = findObject("btnGameA");
    if (!button) return;
    button->setLocalPosition(place);
    // The place counts from the bottom corner of the button's side, so that a wide screen keeps it by its edge.
    if (auto* area = button->get<UiRect>()) area->anchor = {controlDirX >= 0 ? 1 : -1, -1};
}

/// Said again and again, as a peer that is still building its stage cannot take the ship in yet.
void spawnAndAnnounceShip() {
    if (sendSpawnFrame <= 0 || --sendSpawnFrame % 30 != 0) return;
    if (!Player::GetMyPlayer()) {
        if (GameObj* ship = spawnMyPlayer()) playerList = {ship};
    }
    Common::sendSpawnPlayer();
}

}  // namespace

void doReady() {
    // What is left of the last run's announcements would ask for a ship before there is a stage.
    if (stateFrame <= 1) sendSpawnFrame = 0;
    if (stateFrame == 1) tearDownStage();
    if (stateFrame == 9) buildStage();
    // Not a switch: the waits of play count from the start of this state.
    if (stateFrame > readyTicks) state = ST_GAME;
}

void doStageSetUp() {
    if (stateFrame == 1) beginRun();
    if (stateFrame == 2) placeFireButton();
    if (stateFrame == 10) {
        sendSpawnFrame = spawnAnnouncementTicks;
        Common::PlayMusic(getBGM(mapID));
    }
    spawnAndAnnounceShip();
    if (stateFrame % 300 == 0 && Player::GetMyPlayer()) updateScore();
    announceBoss();
    if (objUI && objUI->isActive()) {
        setText(findObject("txtWeapon"), fmt::format("{} x{}", getSuperName(myCharID), myAmmo));
    }
}

}  // namespace game::GameUI
