#pragma once

/// The ranking server.
namespace game::GameUI {

inline int totalRanks = 0;
inline int leaderboardTryCount = 0;
/// The tick after which the request for the list counts as failed; 0 while none is awaited.
inline int leaderBoardTimeoutFrame = 0;

/// Starts try number `count` at sending the rating. The answer sets myRank and totalRanks.
void submitRating(int count = 0);
/// Asks for the list again, ten times at most.
void onLeaderBoardError();

}  // namespace game::GameUI
