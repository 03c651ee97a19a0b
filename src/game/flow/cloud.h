#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "services/record/profile_record.h"

namespace services {
struct Snapshot;
}

/// The copy of the player's progress among the saved games, and its merge with the profile.
namespace game::GameUI {

/// The copy that was last loaded from the cloud or built for it.
inline services::ProfileRecord record;
/// A copy from another device waits to be merged.
inline bool isNeedCompare = false;
/// Until the cloud has said what it holds, an upload could wipe out another device's progress.
inline bool hasCloudAnswered = false;

void OnAuthenticationSucceeded();
void OnLoadSnapshotSucceeded(const services::Snapshot& snapshot);
void keyValueStoreDidChangeEvent(std::span<const std::string> keys);

/// A record as the bytes of a saved game, and back: none unless the bytes hold one, and no bytes are an empty record.
inline std::string ObjectToByteArray(const services::ProfileRecord& dictionary) {
    return dictionary.toBytes();
}
inline std::optional<services::ProfileRecord> ByteArrayToObject(std::string_view bytes) {
    return services::ProfileRecord::fromBytes(bytes);
}

/// Uploads the progress as the stored settings hold it.
void saveRecordToServer();

/// Each copy pays for the pets and upgrades that only the other has; then every key takes the larger value.
void doCompare();
void doCompareKey(std::string_view key);

}  // namespace game::GameUI
