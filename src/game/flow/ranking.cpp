/*
 * Sends the player's rating to the score service and fetches the top of the list for the ranking
 * screen. Both requests run as routines that wait for the answer and, on a network error, start a
 * new routine with the next try number. The answer to a rating sets myRank and totalRanks, from
 * which the row functions tell the player's own row and its percentage. Places count from 0 as the
 * server sends them, while myRank counts from 1.
 */
#include "game/flow/ranking.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/scene/routine.h"
#include "game/core/clock.h"
#include "game/flow/game_flow.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/score.h"
#include "game/flow/state.h"
#include "services/localisation.h"
#include "services/rooms/rooms_client.h"
#include "services/web/json.h"
#include "services/web/web_client.h"

namespace game::GameUI {
namespace {

using services::Json;
using services::WebClient;
using services::WebService;

constexpr int mostRetries = 10;
constexpr int listLength = 30;
constexpr int longestName = 32;

const std::string& nickname() {
    return services::RoomsClient::current().nickname();
}

// INT_MAX is refused because callers add 1 to the place, which would overflow.
std::optional<int> placeOf(const Json& answer) {
    const auto place = answer["rank"].integer();
    return place && *place >= 0 && *place < INT_MAX ? place : std::nullopt;
}

/// How much of the field stands before a place.
float shareAhead(int place) {
    // Until an answer has set totalRanks it is 0, and the share is then 0 instead of a division by
    // zero.
    return totalRanks > 0 ? static_cast<float>(place) / static_cast<float>(totalRanks) : 0;
}

void takeRank(const Json& answer) {
    const auto place = placeOf(answer), total = answer["totalRankedScores"].integer();
    // Both numbers or neither: a rank beside an older total would give a wrong percentage.
    if (!place || !total) return;
    myRank = *place + 1;
    totalRanks = *total;
    engine::log("submitted rank={}/{} {:.0f}%", myRank, totalRanks, std::floor(shareAhead(*place) * 100) + 1);
}

Routine submit(int count) {
    const services::WebForm form{
        {"id", myUserID}, {"display_name", nickname()}, {"score", std::to_string(getRating())}, {"meta", myCountry}};
    engine::log("submitRating {}", nickname());
    const auto request = WebClient::current().post(WebService::scores, "/api/setscore", form);
    co_await waitUntil([&request] { return request.isDone(); });
    engine::log("submitRating return {}", request.text());
    // An answer without usable numbers is not sent again; takeRank() just leaves the old rank
    // standing.
    if (!request.isNetworkError()) co_return takeRank(Json::parse(request.text()));
    engine::log("submitRating Error : {}", request.error());
    // Tries are numbered from 0, so a first call with 0 leads to eleven at most.
    if (count < mostRetries) submitRating(count + 1);
}

std::vector<RankingRow> rowsOf(const Json& ranks) {
    std::vector<RankingRow> rows;
    for (const Json& row : ranks.items()) {
        const auto place = placeOf(row);
        const auto name = row["display_name"].text();
        // Rows without a valid place or a name are dropped and do not count towards the thirty.
        if (!place || !name || rows.size() == listLength) continue;
        rows.push_back({*place, std::string(firstCharacters(*name, longestName)), row["meta"].text().value_or("")});
    }
    return rows;
}

Routine fetchList(int count) {
    leaderboardTryCount = count;
    leaderBoardTimeoutFrame = Common::FrameCount() + (count > 0 ? 240 : 180);
    const auto request =
        WebClient::current().get(WebService::leaderboard, fmt::format("/api/getranks?rank=0&limit={}", listLength));
    co_await waitUntil([&request] { return request.isDone(); });
    if (request.isNetworkError()) {
        logLine(request.error());
        // Goes on to the next try whatever screen is showing; only a good answer is tied to
        // ST_RANKING, since the player may have left while it was awaited.
        onLeaderBoardError();
    } else if (state == ST_RANKING) {
        leaderBoardTimeoutFrame = 0;
        const Json ranks = Json::parse(request.text())["ranks"];
        if (ranks.isArray()) showRankings(rowsOf(ranks));
    }
}

}  // namespace

void submitRating(int count) {
    if (GameFlow* flow = GetInstance()) startRoutine(*flow, submit(count));
}

void getLeaderboard(int count) {
    // Needs a GameFlow to run on, whereas submitRating() does nothing without one.
    startRoutine(*GetInstance(), fetchList(count));
}

void onLeaderBoardError() {
    if (leaderboardTryCount < mostRetries) getLeaderboard(leaderboardTryCount + 1);
}

bool isOwnRow(const RankingRow& row) {
    return row.place + 1 == myRank;
}

// Expects the rows in order of place without gaps, as it takes rows[myRank - 1] for the player's
// own.
void placeOwnRow(std::vector<RankingRow>& rows) {
    // With myRank 57 a full list loses its thirtieth row and ends with place 56, shown as 57. At
    // 30 the last row itself is replaced.
    if (myRank >= listLength) {
        if (rows.size() == listLength) rows.pop_back();
        rows.push_back({myRank - 1, nickname(), myCountry});
        return;
    }
    if (myRank < 1 || myRank > std::ssize(rows)) return;
    const auto stray =
        std::ranges::find_if(rows, [](const RankingRow& row) { return !isOwnRow(row) && row.name == nickname(); });
    if (stray == rows.end()) return;
    // Only the names change places. With myRank 3 and the nickname on the fifth row, the third row
    // gets the nickname and the fifth the name that stood on the third; countries and places stay.
    std::swap(stray->name, rows[myRank - 1].name);
    engine::log("found and swapped {} {}", stray - rows.begin(), stray->name);
}

// The percentage is cut to tenths and raised by 0.1, so the first place reads 0.1% and not 0%.
// Place 50 of 200 gives 0.25, then 250, then 25.1%, on a line that begins with 51.
std::string rankingText(const RankingRow& row) {
    const std::string line = fmt::format("{} {}", row.place + 1, row.name);
    if (!isOwnRow(row)) return line;
    // "top" is said in the player's language; it stood in English on every screen.
    return fmt::format("{} {} {:.7g}%", line, services::localise("top"),
                       std::floor(shareAhead(row.place) * 1000) / 10 + 0.1f);
}

}  // namespace game::GameUI
