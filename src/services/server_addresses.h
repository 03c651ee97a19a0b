#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// In the order of the profile's region numbers.
enum class Region { us, asia, jp, eu };
constexpr std::array<std::string_view, 4> regionNames{"us", "asia", "jp", "eu"};

/// Each address is "host:port". An empty one means that there is no such server.
struct ServerAddresses {
    /// Takes scores, over HTTPS.
    std::string scores;
    /// Gives the ranking list, over plain HTTP.
    std::string leaderboard;
    /// Save transfer, over HTTPS.
    std::string transfer;
    /// The rooms relay of each region.
    std::array<std::string, regionNames.size()> rooms;
    /// A PEM file to trust in place of the system's authorities, if not empty.
    std::string certificate;
    std::string rankingKey;
};

/// Whether a "host:port" names the loopback interface.
bool isOnThisMachine(std::string_view address);

/// The addresses of a scrapwing-server on this machine, from the line that it prints when it is ready and the files
/// in its data folder. None if the line is anything else.
std::optional<ServerAddresses> loopbackAddresses(std::string_view readyLine, const std::string& dataFolder);

}  // namespace services
