#pragma once

#include <string>
#include <string_view>

#include "services/achievements.h"

/// What the game tells the achievements and the analytics log.
namespace game::GameUI {

void unlockAchievement(services::Achievement id);
void incrementAchievement(services::Achievement id, int steps);
void ProcessAuthentication(bool success);

void CustomLog(std::string_view name);
/// Mode, difficulty, map and section of the run, such as "Solo1.1.1".
std::string getLocation();

}  // namespace game::GameUI
