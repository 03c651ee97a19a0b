#pragma once

#include <array>
#include <vector>

#include "engine/scene/ref.h"

namespace game {
class CameraBound;
class GameObj;
}  // namespace game

/// The stage that is being flown. Its map and difficulty are in profile.h.
namespace game::GameUI {

inline constexpr int MAX_WEAPON_ID = 12;

/// Online co-op is on.
inline bool isMulti = false;
/// The progress slot of the running map.
inline int saveRecordID = 0;
/// The bound of the last checkpoint reached; 0 at the start of a map.
inline int checkPointID = 0;
/// The section of the camera path that the camera point is in, and the one that it heads for.
inline engine::Ref<CameraBound> camBound;
inline engine::Ref<CameraBound> nextBound;

/// Continue offers left in this run.
inline int continueCount = 0;
/// Counts down while the local ship is made, if it is missing, and announced every 30 ticks.
inline int sendSpawnFrame = 0;
inline constexpr int spawnAnnouncementTicks = 361;
/// The local ship, once the stage has spawned it.
inline std::vector<engine::Ref<GameObj>> playerList;
inline int aliveCount = 0;
/// Special-weapon shots left.
inline int myAmmo = 0;
inline std::array<int, MAX_WEAPON_ID> weaponLevel{};

inline int myRank = 0;
inline int myRating = 0;

inline float damageDone = 0;
inline float damageTotal = 0;
inline float damageTaken = 0;
inline float hpTotal = 0;
inline float distanceDone = 0;
inline float distanceTotal = 0;
inline int killCount = 0;
inline int deathCount = 0;
/// damageDone and damageTotal as they stood at the last checkpoint.
inline float accuDamage = 0;
inline float accuDamageTotal = 0;

/// Makes the local player's ship, safe from harm for its first second. None when there is no stage.
GameObj* spawnMyPlayer();
/// The same at the camera point, for a continue or a revival.
GameObj* respawnMyPlayer();

}  // namespace game::GameUI
