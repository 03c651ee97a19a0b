/*
 * Recognises loopback addresses, and turns the JSON line of ports from a local server into a full
 * set of addresses on 127.0.0.1.
 */
#include "services/server_addresses.h"

#include "services/web/json.h"

#include <fmt/core.h>

#include <fstream>

namespace services {

bool isOnThisMachine(std::string_view address) {
    const auto host = address.substr(0, address.find(':'));
    // Digits and dots only, so a name like "127.games" does not pass.
    return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

std::optional<ServerAddresses> loopbackAddresses(std::string_view readyLine, const std::string& dataFolder) {
    const Json ports = Json::parse(readyLine);
    bool complete = true;
    const auto address = [&](std::string_view service) {
        const auto port = ports[service].integer();
        // One missing port spoils the whole set, so the 0 put in its place never leaves this
        // function.
        complete = complete && port;
        return fmt::format("127.0.0.1:{}", port.value_or(0));
    };
    ServerAddresses addresses{.scores = address("https"),
                              .leaderboard = address("http"),
                              .transfer = address("transfer"),
                              .certificate = dataFolder + "/cert.pem"};
    addresses.rooms.fill(address("rooms"));
    if (!complete) return std::nullopt;
    // Reads up to the first white space, so a line end is left out. Without the file the key stays
    // empty.
    std::ifstream(dataFolder + "/ranking.key") >> addresses.rankingKey;
    return addresses;
}

}  // namespace services
