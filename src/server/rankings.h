#pragma once

#include <SQLiteCpp/Database.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace server {

/// Each player's latest rating, best first. Any thread may use it.
///
/// Of equal scores the latest comes first. A submission's place is then the number of better scores, which a count of
/// the players on each possible score gives in the same time however many players there are.
class Rankings {
public:
    static constexpr int lowestScore = 6800;
    static constexpr int highestScore = 9400;

    /// All that others may see of a player.
    struct Entry {
        std::string displayName;
        int score = 0;
        std::string country;
    };

    struct Place {
        /// From 0.
        int rank = 0;
        int total = 0;
    };

    explicit Rankings(const std::filesystem::path& file);

    /// Replaces the player's entry. Throws std::out_of_range for an impossible score.
    Place submit(const std::string& userId, const Entry& entry);

    std::vector<Entry> list(int firstRank, int limit);

private:
    int& playersOn(int score) { return playersByScore.at(highestScore - score); }

    std::mutex mutex;
    SQLite::Database database;
    std::array<int, highestScore - lowestScore + 1> playersByScore{};
    int total = 0;
};

}  // namespace server
