/*
 * Ties each stored number of the profile to its variable in one list, and forms the key names. The
 * list is built once; profileKinds(), writeProfileNumbers() and readProfileNumbers() walk it, so a
 * number added in listKeys() is written, read and given its kind without further code.
 */
#include "game/flow/profile_keys.h"

#include <fmt/core.h>

#include "game/flow/profile.h"

namespace game::GameUI {
namespace {

// Gives 135 entries: 19 single ones, 10 pets, 6 for each of 10 characters, 26 slots and 20 maps.
// Their order is that of a transfer record, so an entry put in or moved shifts those behind it.
std::vector<ProfileKey> listKeys() {
    std::vector<ProfileKey> keys{
        {"qualityLevel", &qualityLevel},
        {"hasRated", &hasRated},
        {"hasSound", &hasSound},
        {"hasMusic", &hasMusic},
        {"playCount", &playCount},
        {"questID", &questID},
        {"myCoin", &myCoin},
        {"myLevel", &myLevel},
        {"myXP", &myXP},
        {"myCharID", &myCharID},
        {"myContinue", &myContinue},
        {"myPetID0", &myPetID[0]},
        {"myPetID1", &myPetID[1]},
        {"powerLv", &powerLv},
        {"difficulty", &difficulty},
        {"sensitivity", &sensitivity},
        {"controlDirX", &controlDirX},
        {"mapID", &mapID},
        {"regionID", &regionID},
    };
    const auto addEntry = [&](const char* name, auto& table, int index) {
        // The pointer's type picks the variant's alternative. This needs tables whose elements
        // have addresses, as std::array<bool> has and std::vector<bool> has not.
        keys.push_back({numberedKey(name, index), &table[index]});
    };
    for (int pet = 0; pet < MAX_PET_ID; ++pet) addEntry("unlockedPet", unlockedPet, pet);
    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        for (int type = 0; type < MAX_STAT; ++type) keys.push_back({statKey(charID, type), &stat[charID][type]});
        addEntry("charLevel", charLevel, charID);
        addEntry("unlockedChar", unlockedChar, charID);
        addEntry("charXP", charXP, charID);
    }
    for (int slot = 0; slot < std::ssize(unlockedStage); ++slot) addEntry("unlockedStage", unlockedStage, slot);
    // Entry 0 of stageScore belongs to no map and is not stored.
    for (int map = 1; map <= mapCount; ++map) addEntry("stageScore", stageScore, map);
    return keys;
}

}  // namespace

const std::vector<ProfileKey>& profileKeys() {
    static const auto keys = listKeys();
    return keys;
}

services::StoredSettings::Kinds profileKinds() {
    using Kind = services::StoredSettings::Kind;
    services::StoredSettings::Kinds kinds;
    for (const auto& [name, value] : profileKeys()) {
        kinds[name] = std::holds_alternative<float*>(value) ? Kind::number : Kind::integer;
    }
    // The texts are not in profileKeys(), so a new one must be named here as well as in
    // storeProfile().
    for (const char* name : {"nickName", "myUserID", "myCountry"}) kinds[name] = Kind::text;
    return kinds;
}

std::string statKey(int charID, int type) {
    return fmt::format("stat{}_{}", charID, type);
}

std::string numberedKey(const char* table, int index) {
    return fmt::format("{}{}", table, index);
}

}  // namespace game::GameUI
