#pragma once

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

/// Uploads the progress as the stored settings hold it.
void saveRecordToServer();

/// Each copy pays for the pets and upgrades that only the other has; then every key takes the larger value.
void doCompare();
void doCompareKey(std::string_view key);

}  // namespace game::GameUI
