#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "services/achievements.h"
#include "services/server_addresses.h"

namespace services {

/// The settings file: where the servers are, and the links and ids of this build. See docs/settings.md.
struct Settings {
    /// A button whose link is empty is not shown.
    struct Links {
        std::string store;
        std::string moreGames;
        std::string androidDownload;
        std::string iosDownload;
        std::string newVersion;
    };

    /// A missing file gives the defaults. Throws with file, line and what was expected on a fault.
    static Settings read(const std::filesystem::path& file);

    /// With none, the game uses a server on this machine.
    std::optional<ServerAddresses> servers;
    Links links;
    std::string advertisingID = "scrapwing";
    std::map<Achievement, std::string> achievementIDs;
    /// Installs that share this folder merge their progress. Empty for "snapshots" in the data folder.
    std::filesystem::path snapshotFolder;
};

}  // namespace services
