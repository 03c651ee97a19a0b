/*
 * A video counts as running while its callback is held: show() stores it, skip() and the step
 * count only set a result, and update() delivers that result.
 */
#include "services/rewarded_videos.h"

namespace services {

bool RewardedVideos::isReady(std::string_view placement) const {
    return isInitialised && placement == rewardedPlacement && !isShowing();
}

void RewardedVideos::show(std::string_view placement, OnResult callback) {
    if (!isReady(placement)) return;
    onResult = std::move(callback);
    stepsShown = 0;
    result.reset();
    if (!openCard || !openCard()) result = ShowResult::failed;
}

void RewardedVideos::skip() {
    if (!result) result = ShowResult::skipped;
}

void RewardedVideos::update() {
    if (!isShowing()) return;
    if (!result && ++stepsShown == lengthInSteps) result = ShowResult::finished;
    if (!result) return;
    if (result != ShowResult::failed && closeCard) closeCard();
    // The callback is emptied before it runs, so it can start the next video itself.
    std::exchange(onResult, nullptr)(*result);
}

}  // namespace services
