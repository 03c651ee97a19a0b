#include "game/net/game_status.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "game/core/common.h"
#include "game/core/geometry.h"
#include "game/core/random.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "game/net/handlers.h"
#include "game/net/messages.h"
#include "game/net/netplay_menu.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "services/web/encoding.h"

namespace game::Common {
namespace {

/// The relay would hang up on a status much longer than this.
constexpr size_t longestDeadText = 100'000;
/// About what the status has spent on its way.
constexpr int catchUpTicks = 15;

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t start = 0; !text.empty() && start <= text.size(); start += fields.back().size() + 1) {
        fields.emplace_back(text.substr(start, text.find(separator, start) - start));
    }
    return fields;
}

void spawnListedShip(std::string_view entry) {
    const auto fields = split(entry, '_');
    if (fields.size() != 6 || NetplayMenu::getSeatID(fields[0]) < 0 || fields[0] == getMyPlayerID()) return;
    const auto skinID = parseInt(fields[2]), rank = parseInt(fields[3]), rating = parseInt(fields[4]);
    const std::string country = services::unescapeUrl(fields[5]);
    if (!skinID || !rank || !rating || country.size() > longestText) return;
    spawnAnnouncedShip(fields[0], services::unescapeUrl(fields[1]), *skinID, *rank, country, *rating);
}

void catchUpWithCamera(int camBoundID, Vec3 camPos) {
    GameUI::camBound = MapManager::boundOfMap(camBoundID);
    CameraBound* following = MapManager::boundOfMap(camBoundID + 1);
    // With no next bound the scroll would keep the last stage's scrollVel, and everything would drift off the screen.
    GameUI::nextBound = following ? following : GameUI::camBound.get();
    MapManager::targetCamPos = camPos;
    // At the bound's distance, the scroll would put the camera point off the play plane by what the zoom has left.
    MapManager::placeCamera(camPos);
    for (int tick = 0; tick < catchUpTicks; ++tick) MapManager::doScroll();
}

/// Not the last map's stage at the start of the ready state, nor one whose boss is already dead, nor one that everybody
/// is about to start again.
bool hasStageToJoin() {
    using namespace GameUI;
    return MapManager::rootRoom && (state == ST_GAME || (state == ST_READY && stateFrame > 1));
}

}  // namespace

void sendOwedStatus() {
    if (isStatusOwed && isMasterClient() && hasStageToJoin()) sendGameStatus();
}

std::string playerText() {
    std::vector<std::string> entries;
    for (const auto& player : NetplayMenu::playerList) {
        const GameObj* ship = MapManager::getObject(playerID(player.actorNumber));
        if (!ship) continue;
        entries.push_back(fmt::format("{}_{}_{}_{}_{}_{}", ship->objectID, services::escapeUrl(ship->nickName),
                                      ship->charID, ship->rank, ship->rating, services::escapeUrl(ship->country)));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

std::string deadText() {
    std::string text;
    for (const std::string& id : MapManager::deadMap) {
        // Some bosses grow their parts back.
        const GameObj* actor = MapManager::getObject(id);
        if ((actor && actor->hp > 0) || text.size() > longestDeadText) continue;
        text += text.empty() ? id : "," + id;
    }
    return text;
}

void receiveGameStatus(const Sender& from, int mapID, float diff, int rnd, LongText playerStr, LongText deadStr,
                       int camBoundID, int checkPointID, Vec3 camPos, float scrollSpeed, float offsetZ) {
    if (!from.isMaster) return;
    isStatusOwed = false;
    if (hasGameStatus || !isMap(mapID) || (diff != 0 && diff != 0.5f && diff != 1) || !isBetween(rnd, 0, 999)) return;
    if (!MapManager::hasBound(mapID, camBoundID) || !isCheckPoint(mapID, checkPointID)) return;
    if (scrollSpeed < 0 || offsetZ <= 0) return;

    hasGameStatus = true;
    GameUI::mapID = mapID;
    GameUI::difficulty = diff;
    mapRndID = rnd;
    GameUI::setState(GameUI::ST_GAME);
    MapManager::spawnMap();
    MapManager::scrollSpeed = scrollSpeed;
    MapManager::offsetZ = offsetZ;
    GameUI::checkPointID = checkPointID;
    catchUpWithCamera(camBoundID, camPos);

    log("receiveGameStatus {} deadStr={}", playerStr.c_str(), deadStr.c_str());
    for (const std::string& entry : split(playerStr, ',')) spawnListedShip(entry);
    for (const std::string& id : split(deadStr, ',')) {
        MapManager::addDead(id);
        MapManager::removeObject(id);
    }
    sendSpawnPlayer();
}

}  // namespace game::Common
