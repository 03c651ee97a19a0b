#pragma once

#include <string>

#include "game/prelude.h"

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
void sendCharge(int type);
void sendWeapon(const std::string& objectID, int weaponType);
void sendSuper(const std::string& objectID);
void sendRemove(const std::string& objectID);
void sendRespawn(const std::string& objectID);

void sendCheckPoint();
void sendGameOver();
void sendStageClear();
void sendStage();

}  // namespace Common
}  // namespace game
