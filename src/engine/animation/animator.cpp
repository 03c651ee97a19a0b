/*
 * Restarts a named clip: stop rewinds it even if it already plays, and show poses the objects
 * without waiting for a step.
 */
#include "engine/animation/animator.h"

namespace engine {

void Animator::play(std::string_view state) {
    Playback* playback = playbackOf(state);
    if (!playback) return;
    stop();
    switchTo(*playback);
    show();
}

}  // namespace engine
