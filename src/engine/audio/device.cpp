#include "engine/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/audio/levels.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg,cppcoreguidelines-pro-bounds-array-to-pointer-decay)
/// The sound library's complaints, such as those about a sound card that is not there, which it would print on the
/// terminal before the one line that matters: that the game plays without sound.
void logAlsaComplaint(const char* file, int line, const char* function, int, const char* format, ...) {
    std::array<char, 512> text{};
    va_list details;
    va_start(details, format);
    std::vsnprintf(text.data(), text.size(), format, details);
    va_end(details);
    log("ALSA lib {}:{}:({}) {}", file, line, function, text.data());
}
// NOLINTEND(cppcoreguidelines-pro-type-vararg,cppcoreguidelines-pro-bounds-array-to-pointer-decay)

/// SDL loads the library when it looks for a sound card, and this is the same copy of it.
void sendAlsaComplaintsToTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(logAlsaComplaint);
    }
}

}  // namespace

AudioDevice::AudioDevice(Output output) {
    constexpr int framesPerStep = sampleRate / 60, framesPerBuffer = 1024;
    const bool unpaced = output == Output::unpaced;
    if (unpaced) {
        // The disk driver is the only one that does not keep to the clock. Unless hushed, it warns of being used.
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", true);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    }
    if (output == Output::speakers) sendAlsaComplaintsToTheLog();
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
