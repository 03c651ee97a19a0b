#pragma once

#include <filesystem>

namespace services {

/// The folder of a player's profile, held while the game runs so that another copy can tell.
class DataFolder {
public:
    /// Makes it if it is missing, and throws std::runtime_error naming it when it cannot be read or written. Unless
    /// another copy of the game is using it, it removes what saves that were cut short left behind.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

private:
    int lock = -1;
};

}  // namespace services
