#pragma once

#include <deque>
#include <string>

#include "engine/content/template.h"
#include "game/prelude.h"

namespace game {

/// What the platform's services show: the video card, the list of achievements, and notices. They also work while
/// time stands still.
class ServiceScreens : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    void frame() override;

private:
    struct Notice {
        Template look;
        /// A localisation term.
        std::string term;

        bool operator==(const Notice&) const = default;
    };

    void announce(const Notice& next);
    void showNotices();

    Template objVideoCard = nullptr;
    Template objAchievements = nullptr;
    Template objUnlocked = nullptr;
    Template objSaveFailed = nullptr;

    Ref<Object> card;
    Ref<Object> notice;
    /// The first is the one that shows.
    std::deque<Notice> notices;
};

/// Shows how far the video has got, and lets the player skip it.
class VideoCard : public Component {
public:
    void expose(Handlers& handlers) override;
    void frame() override;
};

/// Fills in its children "list/entry0" and onwards.
class AchievementList : public Component {
public:
    void expose(Handlers& handlers) override;
    void start() override;
    void frame() override;
};

}  // namespace game
