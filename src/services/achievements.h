#pragma once

#include <span>
#include <string_view>

namespace services {

enum class Achievement {
    someCoins,
    manyCoins,
    someKills,
    manyKills,
    someDeaths,
    manyDeaths,
    revives,
    someStages,
    manyStages,
    someCoopStages,
    manyCoopStages,
    questNormal,
    questHard,
    questGamer,
    pets,
    level3,
    level7,
    crushinator,
    halcyon,
    greatOne,
    superSkyBreaker,
    fortress,
    schlurgle,
};

struct AchievementInfo {
    Achievement achievement;
    std::string_view id;           ///< unless the settings give it another
    std::string_view title;        ///< a localisation term
    std::string_view description;  ///< a localisation term
    int steps = 1;
};

/// In the order of the enumeration, which is also that of their screen.
std::span<const AchievementInfo> allAchievements();

const AchievementInfo& infoOf(Achievement achievement);

}  // namespace services
