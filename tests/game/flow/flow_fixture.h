#pragma once

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/base/missing.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/focus.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/stage/player.h"
#include "services/services.h"
#include "support/temp_dir.h"

namespace game {

/// The real flow and stage service on bare templates, in a state that no block serves.
/// The game's state is global, so each test needs a process of its own, as CTest gives it.
struct FlowFixture : testing::Test {
    FlowFixture();

    void step(int count = 1);
    void stepUntil(const std::function<bool()>& condition);
    static void post(InputEvent event) { Input::current().post(std::move(event)); }

    /// A new profile's first map, at the first tick of play.
    void startStage();
    static Player& ship() { return *Player::GetMyPlayer(); }
    /// Goes on until the continue dialog has stopped time or the stage starts again.
    void loseShip();

    static std::string textOf(std::string_view path);
    /// The names of the events so far.
    std::vector<std::string> analytics() const;

    TempDir dir;
    Audio audio{""};
    services::Services platform;
    Engine world;
};

}  // namespace game
