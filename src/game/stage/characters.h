/*
 * Gives the pilots the fixed numbers that code compares with charID, as matchShield does for paul
 * and bigTed.
 */
#pragma once

/// The pilots, by charID.
namespace game::character {

inline constexpr int otis = 0;
inline constexpr int ben = 1;
inline constexpr int angelica = 2;
inline constexpr int bigTed = 3;
inline constexpr int yoloCreed = 4;
inline constexpr int paul = 5;
inline constexpr int jonathan = 6;
inline constexpr int messenger = 7;

}  // namespace game::character
