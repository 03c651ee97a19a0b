/*
 * Works out how strong the enemies are and leaves the result in the globals of tuning.h, which
 * keep it until the next updateDiff. Difficulty and extra players give one level, the map decides
 * which set of formulas turns it into ratios and firing times, and deaths on solo Normal replace
 * the outcome with gentler values.
 */
#include "game/flow/tuning.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/math/vector.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/net/netplay_menu.h"

namespace game::GameUI {
namespace {

constexpr int firstLateMap = 6;

void tuneEarlyMap(float level, float extraPlayers) {
    aiDamageRatio = 0.07f * extraPlayers + 1.1f * level + 0.8f;
    aiHPRatio = 0.12f * extraPlayers + 1.1f * level + 0.9f;
    bossHPRatio = 0.25f * extraPlayers + level + 1;
    aiBulletSpeedRatio = 1.2f * level + 0.9f;
    aiShootFrame = 22 - 10 * level;
    aiShootFrequency = 50 - 15 * level;
    aiShootPercent = 40 * level + 50;
    aiShootFrameRange = 40 - 20 * level;

    // Solo Normal softens maps up to 3: map 1 gets damage 0.5 and bullet speed 0.8, the others 0.7
    // and 0.9.
    if (isMulti || difficulty != 0 || mapID > 3) return;
    aiDamageRatio = mapID == 1 ? 0.5f : 0.7f;
    aiBulletSpeedRatio = mapID == 1 ? 0.8f : 0.9f;
}

void tuneLateMap(float level, float extraPlayers) {
    // Set first because the damage builds on it: level 1 with one extra player gives 2.2 and then
    // 2.3.
    aiBulletSpeedRatio = 1.1f * level + 1.1f;
    aiDamageRatio = aiBulletSpeedRatio + 0.1f * extraPlayers;
    aiHPRatio = 0.12f * extraPlayers + 1.2f * level + 1.1f;
    bossHPRatio = 0.25f * extraPlayers + 1.5f * level + 1.1f;
    aiShootFrame = 20 - 10 * level;
    aiShootFrequency = 40 - 12 * level;
    aiShootPercent = 50 * level + 50;
    aiShootFrameRange = 30 - 15 * level;
}

/// Takes the place of every map's own values, even where those were gentler.
void easeAfterDeaths() {
    // Each death adds 0.2, up to 1 at the fifth. Two deaths give 0.4, so damage and bullet speed
    // become 0.8 and both health ratios 0.84.
    const float mercy = std::min(0.2f * static_cast<float>(deathCount), 1.0f);
    aiBulletSpeedRatio = aiDamageRatio = 1 - 0.5f * mercy;
    aiHPRatio = bossHPRatio = 1 - 0.4f * mercy;
    aiShootFrame = 20 + 10 * mercy;
    aiShootFrameRange = 30 + 15 * mercy;
    aiShootFrequency = 40 + 12 * mercy;
    aiShootPercent = 50 - 15 * mercy;
    engine::log("ridiculous {} {}", mercy, aiDamageRatio);
}

}  // namespace

int getPlayerCount() {
    return std::max(static_cast<int>(isMulti ? NetplayMenu::playerList.size() : controllers.size()), 1);
}

void updateDiff() {
    const auto extraPlayers = static_cast<float>(getPlayerCount() - 1);
    // Difficulty 1 with three players would be 1.24 and is cut to 1.2.
    const float level = std::min(difficulty + 0.12f * extraPlayers, 1.2f);
    mapID < firstLateMap ? tuneEarlyMap(level, extraPlayers) : tuneLateMap(level, extraPlayers);
    aiShootFrame = std::max(aiShootFrame, 1.0f);
    aiShootFrameRange = std::max(aiShootFrameRange, 2.0f);
    aiShootFrequency = std::max(std::rint(aiShootFrequency), 5.0f);
    if (!isMulti && difficulty <= 0 && deathCount >= 1) easeAfterDeaths();
    // Must follow the easing: after two deaths the frequency is 44.8 and the period 45.
    aiShootPeriod = std::max(engine::roundToInt(aiShootFrequency), 2);
    engine::log("diff {} bulletspeed={}", level, aiBulletSpeedRatio);
}

}  // namespace game::GameUI
