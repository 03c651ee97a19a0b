/*
 * Judges a running stage on each call: it counts the living ships, fills the boss bar and decides
 * whether the stage is lost or cleared. Results are also sent to the other peers.
 */
#include <algorithm>

#include "game/flow/blocks.h"
#include "game/flow/bosses.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"

namespace game::GameUI {
namespace {

/// Ships and bosses have had time to arrive.
bool isUnderWay() {
    // The count goes on from doReady, which moves to ST_GAME at 181 without a state switch, so
    // this turns true 120 frames later.
    return stateFrame > 300;
}

int countLivingShips() {
    return static_cast<int>(std::ranges::count_if(MapManager::objectMap, [](const auto& entry) {
        // Entries may be null, so the pointer is tested first. Ships of all peers count, not just
        // the player's own.
        const GameObj* actor = entry.second;
        return actor && actor->teamID == team::players && actor->hp > 0 && actor->state >= 1 &&
               dynamic_cast<const Player*>(actor);
    }));
}

void loseStage() {
    // In a room only the message goes out from here; the state is left as it is.
    if (!isMulti) setState(ST_GAMEOVER);
    Common::sendGameOver();
}

void clearStage() {
    setState(ST_STAGECLEAR);
    Common::sendStageClear();
}

void showBossBar(float fill) {
    setText(screenChild("uibossbar/txtname"), bossName);
    setFill(screenChild("uibossbar/uibossbar2"), fill);
}

void watchMidBosses() {
    if (midBossList.empty() || !isUnderWay()) return;
    if (getMidBossHP() <= 0) {
        midBossList.clear();
        maxMidBossHP = 0;
        // Mends an empty bar left up after a beaten mid-boss: it goes until a mid-boss or boss comes.
        if (bossList.empty()) {
            setShown(screenChild("uibossbar"), false);
            return;
        }
    }
    showBossBar(getMidBossHP() / getMidBossMaxHP());
}

void watchBosses() {
    if (bossList.empty()) return;
    const float hp = getBossHP();
    if (isUnderWay()) {
        if (hp <= 0) clearStage();
        showBossBar(hp / getBossMaxHP());
    }
    // Not held back by isUnderWay: an early win counts too, provided the seat has members.
    if (hp <= 0 && MapManager::getMemberCount(NetplayMenu::mySeatID()) > 0) clearStage();
}

}  // namespace

void doPlay() {
    setShown(objUI, true);
    aliveCount = countLivingShips();
    // Without the wait, the stage would be lost before the first ship has spawned.
    if (isUnderWay() && aliveCount < 1) loseStage();
    layOutTouchJoystick();
    watchMidBosses();
    // Comes after watchMidBosses because both fill the same bar, and the boss's values should be
    // the ones left.
    watchBosses();
}

}  // namespace game::GameUI
