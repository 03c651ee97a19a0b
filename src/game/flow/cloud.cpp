/*
 * Keeps the player's progress in step between the stored settings and a saved game in the cloud. A
 * loaded snapshot fills record and, if it came from elsewhere, raises isNeedCompare; doCompare
 * then merges both copies and reloads the profile. Uploads go the other way, building record from
 * the stored settings, and are held back until the cloud has answered.
 */
#include "game/flow/cloud.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "game/flow/profile.h"
#include "game/flow/profile_keys.h"
#include "game/flow/reports.h"
#include "game/flow/rules.h"
#include "services/game_services.h"
#include "services/local_time.h"
#include "services/stored_settings.h"

namespace game::GameUI {
namespace {

using services::GameServices;

constexpr std::string_view snapshotName = "GameSave";
constexpr std::string_view coinKey = "myCoin";

services::StoredSettings& stored() {
    return services::StoredSettings::current();
}

/// What the step from one value of a key to the next costs in the hangar.
using Price = std::function<int(int from)>;

// A key without a price is simply compared; one with a price is also paid for in coins.
struct CloudKey {
    std::string name;
    Price price;
    bool isFloat = false;
};

/// In the order of the record. The coins come last, so that they are compared after all has been paid for.
std::vector<CloudKey> cloudKeys() {
    std::vector<CloudKey> keys{{"myContinue"}};
    for (int slot = 0; slot < std::ssize(unlockedStage); ++slot) keys.push_back({numberedKey("unlockedStage", slot)});
    for (int map = 1; map <= mapCount; ++map) keys.push_back({numberedKey("stageScore", map)});
    for (int pet = 0; pet < MAX_PET_ID; ++pet) {
        // Only the step from 0, the unlocking itself, costs anything.
        keys.push_back({numberedKey("unlockedPet", pet), [pet](int from) { return from == 0 ? getPetPrice(pet) : 0; }});
    }
    for (int charID = 0; charID < MAX_CHAR_ID; ++charID) {
        for (int type = 0; type < MAX_STAT; ++type) keys.push_back({statKey(charID, type), getUpgradePriceByLevel});
        keys.push_back({numberedKey("charLevel", charID)});
        keys.push_back({numberedKey("unlockedChar", charID)});
        keys.push_back({.name = numberedKey("charXP", charID), .isFloat = true});
    }
    keys.push_back({std::string(coinKey)});
    return keys;
}

template <class Copy>
void payToCatchUp(Copy& copy, const CloudKey& key, int target) {
    int64_t coins = copy.getInt(coinKey);
    // Charges for each step this copy lacks: from level 1 to a target of 3 it pays price(1) and
    // price(2). A copy that is level or ahead pays nothing.
    for (int from = std::max(copy.getInt(key.name), 0); from < std::min(target, maxStatLevel); ++from) {
        coins -= key.price(from);
    }
    // The sum is kept in 64 bits and clamped, so a large debt cannot wrap round into a fortune.
    copy.setInt(coinKey, static_cast<int>(std::max<int64_t>(coins, std::numeric_limits<int>::min())));
}

void compareFloatKey(std::string_view key) {
    if (stored().getFloat(key) > record.getFloat(key)) {
        record.setFloat(key, stored().getFloat(key));
    } else {
        stored().setFloat(key, record.getFloat(key));
    }
}

void mergeCopies() {
    // Taken before any payment, as the amount to fall back on.
    const int coinsBefore = std::max({record.getInt(coinKey), stored().getInt(coinKey), 0});
    for (const auto& key : cloudKeys()) {
        if (key.price) {
            // Both payments must come before the key is compared, since that makes the levels
            // equal. If record has 500 coins at level 0 and the settings 100 at level 2, with
            // steps of 50 and 100, record drops to 350 and the merge keeps 350 coins at level 2.
            payToCatchUp(record, key, stored().getInt(key.name));
            payToCatchUp(stored(), key, record.getInt(key.name));
        }
        key.isFloat ? compareFloatKey(key.name) : doCompareKey(key.name);
    }
    // The coins have taken the larger value by now, so a negative one means that neither copy
    // could pay. The purchases stay and the coins return to the earlier amount.
    if (stored().getInt(coinKey) < 0) {
        stored().setInt(coinKey, coinsBefore);
        record.setInt(coinKey, coinsBefore);
        CustomLog("coin_negative");
    }
}

}  // namespace

void OnAuthenticationSucceeded() {
    engine::log("====> Android OnAuthenticationSucceeded");
    GameServices::current().loadSnapshot(snapshotName);
}

void OnLoadSnapshotSucceeded(const services::Snapshot& snapshot) {
    engine::log("====> Android OnLoadSnapshotSucceeded");
    hasCloudAnswered = true;
    auto loaded = ByteArrayToObject(snapshot.data);
    if (!loaded) return;
    record = std::move(*loaded);
    // saveRecordToServer stores the same text here and with the snapshot, so a match means that
    // this device made the upload and no merge is needed.
    const bool isOurOwn = stored().hasKey("saveKey") && stored().getString("saveKey") == snapshot.description;
    if (!isOurOwn) isNeedCompare = true;
}

void keyValueStoreDidChangeEvent(std::span<const std::string>) {
    engine::log("====> iCloud save changed");
    isNeedCompare = true;
}

void saveRecordToServer() {
    if (!hasCloudAnswered) return;
    // Starts empty, so that nothing from an earlier load is left in the upload.
    record = {};
    for (const auto& key : cloudKeys()) {
        if (key.isFloat) {
            record.setFloat(key.name, stored().getFloat(key.name));
        } else {
            record.setInt(key.name, stored().getInt(key.name));
        }
    }
    const auto description = services::formatLocalTime("%y%m%d-%H%M%S");
    stored().setString("saveKey", description);
    GameServices::current().saveSnapshot(snapshotName, {.data = ObjectToByteArray(record), .description = description});
}

void doCompareKey(std::string_view key) {
    const int larger = std::max(record.getInt(key), stored().getInt(key));
    record.setInt(key, larger);
    stored().setInt(key, larger);
}

void doCompare() {
    engine::log("====> Server Save Compare");
    // Cleared first, or the save of a new profile would start a second merge inside this one.
    isNeedCompare = false;
    // A profile below level 1 is loaded first, because storeProfile would otherwise write its
    // unfilled values over the stored ones.
    if (myLevel < 1) loadRecord();
    // The merge ends by reloading the profile, which must not undo what has been earned since the last save.
    storeProfile();
    mergeCopies();
    loadRecord();
}

}  // namespace game::GameUI
