#include "game/flow/profile.h"

#include <algorithm>

#include "game/core/random.h"
#include "game/flow/cloud.h"
#include "game/flow/names.h"
#include "game/flow/profile_keys.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "game/flow/state.h"
#include "services/guid.h"
#include "services/rooms/rooms_client.h"
#include "services/stored_settings.h"

namespace game::GameUI {
namespace {

using services::Achievement;
using services::RoomsClient;
using services::StoredSettings;

/// The first entry of each table is also a new player's.
void keepInTable(int& index, int first, int last) {
    if (index < first || index > last) index = first;
}

/// Far more than play can earn, and far enough from the integers' end that adding to it stays exact.
constexpr int mostCoinsOrContinues = 99'999'999;

void reportCoins() {
    if (coinCollectCount <= 0) return;
    incrementAchievement(Achievement::someCoins, coinCollectCount);
    incrementAchievement(Achievement::manyCoins, coinCollectCount);
    coinCollectCount = 0;
}

void loadTexts(StoredSettings& store) {
    if (store.getString("myUserID").empty()) store.setString("myUserID", services::newGuid());
    myUserID = store.getString("myUserID");
    myCountry = store.getString("myCountry");
    const auto nickName = store.getString("nickName");
    RoomsClient::current().setNickname(nickName.empty() ? getRandomName() : nickName);
}

void startNewProfile() {
    myLevel = 1;
    charLevel.fill(1);
    charXP.fill(0);
    Common::mapRndID = Common::RndReal(1000);
    hasSound = hasMusic = true;
    qualityLevel = 0;
    mapID = 1;
    myCoin = 0;
    myContinue = 3;
    sensitivity = controlDirX = 1;

    // An empty profile must not replace the player's progress in the cloud, nor the backup on the disk.
    StoredSettings::current().keepBackup();
    isSaveToServer = false;
    saveRecord();
    isSaveToServer = true;
}

}  // namespace

// The stored numbers are brought into range only where they index a table or would show nonsense; the rest,
// such as a negative sensitivity, load as they stand.
void repairProfile() {
    // Each of these picks a template, a button or an entry of a table, which a number outside it would miss.
    keepInTable(myCharID, 0, charCount - 1);
    for (int& pet : myPetID) keepInTable(pet, 0, petCount - 1);
    keepInTable(questID, 1, questCount);
    keepInTable(mapID, 1, mapCount);
    keepInTable(qualityLevel, 0, 2);
    keepInTable(powerLv, 0, maxPowerLv);
    keepInTable(regionID, 0, static_cast<int>(services::regionNames.size()) - 1);
    // Beyond Gamer or below Normal the progress slot that it picks is past the table.
    difficulty = std::clamp(difficulty, 0.0f, 1.0f);
    if (sensitivity == 0) sensitivity = 1;
    if (controlDirX == 0) controlDirX = 1;
    // A negative count shows as "000-5", and a huge one overflows at the next coin.
    myCoin = std::clamp(myCoin, 0, mostCoinsOrContinues);
    myContinue = std::clamp(myContinue, 0, mostCoinsOrContinues);

    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        // Levels past their tables show as "Missile x-2147483646" and price upgrades that do not exist.
        for (int& level : stat[charID]) level = std::clamp(level, 1, maxStatLevel);
        charLevel[charID] = std::clamp(charLevel[charID], 1, maxLevel);
        charXP[charID] = std::clamp(charXP[charID], 0.0f, getMaxCharXP(charLevel[charID]));
    }
    unlockedPet[0] = unlockedChar[0] = true;
    mySkinID = myCharID;
}

void storeProfile() {
    auto& store = StoredSettings::current();
    writeProfileNumbers(store, [&] {
        store.setString("nickName", RoomsClient::current().nickname());
        store.setString("myUserID", myUserID);
        store.setString("myCountry", myCountry);
    });
    // Saving the room's would leave the player on it after co-op, on a new profile with no button to go back.
    if (isMulti) store.setFloat("difficulty", myDifficulty);
}

void saveRecord() {
    if (isNeedCompare) doCompare();
    reportCoins();
    storeProfile();
    StoredSettings::current().flush();
    if (isSaveToServer) saveRecordToServer();
}

void saveOnQuit() {
    // Before the title has loaded the profile, the statics hold no one's.
    if (myLevel <= 0) return;
    // A window closed on these screens would lose what their back buttons save.
    if (state == ST_OPTIONS || state == ST_STAGESELECT || state == ST_CHARSELECT) return saveRecord();
    // The region buttons change the region without saving it, and the lobby's back button saves it out of co-op.
    if (state == ST_LOBBY) {
        isMulti = false;
        return saveRecord();
    }
    // As the pause menu's quit does.
    if (state == ST_GAME && !isMulti) {
        powerLv = 0;
        saveRecord();
    }
}

void loadRecord() {
    auto& store = StoredSettings::current();
    const float roomDifficulty = difficulty;
    readProfileNumbers(store);
    repairProfile();
    // A load in co-op, such as the cloud merge's, would put the player's own difficulty in place of the room's.
    if (isMulti) difficulty = roomDifficulty;
    loadTexts(store);
    if (myLevel <= 0) startNewProfile();
}

}  // namespace game::GameUI
