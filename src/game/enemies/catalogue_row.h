#pragma once

#include <span>
#include <string_view>

#include "game/enemies/kinds.h"

namespace game {

class Enemy;

/// So many times a tuning ratio, plus a fixed part. With neither, the enemy keeps the default.
struct HitPoints {
    const float* ratio = nullptr;
    float times = 0;
    float plus = 0;
};

/// How the enemies of one name differ from the default enemy.
struct CatalogueRow {
    /// Starts in its kind's entrance.
    static constexpr unsigned intro = 1;
    /// Dies by its kind's own script.
    static constexpr unsigned scriptedDeath = 2;
    /// maxHP stays as the template has it.
    static constexpr unsigned hpOnly = 4;
    /// The speed is also its defaultWalkSpeed.
    static constexpr unsigned cruises = 8;
    static constexpr unsigned untargetable = 16;
    /// Walls push it out.
    static constexpr unsigned loose = 32;
    /// Touching it does no damage.
    static constexpr unsigned harmless = 64;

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
    void (*also)(Enemy&) = nullptr;
};

/// In the order in which they apply.
std::span<const CatalogueRow> catalogueRows();

inline constexpr int scrapyardMap = 8;

}  // namespace game
