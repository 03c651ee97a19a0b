// What a submission and a list cost with a thousand and with a million ranked players, from the form to the JSON.

#include "server/data_folder.h"
#include "server/database.h"
#include "server/web_api.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace server;

/// Scattered through the index, as real ids are.
std::string userId(std::int64_t player) {
    // The multiplier is odd and the modulus is 2^32, so different players below 2^32 get different
    // ids: 1 gives 2654435761 and 2 gives 1013904226. A million players stay far within 64 bits.
    return std::to_string(player * 2654435761 % 4294967296) + "-0000-4000-8000-000000000000";
}

struct Board {
    explicit Board(std::int64_t players) {
        // Made and dropped at once, ahead of the INSERT, which needs the scores table to exist.
        Rankings{data.rankings()};
        // A negative cache size counts KiB, so this is about 200 MB. One transaction spares a
        // commit for every row.
        auto database = openDatabase(data.rankings(), "PRAGMA cache_size = -200000; BEGIN");
        auto insert = prepare(database, "INSERT INTO scores VALUES (NULL, ?, 'Pilot', ?, 'de')");
        for (std::int64_t player = 0; player < players; ++player) {
            insert.bind(1, userId(player));
            insert.bind(2, score(random));
            insert.exec();
            // A statement has to be reset before it can be bound and run again.
            insert.reset();
        }
        database.exec("COMMIT");
        // Moves the write-ahead log into the database file and empties it, so that the timed calls
        // don't start with the log of the filling. It has to follow the commit.
        database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        api.emplace(data);
    }

    // The order matters: data is built from the folder's path, and api is destroyed before the
    // folder it works in.
    TempDir folder;
    DataFolder data{folder.path()};
    std::optional<WebApi> api;
    std::mt19937 random{1};
    std::uniform_int_distribution<int> score{Rankings::lowestScore, Rankings::highestScore};
};

Board& boardOf(std::int64_t players) {
    static std::map<std::int64_t, Board> boards;
    // Filled on the first request for that size and then shared, since the library may call a
    // benchmark several times to settle its iterations. Submissions therefore leave their mark on
    // the board that list reads.
    return boards.try_emplace(players, players).first->second;
}

void submission(benchmark::State& state) {
    Board& board = boardOf(state.range());
    for (auto _ : state) {
        // The modulus picks an id that the board was filled with. Making the form is part of the
        // measured time.
        benchmark::DoNotOptimize(board.api->setScore({{{"id", userId(board.random() % state.range())},
                                                       {"display_name", "Pilot"},
                                                       {"score", std::to_string(board.score(board.random))},
                                                       {"meta", "de"},
                                                       {"key", board.data.rankingKey()}}}));
    }
}
BENCHMARK(submission)->Arg(1'000)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void list(benchmark::State& state) {
    Board& board = boardOf(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(board.api->getRanks({{{"rank", "0"}, {"limit", "30"}}}));
}
BENCHMARK(list)->Arg(1'000)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
