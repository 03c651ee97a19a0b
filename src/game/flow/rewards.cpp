/*
 * Shows a rewarded video and pays for it once it has been watched. A button's function notes the
 * reward in showAdType, showAd() starts the video with HandleShowResult() as its callback, and
 * finishedAds() pays by what showAdType then holds.
 */
#include "game/flow/rewards.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/flow/profile.h"
#include "game/flow/state.h"
#include "services/services.h"

namespace game::GameUI {
namespace {

using services::RewardedVideos;
using services::ShowResult;

constexpr int coinsPerVideo = 300;

void showAdFor(AdReward reward) {
    // A second button must not change what the running video pays.
    if (RewardedVideos::current().isShowing()) return;
    showAdType = reward;
    showAd();
}

}  // namespace

void showContinueAd() {
    showAdFor(AdReward::continueNow);
}

void showRewardAd() {
    showAdFor(AdReward::coins);
}

void showEarnContinueAd() {
    showAdFor(AdReward::continueInStock);
}

void showAd() {
    auto& videos = RewardedVideos::current();
    // With no video ready nothing is paid, though showAdType keeps the reward just chosen.
    if (!videos.isReady(RewardedVideos::rewardedPlacement)) return engine::log("no ads fill");
    videos.show(RewardedVideos::rewardedPlacement, HandleShowResult);
}

void HandleShowResult(ShowResult result) {
    if (result == ShowResult::failed) return engine::log("Video failed to show.");
    if (result == ShowResult::skipped) return engine::log("Video was skipped.");
    engine::log("Video completed. User rewarded.");
    finishedAds();
}

// Paying does not clear showAdType, so each call pays again; call it once for each completed
// video.
void finishedAds() {
    engine::log("finished ads");
    switch (showAdType) {
        case AdReward::none: break;
        case AdReward::continueNow:
            // This reward changes nothing in the profile, so unlike the other two it is not saved.
            msgBoxStatus = "continue";
            engine::Scene::current().timeScale = 1;
            break;
        case AdReward::coins:
            myCoin += coinsPerVideo;
            saveRecord();
            break;
        case AdReward::continueInStock:
            ++myContinue;
            saveRecord();
            break;
    }
}

void doRate() {
    hasRated = true;
    // Saved before the store opens, so the answer is kept even if the player does not come back to
    // the game.
    saveRecord();
    const auto& platform = services::Services::current();
    platform.application.openUrl(platform.settings.links.store);
}

}  // namespace game::GameUI
