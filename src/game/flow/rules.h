#pragma once

#include <string>
#include <string_view>

/// Experience, prices, ammunition and quests. An id or a level outside a table costs 0.
namespace game::GameUI {

inline constexpr int maxLives = 9;

/// Gains one level at most, which heals the ship and saves the profile.
void addXPChar(int charID, float val);
/// A character of this level needs more than this for the next.
constexpr float getMaxCharXP(int lv) {
    return static_cast<float>(lv) * 7500;
}
constexpr float getMaxXP(int lv) {
    return getMaxCharXP(lv);
}

int getPetPrice(int petID);
/// "2k" for 2000; nothing for a free pet.
std::string getPetPriceShort(int petID);
int getCharPrice(int charID);
/// Of the step from lv to lv + 1.
int getUpgradePriceByLevel(int lv);
/// Of the next level of a character's stat.
int getUpgradePrice(int charID, int type);
/// Unlocks the character whose ship template has this name.
void buyPlayer(std::string_view name);

/// Special-weapon shots for a stage.
int getMaxAmmo(int charID);
int getMaxLives();

/// 0 on Normal, 1 on Hard and 2 on Gamer.
int difficultyStep();
/// From a progress slot of single play to that of co-op.
inline constexpr int coopSlotOffset = 3;
/// The entry of unlockedStage for a map at the current difficulty. Also sets questID to the map's quest.
int updateRecordID(int mapID, bool isMulti);
int getMinStageID(int questID);
int getMaxStageID(int questID);
float getMapVal(int mapID);

}  // namespace game::GameUI
