#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/net/handlers.h"
#include "game/stage/map_manager.h"
#include "game/stage/player.h"

namespace game::Common {
namespace {

/// Several peers may tell of the same event.
void enterOnce(int state) {
    if (GameUI::state != state) GameUI::setState(state);
}

}  // namespace

bool isMap(int mapID) {
    return mapID >= 1 && mapID <= GameUI::mapCount;
}

bool isCheckPoint(int mapID, int checkPointID) {
    return checkPointID <= MapManager::lastStartBound && MapManager::hasBound(mapID, checkPointID);
}

void receiveCheckPoint(const Sender&, int /*seatID*/, int checkPointID) {
    if (isCheckPoint(GameUI::mapID, checkPointID)) GameUI::checkPointID = checkPointID;
}

void receiveGameOver(const Sender&, int checkPointID) {
    if (!isCheckPoint(GameUI::mapID, checkPointID)) return;
    GameUI::checkPointID = checkPointID;
    enterOnce(GameUI::ST_GAMEOVER);
}

void receiveStageClear(const Sender&) {
    enterOnce(GameUI::ST_STAGECLEAR);
}

void receiveStage(const Sender& from, int mapID) {
    if (!isMap(mapID)) return;
    // Only the quickest peer comes to the end of its own stage clear: the others would lose the clear's progress.
    if (GameUI::state == GameUI::ST_STAGECLEAR && !from.isMe) GameUI::saveRecord();
    GameUI::mapID = mapID;
    // A peer that had not yet run its clear's first tick would start the next map at this one's checkpoint.
    GameUI::checkPointID = 0;
    enterOnce(GameUI::ST_READY);
}

void receiveZone(const Sender&, Vec3 min, Vec3 max, Vec3 spawnPos) {
    MapManager::defaultSpawnPos = spawnPos;
    const Player* ship = Player::GetMyPlayer();
    const auto isBelow = [](Vec3 a, Vec3 b) { return a.x < b.x && a.y < b.y && a.z < b.z; };
    if (!ship || !isBelow(min, ship->pos) || !isBelow(ship->pos, max)) MapManager::teleportPos = spawnPos;
}

void receiveRestartMap(const Sender& from, std::string senderID, Vec3 spawnPos) {
    if (senderID != from.id) return;
    MapManager::defaultSpawnPos = spawnPos;
    GameUI::setState(GameUI::ST_READY);
}

}  // namespace game::Common
