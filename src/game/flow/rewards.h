#pragma once

#include "services/rewarded_videos.h"

/// Rewarded videos and the rate prompt.
namespace game::GameUI {

enum class AdReward { none, continueNow, coins, continueInStock };

/// What the video being shown pays when it is watched to its end.
inline AdReward showAdType = AdReward::none;

/// For the continue dialog: plays on without touching the stock.
void showContinueAd();
/// 300 coins.
void showRewardAd();
/// One more continue in stock.
void showEarnContinueAd();

void showAd();
void HandleShowResult(services::ShowResult result);
void finishedAds();

/// The rate prompt's yes.
void doRate();

}  // namespace game::GameUI
