#pragma once

#include <string>
#include <vector>

/// The ranking server.
namespace game::GameUI {

inline int totalRanks = 0;
inline int leaderboardTryCount = 0;
/// The tick after which the request for the list counts as failed; 0 while none is awaited.
inline int leaderBoardTimeoutFrame = 0;

struct RankingRow {
    /// From 0.
    int place;
    std::string name;
    std::string country;
};

/// Starts try number `count` at sending the rating. The answer sets myRank and totalRanks.
void submitRating(int count = 0);
/// Starts try number `count` at fetching the top of the list, for the ranking screen.
void getLeaderboard(int count = 0);
/// Asks for the list again, ten times at most.
void onLeaderBoardError();

/// Fills the ranking screen, the first time only.
void showRankings(std::vector<RankingRow> rows);
/// Makes the list agree with myRank, which may be older or newer, so that the player finds themself in it.
void placeOwnRow(std::vector<RankingRow>& rows);
std::string rankingText(const RankingRow& row);
bool isOwnRow(const RankingRow& row);

}  // namespace game::GameUI
