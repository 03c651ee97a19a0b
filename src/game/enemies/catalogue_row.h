#pragma once

#include <string_view>

#include "game/enemies/kinds.h"
#include "game/flow/tuning.h"

namespace game {

class Enemy;

/// So many times a tuning ratio, plus a fixed part. With neither, the enemy keeps the default.
struct HitPoints {
    const float* ratio = nullptr;
    float times = 0;
    float plus = 0;
};

/// Hit points that grow with the ratio of ordinary enemies, with that of bosses, or not at all.
constexpr HitPoints small(float times, float plus = 0) {
    return {&GameUI::aiHPRatio, times, plus};
}

constexpr HitPoints large(float times, float plus = 0) {
    return {&GameUI::bossHPRatio, times, plus};
}

constexpr HitPoints fixed(float points) {
    return {.plus = points};
}

/// What a row may also say of its enemies.
namespace trait {

/// Starts in its kind's entrance.
inline constexpr unsigned intro = 1;
/// Dies by its kind's own script.
inline constexpr unsigned scriptedDeath = 2;
/// maxHP stays as the template has it.
inline constexpr unsigned hpOnly = 4;
/// The speed is also its defaultWalkSpeed.
inline constexpr unsigned cruises = 8;
inline constexpr unsigned untargetable = 16;
/// Walls push it out.
inline constexpr unsigned loose = 32;
/// Touching it does no damage.
inline constexpr unsigned harmless = 64;
/// Its kind's own state has no script, on purpose: it only stands, flashes and dies, or waits for another to
/// switch it on.
inline constexpr unsigned unscripted = 128;

}  // namespace trait

/// How the enemies of one name differ from the default enemy.
struct CatalogueRow {
    std::string_view name;
    /// 0 keeps the template's states.
    int kind = 0;
    HitPoints hp;
    unsigned traits = 0;
    /// 0 keeps the default.
    float speed = 0;
    /// Added to the speed on Gamer, and half of it on Hard.
    float speedUp = 0;
    /// 0 keeps the template's.
    float weaponResistance = 0;
    float removeRangeX = 0;
    float rewardRatio = 1;
    std::string_view boss;
    std::string_view midBoss;
    /// A boss with these returns in the Scrapyard as a mid-boss.
    HitPoints rebuilt;
    /// A state that `also` may start it in, in place of its kind's entrance; it must have a script.
    int startsIn = 0;
    /// A state that `also` may start it in with no script, on purpose: it waits there for another to switch it on.
    int waitsIn = 0;
    void (*also)(Enemy&) = nullptr;
};

inline constexpr int scrapyardMap = 8;

}  // namespace game
