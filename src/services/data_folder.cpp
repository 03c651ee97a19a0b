#include "services/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "services/files.h"

namespace services {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& folder, std::string_view problem, int error) {
    throw std::runtime_error(fmt::format("The data folder {} {}: {}.", folder.string(), problem, std::strerror(error)));
}

/// A draft of replaceFile: the name of one of our files, a dot and six letters or digits.
bool isDraft(const fs::path& file) {
    static constexpr std::string_view ours[] = {"profile.json", "GameSave.snapshot"};
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.size() - dot != 7) return false;
    const std::string_view stem(name.data(), dot);
    return std::ranges::find(ours, stem) != std::end(ours);
}

void removeDrafts(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && isDraft(entry.path())) fs::remove(entry.path(), ignored);
    }
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
    if (const auto error = makePrivateFolder(folder)) fail(folder, "cannot be made", error.value());
    if (access(folder.c_str(), R_OK | X_OK) != 0) fail(folder, "cannot be read", errno);
    if (access(folder.c_str(), W_OK) != 0) fail(folder, "cannot be written", errno);
    lock = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) fail(folder, "cannot be written", errno);

    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
        // A draft of a save that was cut short would otherwise stay for ever.
        removeDrafts(folder);
        removeDrafts(folder / "snapshots");
    }
    // Each copy of the game holds it shared, and so keeps the next from removing its drafts.
    flock(lock, LOCK_SH);
}

DataFolder::~DataFolder() {
    if (lock >= 0) close(lock);
}

}  // namespace services
