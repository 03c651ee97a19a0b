#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

/// Clips under a script's control. Each keeps its own speed and time, which may be set before it plays.
/// A name that is not among them is reported as missing, and nothing else happens.
class Animation : public ClipPlayer {
public:
    /// Stops any other clip. The one that already plays runs on.
    void play(std::string_view clip);

    /// In seconds.
    float length(std::string_view clip);
    /// 1 is its own pace, 0 holds it.
    void setSpeed(std::string_view clip, float speed);
    /// In lengths of the clip a second.
    void setNormalizedSpeed(std::string_view clip, float speed);
    /// 0 is its start and 1 its end; a loop counts on.
    float normalizedTime(std::string_view clip);
    void setNormalizedTime(std::string_view clip, float time);
};

}  // namespace engine
