#pragma once

#include <cstddef>
#include <string>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace protocol {
struct Call;
}

namespace game {
class GameObj;
class Player;
}  // namespace game

/// The receiving end of messages.h. The relay vouches for who sent a message and for nothing else, so a message is
/// dropped whole when its values are not those of its handler, lie outside their tables, or speak for another player.
namespace game::Common {

/// Runs the handler that a message names. `sender` is an actor number.
void receive(int sender, const protocol::Call& call);

/// Where a message really came from.
struct Sender {
    std::string id;
    bool isMe;
    bool isMaster;

    /// Any peer speaks for an enemy or a pickup, but for no ship other than its own.
    bool speaksFor(const GameObj& obj) const;
};

/// A handler's plain text is an id or a name, and at most this long.
inline constexpr std::size_t longestText = 256;
/// A text that may be absent, and is then empty.
struct OptionalText : std::string {};
/// A text of any length.
struct LongText : std::string {};

bool isMap(int mapID);
bool isCheckPoint(int mapID, int checkPointID);
/// A peer's ship as it has been described to this one. None for a skin that does not exist.
Player* spawnAnnouncedShip(const std::string& id, const std::string& name, int skinID, int rank,
                           const std::string& country, int rating);

void receiveAction(const Sender& from, std::string senderID, std::string objectID, int state, Vec3 pos, Vec3 euler,
                   Vec3 vel, float hp, float maxHP, int rndID, OptionalText targetID, int spawnID, int level, int powLv,
                   Vec3 screenPos, int petType1, int petType2, int weaponType);
void receivePos(const Sender& from, std::string senderID, std::string objectID, Vec3 pos, Vec3 euler, Vec3 vel,
                OptionalText targetID, Vec3 targetPos, float walkSpeed);
void receiveHP(const Sender& from, std::string objectID, float hp);
void receiveDead(const Sender& from, std::string objectID);
void receiveRemove(const Sender& from, std::string objectID);

void receiveSpawnPlayer(const Sender& from, std::string objectID, std::string name, int skinID, int rank,
                        std::string country, int rating);
void receiveCharge(const Sender& from, std::string objectID, int type);
void receiveWeapon(const Sender& from, std::string senderID, std::string objectID, Vec3 pos, int weaponType);
void receiveSuper(const Sender& from, std::string senderID, std::string objectID, Vec3 pos);
void receiveRespawn(const Sender& from, std::string objectID);

void receiveCheckPoint(const Sender& from, int seatID, int checkPointID);
void receiveGameOver(const Sender& from, int checkPointID);
void receiveStageClear(const Sender& from);
void receiveStage(const Sender& from, int mapID);
void receiveZone(const Sender& from, Vec3 min, Vec3 max, Vec3 spawnPos);
void receiveRestartMap(const Sender& from, std::string senderID, Vec3 spawnPos);

void receiveGameStatus(const Sender& from, int mapID, float diff, int rnd, LongText playerStr, LongText deadStr,
                       int camBoundID, int checkPointID, Vec3 camPos, float scrollSpeed, float offsetZ);

}  // namespace game::Common
