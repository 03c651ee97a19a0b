#pragma once

/// How hard the enemies are.
namespace game::GameUI {

inline float aiHPRatio = 1;
inline float aiDamageRatio = 1;
inline float bossHPRatio = 1;
inline float aiBulletSpeedRatio = 1;
/// The tick at which an enemy's firing window opens.
inline float aiShootFrame = 20;
/// Ticks between two chances to fire. It has a fraction after a death on Normal.
inline float aiShootFrequency = 30;
/// The same, rounded, which is what the enemies count: no whole tick would ever fall on a fractional period.
inline int aiShootPeriod = 30;
inline float aiShootPercent = 50;
inline float aiShootFrameRange = 40;

/// The players of the room, or alone the connected pads; at least 1.
int getPlayerCount();

/// Sets the ratios from the difficulty, the players, the map and the deaths so far.
void updateDiff();

}  // namespace game::GameUI
