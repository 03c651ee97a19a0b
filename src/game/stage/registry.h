#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/prelude.h"

namespace game {

class GameObj;

/// A coordinate rounded to tenths, and as it is written in an object id: "12", "-3.5".
float roundToTenths(float value);
std::string tenthsText(float value);

namespace MapManager {

/// The actors that peers must agree on, by an id that each peer derives for itself.
inline std::map<std::string, Ref<GameObj>, std::less<>> objectMap;
/// What has died in this stage, for peers that join late.
inline std::set<std::string, std::less<>> deadMap;

/// Refuses an id that a living object holds. Seeds the actor's random index if that is still 0. An actor whose id is
/// among the dead is destroyed: the other peers shot it down before this one joined.
void addObjectID(const std::string& id, GameObj& obj);
/// The actor registered under an id, or none.
GameObj* getObject(std::string_view id);
void addDead(const std::string& id);

/// The nearest living, targetable actor of another team, or none.
GameObj* getClosestEnemy(const GameObj* obj);
GameObj* getClosestEnemy(const GameObj* obj, Vec3 from);
GameObj* getClosestFireball(const GameObj* obj);

/// Living actors of a team.
int getMemberCount(int teamID);
int getActiveEnemy();

/// Kills every actor of a team that can die.
void nuke(int teamID, bool isSend = false);

}  // namespace MapManager
}  // namespace game
