/*
 * Holds the rules for prices, experience, ammo, lives and the division of maps into quests. Most
 * functions only compute from the profile and the run, but addXPChar() and buyPlayer() change the
 * profile and save it, and updateRecordID() sets questID.
 */
#include "game/flow/rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/sound.h"
#include "game/flow/names.h"
#include "game/flow/profile.h"
#include "game/flow/reports.h"
#include "game/flow/run.h"
#include "game/flow/table.h"
#include "game/flow/tuning.h"
#include "game/stage/characters.h"
#include "game/stage/player.h"
#include "game/stage/template_lists.h"

namespace game::GameUI {
namespace {

constexpr int petPrices[petCount] = {0, 2000, 3000, 5000, 7000, 8000, 10000, 12000};
constexpr int charPrices[charCount] = {5000, 8000, 12000, 20000, 30000, 50000, 40000, 50000};
constexpr int upgradePrices[maxStatLevel] = {0, 1000, 2500, 4000, 6000};

template <size_t size>
int priceIn(const int (&prices)[size], int index) {
    // An index without an entry costs 0, the same as a free one, so a price of 0 does not prove
    // that there is something to buy.
    const int* price = rowOf(prices, index);
    return price ? *price : 0;
}

void levelUp(int charID) {
    if (const Template effect = MapManager::spawnList[MapManager::spawnLevelUp]) instantiate(*effect, Vec3(0));
    // Raised before the sound and the ship, and saved at the end, so that the record holds the new
    // level.
    const int level = ++charLevel[charID];
    Common::PlayForcedSound(fmt::format("char{}level", getCharMapName(charID)));
    if (Player* ship = Player::GetMyPlayer()) {
        ship->hp = ship->maxHP;
        ship->level = level;
    }
    if (level >= 3) unlockAchievement(services::Achievement::level3);
    if (level >= maxLevel) unlockAchievement(services::Achievement::level7);
    saveRecord();
}

}  // namespace

void addXPChar(int charID, float val) {
    const float needed = getMaxCharXP(charLevel[charID]);
    charXP[charID] += val;
    if (charXP[charID] <= needed) return;
    // Taken off before levelUp(), which saves. If 100 were needed, 90 plus 30 would leave 20 for
    // the next level. One call raises one level at most; a larger remainder waits for the next
    // call.
    charXP[charID] -= needed;
    levelUp(charID);
}

int getPetPrice(int petID) {
    return priceIn(petPrices, petID);
}

std::string getPetPriceShort(int petID) {
    const int price = getPetPrice(petID);
    return price > 0 ? fmt::format("{}k", price / 1000) : "";
}

int getCharPrice(int charID) {
    return priceIn(charPrices, charID);
}

int getUpgradePriceByLevel(int lv) {
    return priceIn(upgradePrices, lv);
}

// The price is that of leaving the current level: 1000 at level 1 and 6000 at level 4.
int getUpgradePrice(int charID, int type) {
    return getUpgradePriceByLevel(stat[charID][type]);
}

// Takes no coins; that is the caller's part, before this call if its save is to include the
// payment. The level goes back to 1, so it is not for a character already owned.
void buyPlayer(std::string_view name) {
    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        const Template ship = MapManager::charList[charID];
        if (!ship || ship->name != name) continue;
        unlockedChar[charID] = true;
        charLevel[charID] = 1;
        saveRecord();
    }
}

int getMaxAmmo(int charID) {
    const int level = stat[charID][statAmmo];
    switch (charID) {
        case character::angelica: return level + 4;
        // Stays at 1 through level 4 and becomes 2 at level 5, while the others gain one with each
        // level.
        case character::yoloCreed: return level < maxStatLevel ? 1 : 2;
        case character::jonathan: return level + 2;
        default: return level + 3;
    }
}

int getMaxLives() {
    return isMulti ? maxLives * getPlayerCount() : maxLives;
}

int difficultyStep() {
    return roundToInt(difficulty * 2);
}

// Also sets questID to the quest of the map. Map 13 alone on Hard is past quest 1's last map, 10,
// but not past 15, so questID becomes 2 and the slot is 10 + 0 + 1 = 11.
int updateRecordID(int map, bool isCoop) {
    questID = 1;
    while (questID < questCount && map > getMaxStageID(questID)) ++questID;
    return (questID - 1) * 10 + (isCoop && map <= mapCount ? coopSlotOffset : 0) + difficultyStep();
}

// Has to fit getMaxStageID(): each quest begins one map after the last of the quest before.
int getMinStageID(int quest) {
    return quest <= 1 ? 1 : quest == 2 ? 11 : 16;
}

int getMaxStageID(int quest) {
    return quest <= 1 ? 10 : quest == 2 ? 15 : mapCount;
}

float getMapVal(int map) {
    const auto isOneOf = [map](std::initializer_list<int> maps) { return std::ranges::count(maps, map) > 0; };
    if (isOneOf({6, 13, 14, 15})) return 0.8f;
    if (isOneOf({7, 8, 10, 11})) return 1.2f;
    return map == 23 ? 3.0f : 1.0f;
}

}  // namespace game::GameUI
