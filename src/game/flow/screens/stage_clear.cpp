/*
 * Carries a cleared stage on to the next screen, timed by stateFrame. Frame 1 unlocks progress and
 * reports achievements, frame 60 handles score and rating, and after 540 leaveStage saves,
 * advances mapID and picks the next state. In between, doBossCoin pays out bossCoinCount as
 * pickups. mapID must stay on the cleared stage until leaveStage, since the earlier steps read it.
 */
#include <algorithm>

#include "game/core/clock.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/flow/blocks.h"
#include "game/flow/bosses.h"
#include "game/flow/profile.h"
#include "game/flow/ranking.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/score.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "game/stage/pickup.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"

namespace game::GameUI {
namespace {

using services::Achievement;

constexpr int mostEarnedContinues = 20;

struct BossCoin {
    int whileAbove;
    int worth;
    int spawn;
};

// Sorted from high to low, as doBossCoin takes the first row that fits. The last row fits whatever
// positive count is left.
constexpr BossCoin bossCoins[] = {
    {1250, 250, MapManager::spawnCoin250},
    {800, 100, MapManager::spawnCoin100},
    {225, 25, MapManager::spawnCoin25},
    {0, 10, MapManager::spawnCoin10},
};

void reportClear() {
    incrementAchievement(Achievement::someStages, 1);
    incrementAchievement(Achievement::manyStages, 1);
    if (isMulti) {
        incrementAchievement(Achievement::someCoopStages, 1);
        incrementAchievement(Achievement::manyCoopStages, 1);
    }
    // The quest achievements are for the last map of quest 1 alone.
    if (mapID != getMaxStageID(1)) return;
    if (difficulty == 0) unlockAchievement(Achievement::questNormal);
    if (difficulty == 0.5f) unlockAchievement(Achievement::questHard);
    if (difficulty == 1) unlockAchievement(Achievement::questGamer);
}

void beginStageClear() {
    // max keeps a replay from taking progress away: with 5 unlocked, clearing map 2 gives max(5,
    // 3) = 5. Clearing a quest's last map stores the number after it, which opens the ending in
    // the stage select.
    unlockedStage[saveRecordID] = std::max(unlockedStage[saveRecordID], mapID + 1);
    if (!isMulti && myContinue < mostEarnedContinues) ++myContinue;
    reportClear();
    checkPointID = 0;
    Common::music.stop();
    MapManager::nuke(team::props);
}

void moveOnAlone(bool isQuestOver) {
    if (isQuestOver) mapID = getMinStageID(questID);
    setState(isQuestOver ? ST_END : ST_STAGESELECT);
}

void moveOnTogether(bool isQuestOver) {
    if (isQuestOver) {
        discard(objUI);
        MapManager::removeRooms();
        NetplayMenu::Disconnect();
    } else {
        Common::sendStage();
    }
    setState(isQuestOver ? ST_END : ST_READY);
}

void leaveStage() {
    discard(objOverlay);
    msgBoxStatus.clear();
    saveRecord();
    const int lastMap = getMaxStageID(questID);
    // Must be worked out before mapID moves on: with a last map of 10, clearing 9 would otherwise
    // already count as the end of the quest.
    const bool isQuestOver = mapID == lastMap;
    if (mapID < lastMap) ++mapID;
    isMulti ? moveOnTogether(isQuestOver) : moveOnAlone(isQuestOver);
}

}  // namespace

void doStageClear() {
    if (stateFrame == 1) beginStageClear();
    // Renewed on every call, so the ship stays invulnerable through the whole state.
    if (Player* ship = Player::GetMyPlayer()) ship->invFrame = Common::FrameCount() + 10;
    if (stateFrame > 420) Common::blockSendFrame = Common::FrameCount() + 2;
    if (stateFrame == 60) {
        updateScore();
        submitRating();
        deathCount = 0;
    }
    if (stateFrame == 480) targetOpacityWhite = 1;
    if (stateFrame > 540) leaveStage();
    if (stateFrame > 20 && stateFrame % 2 == 1 && bossCoinCount > 0) doBossCoin();
}

void doBossCoin() {
    const auto* coin =
        std::ranges::find_if(bossCoins, [](const BossCoin& row) { return bossCoinCount > row.whileAbove; });
    if (coin == std::end(bossCoins)) return;
    // Paid before the spawn, so the count falls even if no object is made. From 1300 the first
    // coin takes 250, leaving 1050, and the next takes 100.
    bossCoinCount -= coin->worth;

    const float spread = boundScale().y;
    const Vec3 offset{spread * (Common::Rnd(6.0f) - 3), spread * (Common::Rnd(6.0f) - 3), Common::Rnd(1.0f) - 0.5f};
    const float angle = Common::Rnd(6.0f);
    const Object* made =
        MapManager::spawnOnStage(MapManager::spawnList[coin->spawn], MapManager::targetCamPos + offset);
    if (auto* pickup = made ? made->get<Pickup>() : nullptr) {
        pickup->angle = angle;
        pickup->setState(Pickup::ST_BOSSCOIN);
    }
}

}  // namespace game::GameUI
