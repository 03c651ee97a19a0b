/*
 * Keeps one score per user in SQLite, and beside it a count of players for each score, from which
 * ranks are found without scanning rows. The counts are built from the table at the start and then
 * change with each submission, under the mutex.
 */
#include "server/rankings.h"

#include "server/database.h"

#include <numeric>

namespace server {
namespace {

constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS scores (
        submission INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL,
        score INTEGER NOT NULL,
        country TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS scores_in_order ON scores (score);
)";

}  // namespace

Rankings::Rankings(const std::filesystem::path& file) : database(openDatabase(file, schema)) {
    auto counts = prepare(database, "SELECT score, count(*) FROM scores GROUP BY score");
    while (counts.executeStep()) total += playersOn(counts.getColumn(0)) = counts.getColumn(1);
}

Rankings::Place Rankings::submit(const std::string& userId, const Entry& entry) {
    const std::lock_guard lock(mutex);
    int& equals = playersOn(entry.score);
    int* formerEquals = nullptr;
    if (auto former = prepare(database, "SELECT score FROM scores WHERE user_id = ?", userId); former.executeStep()) {
        formerEquals = &playersOn(former.getColumn(0));
    }

    // Replacing gives the row a new, highest submission number, so it leads its equals in the
    // list. The counts change only afterwards, so a failed write leaves them as they were.
    prepare(database, "REPLACE INTO scores (user_id, display_name, score, country) VALUES (?, ?, ?, ?)", userId,
            entry.displayName, entry.score, entry.country)
        .exec();

    ++equals;
    if (formerEquals) {
        --*formerEquals;
    } else {
        ++total;
    }
    // Ranks start at 0: with counts of 1 and 2 stored before this score's, the rank is 3.
    return {.rank = std::accumulate(playersByScore.data(), &equals, 0), .total = total};
}

std::vector<Rankings::Entry> Rankings::list(int firstRank, int limit) {
    const std::lock_guard lock(mutex);
    if (firstRank >= total) return {};
    int score = highestScore;
    // Skips whole scores by their counts: rank 4 over counts 1, 2 and 5 leaves 1 to skip within
    // the third score.
    int skipped = firstRank;
    while (skipped >= playersOn(score)) skipped -= playersOn(score--);

    auto rows = prepare(database,
                        "SELECT display_name, score, country FROM scores WHERE score <= ? "
                        "ORDER BY score DESC, submission DESC LIMIT ? OFFSET ?",
                        score, limit, skipped);
    std::vector<Entry> entries;
    while (rows.executeStep()) {
        entries.push_back({rows.getColumn(0).getString(), rows.getColumn(1), rows.getColumn(2).getString()});
    }
    return entries;
}

}  // namespace server
