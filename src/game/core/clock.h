#pragma once

namespace game::Common {

/// Ticks since the program started. It never resets, so an "until" tick stays comparable across stages.
inline int frameCount = 0;

inline int FrameCount() {
    return frameCount;
}

}  // namespace game::Common
