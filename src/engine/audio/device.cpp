#include "engine/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/levels.h"

namespace engine {

AudioDevice::AudioDevice(Output output) {
    constexpr int framesPerStep = sampleRate / 60, framesPerBuffer = 1024;
    const bool unpaced = output == Output::unpaced;
    if (unpaced) {
        // The disk driver is the only one that does not keep to the clock. Unless hushed, it warns of being used.
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", true);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    }
    if (output != Output::speakers) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, unpaced ? "disk" : "dummy", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) throw NoAudioDevice(SDL_GetError());

    const int frames = unpaced ? framesPerStep : framesPerBuffer;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, frames, nullptr, 0) == 0) return;
    const NoAudioDevice error(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
