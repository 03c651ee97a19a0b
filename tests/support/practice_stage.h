#pragma once

/// Takes the place of the first two maps: a short path with a checkpoint, and a few real actors out of the line of
/// fire.
inline constexpr const char* practiceStage = R"(
stage1:
  children:
    cameraBound0: {scale: 1.75, components: {CameraBound: {scrollSpeed: 6}}}
    cameraBound1: {position: [60, 0], scale: 1.75, components: {CameraBound: {scrollSpeed: 6, isCheckPoint: true}}}
    cameraBound2: {position: [120, 0], scale: 1.75, components: {CameraBound: {scrollSpeed: 0}}}
    near: {base: enemyturretbullet, name: enemyturretbullet, position: [100, -20]}
    far: {base: enemyturretbullet, name: enemyturretbullet, position: [110, -20]}
    heart: {base: itemheartsmall, name: itemheartsmall, position: [100, 20]}
    power$i: {base: itempowup, name: itempowup, position: [110, 20], repeat: {count: 6, step: [1, 0]}}
stage2: {base: stage1}
)";

inline constexpr const char* nearTurret = "e100_-20_0";
inline constexpr const char* farTurret = "e110_-20_0";
inline constexpr const char* smallHeart = "p100_20";
