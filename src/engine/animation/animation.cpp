/*
 * Script access to single clips: each call finds the clip's own playback by name and reads or
 * changes it, whether or not that clip is playing. For an unknown name the getters give 0.
 */
#include "engine/animation/animation.h"

#include "engine/animation/clip.h"

namespace engine {

void Animation::play(std::string_view clip) {
    if (Playback* playback = playbackOf(clip)) switchTo(*playback);
}

float Animation::length(std::string_view clip) {
    const Playback* playback = playbackOf(clip);
    return playback ? playback->clip->length : 0;
}

void Animation::setSpeed(std::string_view clip, float speed) {
    if (Playback* playback = playbackOf(clip)) playback->speed = speed;
}

void Animation::setNormalizedSpeed(std::string_view clip, float speed) {
    // Lengths a second become a factor: 0.5 on a clip of 4 seconds sets speed 2.
    setSpeed(clip, speed * length(clip));
}

float Animation::normalizedTime(std::string_view clip) {
    const Playback* playback = playbackOf(clip);
    // Not wrapped: 5 seconds into a loop of 2 gives 2.5. The length is above 0, or reading the
    // clip would have failed.
    return playback ? static_cast<float>(playback->time / playback->clip->length) : 0;
}

void Animation::setNormalizedTime(std::string_view clip, float time) {
    if (Playback* playback = playbackOf(clip)) playback->time = time * playback->clip->length;
}

}  // namespace engine
