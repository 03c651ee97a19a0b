#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace engine {
struct Bounds;
}

namespace game {

class GameObj;

/// What the peers of a room tell one another. Outside co-op a send does nothing; in co-op it reaches every peer, and
/// the sender's own handler runs before the send returns.
namespace Common {

/// No state or position is sent up to this tick.
inline int blockSendFrame = 0;
/// The running stage's status has been applied or sent since the lobby was entered.
inline bool hasGameStatus = false;

void sendAction(GameObj* obj, int state);
void sendPos(GameObj* obj);
void sendHP(GameObj* obj);

void sendSpawnPlayer();
/// The kind of the ship's new glow, or noCharge when the glow has ended without a shot.
void sendCharge(int type);
inline constexpr int noCharge = -1;
void sendWeapon(const std::string& objectID, int weaponType);
void sendSuper(const std::string& objectID);
void sendRemove(const std::string& objectID);
void sendRespawn(const std::string& objectID);

void sendCheckPoint();
void sendGameOver();
void sendStageClear();
void sendStage();
/// All that a player who has just entered the room needs to fly along.
void sendGameStatus();

void sendDead(const std::string& objectID);
void sendZone(const Bounds& zone, Vec3 spawnPos);
void sendRestartMap();

}  // namespace Common
}  // namespace game
