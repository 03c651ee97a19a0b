#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/current.h"

namespace services {

enum class ShowResult { failed, skipped, finished };

/// Rewarded videos, as a few seconds of a card of our own. They count steps, so they also run at time scale 0.
class RewardedVideos : public engine::Current<RewardedVideos> {
public:
    using OnResult = std::function<void(ShowResult)>;

    static constexpr std::string_view rewardedPlacement = "rewardedVideo";
    static constexpr int lengthInSteps = 300;

    /// May be called any number of times. An empty id turns the videos off.
    void initialise(std::string_view gameId) { isInitialised = !gameId.empty(); }
    bool isReady(std::string_view placement) const;
    /// Starts a video if one is ready. The result comes once, from update().
    void show(std::string_view placement, OnResult onResult);

    bool isShowing() const { return static_cast<bool>(onResult); }
    /// From 0 to 1, for the card's animation.
    float progress() const { return static_cast<float>(stepsShown) / lengthInSteps; }
    /// For the card's skip button.
    void skip();

    void update();

    /// Puts the card on the screen and says whether it could. Without a card a video fails.
    std::function<bool()> openCard;
    /// Takes the card away, just before the result is delivered.
    std::function<void()> closeCard;

private:
    bool isInitialised = false;
    int stepsShown = 0;
    std::optional<ShowResult> result;
    OnResult onResult;
};

}  // namespace services
