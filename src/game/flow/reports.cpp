/*
 * Passes achievements and custom events on to their services, and builds the text that says where
 * in the game a run stands.
 */
#include "game/flow/reports.h"

#include "engine/base/log.h"
#include "game/flow/profile.h"
#include "game/flow/rules.h"
#include "game/flow/run.h"
#include "services/analytics.h"
#include "services/game_services.h"

namespace game::GameUI {
namespace {

// Map 9 has three sections: 1 at checkpoint 0, 2 from 1 to 3 and 3 from 4 on. Map 1 enters its
// second only at 4, the other maps at 1.
int sectionOfMap() {
    const bool isLate = checkPointID >= 4;
    if (mapID == 1) return isLate ? 2 : 1;
    if (mapID == 9 && isLate) return 3;
    return checkPointID > 0 ? 2 : 1;
}

}  // namespace

void unlockAchievement(services::Achievement id) {
    services::GameServices::current().unlock(id);
}

void incrementAchievement(services::Achievement id, int steps) {
    services::GameServices::current().increment(id, steps);
}

void ProcessAuthentication(bool success) {
    engine::log("====> Authenticated achievements {}.", success ? "success" : "fail");
}

void CustomLog(std::string_view name) {
    services::Analytics::current().customEvent(name);
}

// A co-op run on Hard, map 9, checkpoint 5 gives "Coop2.9.3", as difficultyStep() counts from 0.
std::string getLocation() {
    return fmt::format("{}{}.{}.{}", isMulti ? "Coop" : "Solo", difficultyStep() + 1, mapID, sectionOfMap());
}

}  // namespace game::GameUI
