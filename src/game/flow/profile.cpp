#include "game/flow/profile.h"

#include <algorithm>

#include "game/core/random.h"
#include "game/flow/cloud.h"
#include "game/flow/names.h"
#include "game/flow/profile_keys.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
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

    // An empty profile must not replace the player's progress in the cloud.
    isSaveToServer = false;
    saveRecord();
    isSaveToServer = true;
}

}  // namespace

void repairProfile() {
    keepInTable(myCharID, 0, charCount - 1);
    for (int& pet : myPetID) keepInTable(pet, 0, petCount - 1);
    keepInTable(questID, 1, questCount);
    keepInTable(mapID, 1, mapCount);
    keepInTable(qualityLevel, 0, 2);
    keepInTable(powerLv, 0, maxPowerLv);
    keepInTable(regionID, 0, static_cast<int>(services::regionNames.size()) - 1);
    if (difficulty != 0.5f && difficulty != 1) difficulty = 0;
    if (sensitivity == 0) sensitivity = 1;
    if (controlDirX == 0) controlDirX = 1;

    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        for (int& level : stat[charID]) level = std::max(level, 1);
        charXP[charID] = std::min(charXP[charID], getMaxCharXP(charLevel[charID]));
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

void loadRecord() {
    auto& store = StoredSettings::current();
    const float roomDifficulty = difficulty;
    readProfileNumbers(store);
    repairProfile();
    if (isMulti) difficulty = roomDifficulty;
    loadTexts(store);
    if (myLevel <= 0) startNewProfile();
}

}  // namespace game::GameUI
