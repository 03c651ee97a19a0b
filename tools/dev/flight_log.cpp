/*
 * Gathers what a flight has shown, step by step, and sums up timing samples. The observations add
 * to running totals and to a chained hash, so two flights compare only if both were observed at
 * the same steps.
 */
#include "dev/flight_log.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/flow/bosses.h"
#include "game/flow/run.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace dev {

using namespace game;

void FlightLog::observe() {
    ++ticks;
    mostObjects = std::max(mostObjects, Scene::current().objectCount());
    // Only rises count: when the game's counter falls from 3 to 0, nothing is added and counting
    // goes on from 0.
    deaths += std::max(GameUI::deathCount - std::exchange(lastDeathCount, GameUI::deathCount), 0);
    damageTaken += std::max(GameUI::damageTaken - std::exchange(lastDamageTaken, GameUI::damageTaken), 0.0f);
    if (bossTick == 0 && !GameUI::bossList.empty()) bossTick = ticks;
    for (const auto* list : {&GameUI::bossList, &GameUI::midBossList}) {
        for (const GameObj* boss : *list) {
            if (boss) bosses.insert(boss->name());
        }
    }
    if (!MapManager::rootRoom) return;

    for (const GameObj* actor : MapManager::rootRoom->getAllInChildren<GameObj>()) {
        const Vec3 at = actor->object().position();
        for (const float value : {at.x, at.y, at.z, actor->hp, static_cast<float>(actor->state)}) {
            // Each value is mixed into the hash so far, so the order of the actors matters too.
            // Those outside the screen are included.
            hash = Random(hash ^ std::bit_cast<uint32_t>(value)).next();
        }
        if (!actor->isRunning() || MapManager::isOutside(at, 10, 10)) continue;
        if (dynamic_cast<const Enemy*>(actor)) enemies.insert(actor->name());
        if (dynamic_cast<const Weapon*>(actor)) weapons.insert(actor->weaponType);
    }
}

double Timings::mean() const {
    return samples.empty() ? 0 : std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Timings::percentile(double share) const {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::ranges::sort(sorted);
    // Takes the rounded-up rank: 0.99 of 150 samples is 148.5, so the 149th, at index 148. The
    // share must be above 0 and at most 1.
    return sorted[static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1];
}

}  // namespace dev
