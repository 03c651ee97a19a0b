/*
 * Runs the whole game inside a test, on a profile in a temporary folder, and lets the test act as
 * the player. Time passes only in game.step(), so the helpers that change screens or press
 * something also run enough steps for the next input to be heard. Results are read from the game's
 * own state, the collected log lines and sounds, or the profile on disk.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "dev/pilot/hands.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/focus.h"
#include "game/flow/profile.h"
#include "game/flow/screen.h"
#include "game/flow/state.h"
#include "game/prelude.h"
#include "support/temp_dir.h"

namespace game {

using namespace GameUI;

/// Every control that the focus can get to, with the shortest way there.
inline std::map<Selectable*, std::vector<Direction>> routesFrom(Selectable& start) {
    std::map<Selectable*, std::vector<Direction>> routes{{&start, {}}};
    std::vector<Selectable*> queue{&start};
    // The queue grows during the loop, so it is walked by index; an iterator would not survive
    // push_back.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Direction way : {Direction::up, Direction::down, Direction::left, Direction::right}) {
            Selectable* next = queue[i]->findNeighbour(way);
            // The search goes outward one move at a time, so the first route to a control is a
            // shortest one, and emplace refuses later ones. A new control gets its predecessor's
            // route plus one move: if right leads to B and down from there to C, C gets right,
            // down.
            if (!next || !routes.emplace(next, routes[queue[i]]).second) continue;
            routes[next].push_back(way);
            queue.push_back(next);
        }
    }
    return routes;
}

/// The whole game with its real content and a new profile, at the title and ready for buttons.
struct MenuFixture : testing::Test {
    /// Longer than any screen ignores its buttons for.
    static constexpr int settling = 35;

    MenuFixture() {
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        run(settling);
        // Set after the first steps, so sounds from the opening are not in the list.
        game.audio.onPlay = [this](const SoundClip& clip) { sounds.push_back(clip.name); };
    }
    // The sink refers to this fixture and has to go before the members do.
    ~MenuFixture() override { setLogSink(nullptr); }

    void run(int steps) {
        while (steps-- > 0) game.step();
    }
    void enter(int screen) {
        setState(screen);
        run(settling);
    }
    void click(std::string_view path) {
        ASSERT_TRUE(hands.click(path)) << path;
        run(settling);
    }
    void tap(Key key) {
        hands.hold(key, true);
        hands.hold(key, false);
        run(settling);
    }

    // Sees only what has been saved; a change still in memory does not show.
    int stored(std::string_view key) const {
        return services::StoredSettings(data.path() / "profile.json").getInt(key);
    }
    static std::string textOf(std::string_view path) {
        const auto* label = findComponent<Text>(path);
        return label ? label->text() : "(hidden)";
    }
    static std::string focus() { return selectedButton ? selectedButton->object().name() : "none"; }
    static std::string popup() { return objOverlay ? objOverlay->name() : "none"; }
    // Also false when there is no such image, so a false result does not prove that the button is
    // there.
    static bool isChosen(std::string_view path) {
        const auto* image = findComponent<Image>(path);
        return image && image->sprite == loadSprite("btnyellowsquare");
    }

    std::vector<std::string> logged;
    std::vector<std::string> sounds;
    // Declared before the game, which needs its path when built and is destroyed before the
    // folder.
    TempDir data;
    app::Game game{{.folders = services::Folders::allIn(data.path())}};
    dev::Hands hands;
};

}  // namespace game
