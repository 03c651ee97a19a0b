#pragma once

#include <string>

#include "services/rooms/line_quality.h"

namespace dev {

inline constexpr int mostPeers = 5;

struct CoopOptions {
    int peers = 2;
    int map = 1;
    int checkpoint = 0;
    services::LineQuality line;
    /// In multiples of real time.
    double speed = 1;
};

/// Lets invulnerable autopilots, each a process, meet on a server of their own and fly a map. The report is a JSON
/// list with an entry for each. Throws when one of them gets stuck. Not in a process that has a game.
std::string coop(const CoopOptions& options);

}  // namespace dev
