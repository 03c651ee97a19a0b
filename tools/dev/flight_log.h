#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace dev {

/// What has been in play, and a hash of all that every actor has done.
struct FlightLog {
    /// Call after every step.
    void observe();

    uint64_t hash = 0;
    std::set<std::string> bosses;
    std::set<std::string> enemies;
    std::set<int> weapons;
    size_t mostObjects = 0;
    int deaths = 0;
    float damageTaken = 0;
    /// The tick at which the first boss showed up; 0 until then.
    int bossTick = 0;

private:
    int ticks = 0;
    int lastDeathCount = 0;
    float lastDamageTaken = 0;
};

/// Measurements of how long something took.
struct Timings {
    std::vector<double> samples;

    double mean() const;
    /// The value that this share of the samples does not exceed.
    double percentile(double share) const;
};

}  // namespace dev
