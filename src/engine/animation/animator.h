#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

/// Clips as the states of an effect.
class Animator : public ClipPlayer {
public:
    /// Plays the clip of that name from its start. One that does not exist is reported as missing.
    void play(std::string_view state);
};

}  // namespace engine
