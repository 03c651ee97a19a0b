#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "dev/pilot/teammate.h"
#include "engine/ui/text.h"
#include "game/flow/focus.h"
#include "game/flow/pads.h"
#include "game/flow/profile.h"
#include "game/flow/run.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "support/practice_stage.h"
#include "support/test_server.h"

namespace game {

/// The whole game on a real server, with somebody at the controls who leaves the ship alone unless told otherwise.
/// Make any other client first: the game takes the newest of each service for its own.
struct OnlineGame : dev::Teammate {
    OnlineGame(const TestServer& server, const TempDir& data)
        : OnlineGame(std::make_unique<app::Game>(optionsFor(server, data))) {}

    void run(int steps) {
        while (steps-- > 0) step();
    }

    void waitFor(int state) {
        playUntil("a state", [state] { return GameUI::state == state && GameUI::stateFrame > 1; });
    }

    /// Waits until the screen listens to keys and pads.
    void press(InputEvent down, InputEvent up) {
        playUntil("a quiet moment", [] { return GameUI::blockButtonCount == 0; });
        for (const InputEvent& event : {down, up}) {
            Input::current().post(event);
            run(2);
        }
    }
    void press(Key key) { press(event::KeyChanged{key, true}, event::KeyChanged{key, false}); }
    void press(PadAction action) { press(event::PadChanged{0, action, true}, event::PadChanged{0, action, false}); }

    void plugInPad() {
        Input::current().post(event::PadConnected{0, "pad"});
        playUntil("the pad", [] { return !GameUI::controllers.empty(); });
    }

    /// Into the field that is open.
    void type(std::string text) {
        Input::current().post(event::TextTyped{std::move(text)});
        step();
        press(Key::enter);
    }

    std::unique_ptr<app::Game> app;

private:
    explicit OnlineGame(std::unique_ptr<app::Game> made) : Teammate(*made, 10), app(std::move(made)) {
        app->engine.library.addTemplates(practiceStage);
        isFlying = false;
        patience = std::chrono::seconds(120);
        waitFor(GameUI::ST_TITLE);
    }

    static app::Game::Options optionsFor(const TestServer& server, const TempDir& data) {
        data.write("settings.yaml", server.settingsYaml());
        return {.folders = services::Folders::allIn(data.path())};
    }
};

inline std::string textAt(std::string_view path) {
    const auto* label = findComponent<Text>(path);
    return label ? label->text() : "";
}

inline Player* shipOf(std::string_view id) {
    return dynamic_cast<Player*>(MapManager::getObject(id));
}

/// What the next start of the game would find.
inline int savedInt(const TempDir& data, std::string_view key) {
    return services::StoredSettings(data.path() / "profile.json").getInt(key);
}

}  // namespace game
