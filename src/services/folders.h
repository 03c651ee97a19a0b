#pragma once

#include <filesystem>

namespace services {

/// Where a player's files go. The folders are made when something is first written to them.
struct Folders {
    std::filesystem::path config;  ///< the settings file
    std::filesystem::path data;    ///< the profile, the snapshots and the local server's files
    std::filesystem::path state;   ///< logs

    /// The XDG base folders, each with "scrapwing" below it.
    static Folders ofUser();
    /// Everything in one folder, for --data.
    static Folders allIn(const std::filesystem::path& folder);
};

}  // namespace services
