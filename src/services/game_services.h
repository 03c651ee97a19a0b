#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "services/achievements.h"

namespace services {

class StoredSettings;

/// A saved game. One that was never saved loads with no data and no description.
struct Snapshot {
    std::string data;
    std::string description;
};

/// Achievements, and saved games as files in a folder that several installs may share. Callbacks come from update().
class GameServices : public engine::Current<GameServices> {
public:
    using AchievementIds = std::map<Achievement, std::string>;

    GameServices(StoredSettings& store, std::filesystem::path snapshotFolder, AchievementIds ids = {});

    /// Succeeds when the snapshot folder can be reached. A failure is only logged.
    void signIn();

    /// Answers through onSnapshotLoaded. A failure is only logged. Names are letters and digits.
    void loadSnapshot(std::string_view name);
    /// Creates or replaces the snapshot, so the newest copy wins. Does nothing before sign-in.
    void saveSnapshot(std::string_view name, const Snapshot& snapshot);

    void unlock(Achievement achievement);
    /// Progress short of an unlock reaches the disk with the next flush of the stored settings.
    void increment(Achievement achievement, int steps);
    /// From 0 to the achievement's steps.
    int progress(Achievement achievement) const;
    bool isUnlocked(Achievement achievement) const;
    void showAchievements();

    void update();

    std::function<void()> onSignedIn;
    std::function<void(const Snapshot&)> onSnapshotLoaded;
    /// For the notice: called once for each achievement, when it is earned.
    std::function<void(const AchievementInfo&)> onUnlocked;
    /// Opens the screen that lists allAchievements() with their progress().
    std::function<void()> onShowAchievements;

private:
    std::string keyOf(Achievement achievement) const;
    bool canReach(std::string_view snapshotName) const;
    void answerLoad(const std::string& name);

    StoredSettings& store;
    std::filesystem::path snapshotFolder;
    AchievementIds ids;
    bool isSignedIn = false;
    std::vector<std::function<void()>> pending;
};

}  // namespace services
