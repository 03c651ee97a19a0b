#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "services/services.h"

namespace app {

/// The whole game, wired together and standing before its first step. It needs no window: post events to
/// `engine.input` and call step(), and draw with Graphics and paintUi() if there is anything to draw on.
class Game {
public:
    struct Options {
        services::Folders folders;
        engine::AudioMode audio = engine::AudioMode::silent;
        /// The WAV file for AudioMode::recording.
        std::string recording;
        /// For the random choices that peers need not share.
        uint64_t seed = 0;
        bool useLocalServer = false;
        services::LineQuality line;
    };

    /// Throws on broken content or settings, and so may step(), which reads a template when it is first wanted.
    explicit Game(const Options& options);

    /// A sixtieth of a second.
    void step();
    bool isQuitting() const { return services.application.isQuitting; }
    /// Before the program ends by any way but the game's own: saves what leaving the current screen would.
    static void saveOnQuit();

    engine::Audio audio;
    services::Services services;
    engine::Engine engine;
};

}  // namespace app
