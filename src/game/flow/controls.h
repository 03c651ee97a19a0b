#pragma once

#include <array>

#include "engine/math/vector.h"

/// What the player asks of the ship, gathered once a tick from keys, pads and the pointer.
namespace game::GameUI {

/// The size of the per-player tables. Only entry 0 is written.
inline constexpr int MAX_JOY = 4;

/// Ticks for which fire has been held; -1 for one tick after a tap.
inline int kPressA = 0;
inline int kPressB = 0;
/// -50, 0 or 50.
inline std::array<float, MAX_JOY> joyX{};
inline std::array<float, MAX_JOY> joyY{};
/// The hold of the charge being built, and the tick at which the last one was fired.
inline std::array<int, MAX_JOY> chargeFrame{};
inline std::array<int, MAX_JOY> releaseChargeFrame{};

/// The pointer's movement in the last event of a drag zone.
inline engine::Vec3 dragVel{0};
inline bool isDragControl = false;

inline float joySize = 110;
inline std::array<float, MAX_JOY> joyStartX{};
inline std::array<float, MAX_JOY> joyStartY{};
inline std::array<int, MAX_JOY> touchID{};

}  // namespace game::GameUI
