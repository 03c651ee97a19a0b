/*
 * Plays the part of a game service on the local disk: snapshots are files in one folder, and
 * achievement progress is numbers in the settings store. Sign-in, loads and unlocks are queued and
 * answered by callback from update, whereas saves and progress are written at once. Until a
 * sign-in has been answered, loading and saving do nothing.
 */
#include "services/game_services.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "services/files.h"
#include "services/stored_settings.h"

namespace services {
namespace {

constexpr std::size_t mostSnapshotBytes = 1 << 20;

std::string fileNameOf(std::string_view snapshotName) {
    return fmt::format("{}.snapshot", snapshotName);
}

/// The file is the description on a line of its own, then the data.
Snapshot parseSnapshot(const std::string& bytes) {
    const auto lineEnd = bytes.find('\n');
    if (lineEnd == std::string::npos) return {.data = bytes};
    return {.data = bytes.substr(lineEnd + 1), .description = bytes.substr(0, lineEnd)};
}

}  // namespace

GameServices::GameServices(StoredSettings& store, std::filesystem::path snapshotFolder, AchievementIds ids)
    : store(store), snapshotFolder(std::move(snapshotFolder)), ids(std::move(ids)) {}

void GameServices::signIn() {
    pending.push_back([this] {
        const auto error = makePrivateFolder(snapshotFolder);
        isSignedIn = !error;
        if (error) engine::warn("Cannot use {} for saved games: {}", snapshotFolder.string(), error.message());
        if (isSignedIn && onSignedIn) onSignedIn();
    });
}

bool GameServices::canReach(std::string_view snapshotName) const {
    // Letters and digits alone keep a name from leading out of the folder.
    return isSignedIn && std::ranges::all_of(snapshotName, [](unsigned char c) { return std::isalnum(c) != 0; });
}

void GameServices::loadSnapshot(std::string_view name) {
    if (canReach(name)) pending.push_back([this, name = std::string(name)] { answerLoad(name); });
}

void GameServices::answerLoad(const std::string& name) {
    const auto file = snapshotFolder / fileNameOf(name);
    std::error_code error;
    // A game never saved is answered with empty data; one that cannot be read gives a warning and
    // no answer.
    const bool wasNeverSaved = !std::filesystem::exists(file, error) && !error;
    const auto bytes = wasNeverSaved ? "" : readFile(file, mostSnapshotBytes);
    if (!bytes) engine::warn("Cannot read the saved game {}", file.string());
    if (bytes && onSnapshotLoaded) onSnapshotLoaded(parseSnapshot(*bytes));
}

void GameServices::saveSnapshot(std::string_view name, const Snapshot& snapshot) {
    if (!canReach(name)) return;
    const auto file = snapshotFolder / fileNameOf(name);
    // The description must hold no line break, because loading cuts at the first one.
    if (const auto error = replaceFile(file, snapshot.description + '\n' + snapshot.data)) {
        engine::warn("Cannot write the saved game {}: {}", file.string(), error.message());
    }
}

std::string GameServices::keyOf(Achievement achievement) const {
    // Progress is stored under this key, so giving an achievement another id leaves its earlier
    // progress behind.
    const auto id = ids.find(achievement);
    return fmt::format("achievement.{}", id == ids.end() ? infoOf(achievement).id : id->second);
}

int GameServices::progress(Achievement achievement) const {
    return std::clamp(store.getInt(keyOf(achievement)), 0, infoOf(achievement).steps);
}

bool GameServices::isUnlocked(Achievement achievement) const {
    return progress(achievement) == infoOf(achievement).steps;
}

void GameServices::unlock(Achievement achievement) {
    increment(achievement, infoOf(achievement).steps);
}

void GameServices::increment(Achievement achievement, int steps) {
    const int done = progress(achievement);
    const int left = infoOf(achievement).steps - done;
    if (left == 0 || steps <= 0) return;
    store.setInt(keyOf(achievement), done + std::min(steps, left));
    // With 10 steps, 8 done and 5 more, 2 are left: 10 is stored and the unlock is queued. With 1
    // more, 9 is stored and it ends here. Once nothing is left the check above returns, so the
    // unlock is not announced again.
    if (steps < left) return;
    pending.push_back([this, achievement] {
        store.flush();
        if (onUnlocked) onUnlocked(infoOf(achievement));
    });
}

void GameServices::showAchievements() {
    if (onShowAchievements) onShowAchievements();
}

void GameServices::update() {
    // The queue is emptied first, so what a callback asks for waits for the next update and cannot
    // disturb this loop.
    for (const auto& answer : std::exchange(pending, {})) answer();
}

}  // namespace services
