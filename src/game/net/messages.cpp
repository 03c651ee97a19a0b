/*
 * Packs the local game's state and events into named calls for the room. Everything goes through
 * send, which drops the call outside co-op, so callers need not ask. A name must be in the table
 * of handlers.cpp, and its values must match that handler's parameters in number, order and type,
 * or the receivers drop the message. States and positions are also held back until blockSendFrame
 * has passed.
 */
#include "game/net/messages.h"

#include "engine/math/bounds.h"
#include "game/core/clock.h"
#include "game/core/common.h"
#include "game/core/random.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/net/game_status.h"
#include "game/net/netplay_menu.h"
#include "game/stage/camera.h"
#include "game/stage/map_manager.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "services/rooms/rooms_client.h"

namespace game::Common {
namespace {

void send(std::string_view name, std::vector<services::Value> values) {
    if (GameUI::isMulti) services::RoomsClient::current().call(name, std::move(values));
}

// The comparison is strict: with blockSendFrame at 100, tick 101 is the first to send.
bool maySendStateOf(const GameObj* obj) {
    return GameUI::isMulti && obj && FrameCount() > blockSendFrame;
}

// -1 stands for an owner that is not a ship. The value can't be left out, since receiveAction
// takes a fixed number of them.
int petTypeOf(const GameObj& owner, int slot) {
    const auto* ship = dynamic_cast<const Player*>(&owner);
    return ship ? ship->petIn(slot) : -1;
}

// The handler's OptionalText reads the null as an empty text, so no target survives the trip.
services::Value targetOf(const GameObj& obj) {
    return obj.targetID.empty() ? services::Value(services::NullText{}) : obj.targetID;
}

}  // namespace

void sendAction(GameObj* obj, int state) {
    if (!maySendStateOf(obj)) return;
    const Vec3 at = obj->object().position();
    // The last position is relative to the camera's target: an object at x 12 with the target at x
    // 10 sends 2.
    send("receiveAction", {getMyPlayerID(), obj->objectID, state, at, obj->object().eulerAngles(), obj->vel, obj->hp,
                           obj->maxHP, obj->rndID, targetOf(*obj), obj->spawnID, obj->level, obj->powLv,
                           at - MapManager::targetCamPos, petTypeOf(*obj, 0), petTypeOf(*obj, 1), obj->weaponType});
}

void sendPos(GameObj* obj) {
    if (!maySendStateOf(obj)) return;
    send("receivePos", {getMyPlayerID(), obj->objectID, obj->object().position(), obj->object().eulerAngles(), obj->vel,
                        targetOf(*obj), obj->targetPos, obj->walkSpeed});
}

// Not held back by blockSendFrame, unlike sendAction and sendPos.
void sendHP(GameObj* obj) {
    if (obj) send("receiveHP", {obj->objectID, obj->hp});
}

void sendSpawnPlayer() {
    send("receiveSpawnPlayer", {getMyPlayerID(), services::RoomsClient::current().nickname(), GameUI::mySkinID,
                                GameUI::myRank, GameUI::myCountry, GameUI::myRating});
}

void sendCharge(int type) {
    send("receiveCharge", {getMyPlayerID(), type});
}

// The position is read from the registered ship, so an unknown id sends nothing.
void sendWeapon(const std::string& objectID, int weaponType) {
    const GameObj* ship = MapManager::getObject(objectID);
    if (ship) send("receiveWeapon", {getMyPlayerID(), objectID, ship->pos, weaponType});
}

void sendSuper(const std::string& objectID) {
    const GameObj* ship = MapManager::getObject(objectID);
    if (ship) send("receiveSuper", {getMyPlayerID(), objectID, ship->pos});
}

void sendRemove(const std::string& objectID) {
    send("receiveRemove", {objectID});
}

void sendRespawn(const std::string& objectID) {
    send("receiveRespawn", {objectID});
}

void sendCheckPoint() {
    // The receiving handler ignores the seat, but the message would be dropped without it because
    // the number of values is checked.
    send("receiveCheckPoint", {NetplayMenu::mySeatID(), GameUI::checkPointID});
}

void sendGameOver() {
    send("receiveGameOver", {GameUI::checkPointID});
}

void sendStageClear() {
    send("receiveStageClear", {});
}

void sendStage() {
    send("receiveStage", {GameUI::mapID});
}

void sendGameStatus() {
    if (!GameUI::isMulti || !GameUI::camBound) return;
    // Must be set before the send, which runs this peer's own handler too. That handler then
    // clears isStatusOwed and stops; otherwise it would set up the running map again.
    hasGameStatus = true;
    send("receiveGameStatus",
         {GameUI::mapID, GameUI::difficulty, mapRndID, playerText(), deadText(), GameUI::camBound->camBoundID,
          GameUI::checkPointID, MapManager::targetCamPos, MapManager::scrollSpeed, MapManager::offsetZ});
}

void sendDead(const std::string& objectID) {
    send("receiveDead", {objectID});
}

void sendZone(const Bounds& zone, Vec3 spawnPos) {
    send("receiveZone", {zone.min, zone.max, spawnPos});
}

void sendRestartMap() {
    // Receivers drop the restart unless this id is the one the message came from.
    send("receiveRestartMap", {getMyPlayerID(), MapManager::defaultSpawnPos});
}

}  // namespace game::Common
