/*
 * Plays one fixed path through the menus inside the test, then, for keyboard and mouse, repeats it
 * on the real program. While playing, each press or click becomes a Move: the command that repeats
 * it and the last state line that the game logged in reply. The replay sends those commands in
 * order and waits for each reply, so both runs must pass through the same states. Both runs start
 * from copies of one profile, and the saved profiles are checked against the same values
 * afterwards. The pad test plays inside the test only.
 */
#include <SDL.h>

#include "engine/platform/pads.h"
#include "engine/ui/layout.h"
#include "game/flow/profile_keys.h"
#include "menus/desktop.h"
#include "menus/menu_fixture.h"

namespace game {
namespace {

// One control under three names: the engine's key, the key name in the replayed command and the
// pad's button.
struct Control {
    Key key;
    const char* keyName;
    SDL_GameControllerButton padButton;
};

/// In the order of Direction.
constexpr Control directions[] = {{Key::up, "Up", SDL_CONTROLLER_BUTTON_DPAD_UP},
                                  {Key::down, "Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                                  {Key::left, "Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                                  {Key::right, "Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
constexpr Control confirm{Key::space, "space", SDL_CONTROLLER_BUTTON_A};
constexpr Control pause{Key::escape, "Escape", SDL_CONTROLLER_BUTTON_START};

/// A first evening with the game, on one device alone. It is played without a window first, which finds the way from
/// button to button and notes each move with the log line that answers it; the real program then gets the same moves.
struct Journey : MenuFixture {
    struct Move {
        // An empty answer means that no state line was logged, and the replay then goes on without
        // waiting.
        std::string command;
        std::string answer;
    };

    Journey() {
        game.engine.input.post(event::ScreenResized{windowSize});
        myCoin = 1500;
        // The coins have to be on disk before the copy, so that the real program starts with the
        // same 1500 as the game in the test.
        saveRecord();
        std::filesystem::copy(data.path(), home.path(), std::filesystem::copy_options::recursive);
        run(1);
    }

    // An ASSERT inside choose only leaves choose, so the wrapper in the loop is what stops the
    // path at the first button that fails. The later calls go without it and rely on the state
    // check that follows them.
    void play() {
        for (const char* button : {"btnOptions", "btnSFXoff", "btnBack", "btnstart", "btnLaunch", "uichar1",
                                   "btnBuyHealth", "btnYes", "btnLaunch"}) {
            ASSERT_NO_FATAL_FAILURE(choose(button));
        }
        ASSERT_EQ(state, ST_GAME);
        device == Device::mouse ? choose("btnPause") : press(pause);
        ASSERT_TRUE(isPaused);
        // The second entry of directions is Down: keys and pad reach btnQuit by one step down and
        // a confirm.
        device == Device::mouse ? choose("btnQuit") : (press(directions[1]), press(confirm));
        ASSERT_EQ(state, ST_STAGESELECT);
        choose("btnBack");
        ASSERT_EQ(state, ST_TITLE);
        expectProgressIn(data);
    }

    void playInAWindow() {
        ASSERT_NO_FATAL_FAILURE(play());
        replay();
        expectProgressIn(home);

        // Leaving the hangar saves whatever the restarted program has loaded.
        for (const char* button : {"btnstart", "btnLaunch", "btnBack"}) choose(button);
        // The first replay emptied the list, so only the three moves just noted go to the
        // restarted program, which loads the profile that its first run saved in home.
        replay();
        expectProgressIn(home);
    }

    void replay() {
        Desktop desktop(home.path(), windowSize);
        // No move is sent before the opening screen has reported its focus, because the noted
        // routes start from there.
        desktop.await("state 7, focus btnstart");
        for (const auto& [command, answer] : std::exchange(moves, {})) {
            desktop.act(command);
            if (!answer.empty()) desktop.await(answer);
        }
        EXPECT_TRUE(desktop.quit());
    }

    // The file is read anew, so this checks what was saved and not what the game holds in memory.
    // The values follow from the path: sound off by btnSFXoff, pilot 1 by uichar1, health at 2
    // after one purchase.
    static void expectProgressIn(const TempDir& folder) {
        const services::StoredSettings profile(folder.path() / "profile.json");
        EXPECT_EQ(profile.getInt("hasSound"), 0);
        EXPECT_EQ(profile.getInt("myCharID"), 1);
        EXPECT_EQ(profile.getInt(statKey(1, statHealth)), 2);
        // On a slow machine the ship may meet a coin before the pause.
        EXPECT_THAT(profile.getInt("myCoin"), testing::AllOf(testing::Ge(500), testing::Lt(1500)));
    }

    void choose(std::string_view name) {
        auto* button = findComponent<Selectable>(name);
        ASSERT_TRUE(button) << name;
        if (device == Device::mouse) {
            // The place is taken before the click, which may close the screen that the button is
            // on. Pixels count up from the bottom here but down from the top in the command: in a
            // window 450 high, a button at 100 is clicked at 350.
            const Vec2 at = pixelOf(button->object());
            hands.click(name);
            return note(fmt::format("mousemove {:.0f} {:.0f} click --delay 0 1", at.x, windowSize.y - at.y));
        }
        ASSERT_TRUE(selectedButton) << name;
        // The route starts at the present focus, so it is empty when the button already has it,
        // and only the confirm is pressed. A button out of reach makes at() throw, which fails the
        // test.
        auto routes = routesFrom(*selectedButton);
        for (const Direction way : routes.at(button)) press(directions[static_cast<int>(way)]);
        press(confirm);
    }

    // Down and up are both given before note steps the game. The pad's presses are noted under key
    // names too, but are not replayed.
    void press(const Control& control) {
        for (const bool isDown : {true, false}) {
            device == Device::pad ? pressPad(control.padButton, isDown) : hands.hold(control.key, isDown);
        }
        note(fmt::format("key --delay 0 {}", control.keyName));
    }

    void note(std::string command) {
        logged.clear();
        // Some moves pass through ST_FLYOUT or ST_READY, which end by themselves. Waiting them out
        // makes the last state line the one where the game comes to rest, and only that line is
        // kept as the answer.
        run(settling);
        while (state == ST_FLYOUT || state == ST_READY) run(settling);
        std::erase_if(logged, [](const std::string& line) { return !line.starts_with("state "); });
        moves.push_back({std::move(command), logged.empty() ? "" : logged.back()});
    }

    // The game in the test and the real window share this size, since mouse moves are noted in
    // pixels.
    const Vec2 windowSize{800, 450};
    Device device = Device::keys;
    // Has to be set before the first press when the device is the pad.
    std::function<void(SDL_GameControllerButton, bool)> pressPad;
    std::vector<Move> moves;
    TempDir home;
};

TEST_F(Journey, InAWindowByKeyboard) {
    playInAWindow();
}

TEST_F(Journey, InAWindowByMouse) {
    device = Device::mouse;
    playInAWindow();
}

TEST_F(Journey, ByAVirtualPad) {
    Pads pads;
    const auto pump = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) pads.translate(event, game.engine.input);
    };
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    // One check covers both calls: if attaching fails, opening its negative index gives null as
    // well.
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    pump();
    run(stepsPerSecond + 1);

    device = Device::pad;
    pressPad = [&](SDL_GameControllerButton button, bool isDown) {
        // SDL turns the button's state into an event only when it is polled. Without a pump after
        // each change, down and up would cancel out and the press would be lost.
        SDL_JoystickSetVirtualButton(pad, button, isDown);
        pump();
    };
    play();
    // A failed ASSERT in play returns here, so the pad is closed in that case too.
    SDL_JoystickClose(pad);
}

}  // namespace
}  // namespace game
