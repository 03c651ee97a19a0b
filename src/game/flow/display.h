/*
 * Holds what the screens share about the display, and a compile-time table of seat colours;
 * GameFlow::start fills in the platform flag and the shape of the screen.
 */
#pragma once

#include <array>

#include "engine/math/color.h"

namespace game::GameUI {

inline bool isTvOS = false;
inline float aspectRatio = 0;
/// The screen was wider than 2.1 to 1 when the game started.
inline bool isIphoneX = false;

void updateAspectRatio();

/// A player's colour, by seat.
inline constexpr auto colors = [] {
    const engine::Color seats[] = {
        {0.3f, 1, 0.2f},    {1, 0.2f, 0.2f}, {0.2f, 0.7f, 0.8f}, {1, 235 / 255.0f, 4 / 255.0f},
        {0.6f, 0.3f, 1},    {1, 0.2f, 0.6f}, {1, 0.5f, 0},       {0, 1, 0.8f},
        {0.7f, 0.5f, 0.2f}, {1, 1, 1},       {0, 0.83f, 1},      {0.56f, 0.45f, 1},
        {1, 1, 0.3f},       {0.6f, 0, 0},    {0.6f, 0.6f, 0},    {0, 0.6f, 0},
        {0.3f, 0, 0.4f},    {0.6f, 0, 0.3f}, {0.6f, 0.3f, 0},    {0, 0.6f, 0.3f},
    };
    std::array<engine::Color, 30> table;
    // The 20 listed seats fill entries 0 to 19. Entries 20 to 29 become fully transparent black,
    // so an index there is valid but its colour cannot be seen.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = i < std::size(seats) ? seats[i] : engine::black.withAlpha(0);
    return table;
}();

}  // namespace game::GameUI
