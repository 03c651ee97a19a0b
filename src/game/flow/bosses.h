#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace game {
class GameObj;
}

/// The bosses on the boss bar. The stage is cleared when those of bossList have no hit points left.
namespace game::GameUI {

inline std::vector<engine::Ref<GameObj>> bossList;
inline std::vector<engine::Ref<GameObj>> midBossList;
inline std::string bossName;
/// The bar's full length, which does not shrink when a part is destroyed.
inline float maxBossHP = 0;
inline float maxMidBossHP = 0;
/// The tick at which the boss bar and the boss music come.
inline int bossMusicFrame = 0;
/// Coins that the stage clear has still to shower.
inline int bossCoinCount = 0;

/// `name` is shown as it is, so localise it first. Registering an actor twice does nothing.
void setBoss(GameObj& obj, std::string_view name);
void setMidBoss(GameObj& obj, std::string_view name);

float getBossHP();
float getBossMaxHP();
float getMidBossHP();
float getMidBossMaxHP();

/// For the start of a run: drops what is left of the last stage's bosses.
void forgetOldBosses();
/// For every tick of a run: the boss's voice, and then its bar and music, when their time has come.
void announceBoss();

}  // namespace game::GameUI
