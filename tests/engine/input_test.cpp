/*
 * Posts events to Input, steps the engine and looks at what a Listener component heard and what
 * Input says is held. Posted events take effect at a step, so how many are posted between two
 * steps matters as much as their order. The StepClock test at the end stands alone and feeds the
 * clock frame times directly.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/step_clock.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Component {
    void tick() override { note("tick"); }
    void gui() override { note("gui"); }
    void onApplicationPause(bool isPaused) override { heard.emplace_back(isPaused ? "paused" : "resumed"); }

    void note(const char* phase) {
        // Asks for the space key and for a button of pad 0 alike, so an empty list also proves
        // that no pad press got through.
        if (Input::current().wentDown(Key::space) || Input::current().padWentDown(0, "BtnA")) heard.emplace_back(phase);
    }

    std::vector<std::string> heard;
};

struct InputTest : testing::Test {
    void run(int steps) {
        while (steps-- > 0) engine.step();
    }

    // Must stay first: the members below are made from it in the order of declaration.
    Engine engine;
    Input& input = engine.input;
    Listener& listener = createObject().add<Listener>();
};

TEST_F(InputTest, APressIsNewToOneTickAndOneGuiEvent) {
    input.post(event::KeyChanged{Key::space, true});
    run(3);
    EXPECT_THAT(listener.heard, ElementsAre("tick", "gui"));
    EXPECT_TRUE(input.isHeld(Key::space));
}

TEST_F(InputTest, APressWhileTimeStandsStillIsNotKeptForALaterTick) {
    engine.scene.timeScale = 0;
    input.post(event::KeyChanged{Key::space, true});
    // With time standing still gui runs but tick does not, and the press is spent all the same.
    run(1);
    engine.scene.timeScale = 1;
    run(2);
    EXPECT_THAT(listener.heard, ElementsAre("gui"));
}

TEST_F(InputTest, TapsThatFallBetweenTwoStepsAreEachHeldForOne) {
    // All four changes wait at once, but one key changes at most once a step, so they take four
    // steps.
    for (const bool isDown : {true, false, true, false}) input.post(event::KeyChanged{Key::space, isDown});
    for (const bool isHeld : {true, false, true, false}) {
        run(1);
        EXPECT_EQ(input.isHeld(Key::space), isHeld);
    }
    EXPECT_THAT(listener.heard, ElementsAre("tick", "gui", "tick", "gui"));
}

TEST_F(InputTest, PadsComeAndGoAndAnswerOnlyWhileEnabled) {
    input.post(event::PadConnected{7, "First"});
    input.post(event::PadConnected{9, "Second"});
    input.post(event::PadChanged{9, PadAction::left, true});
    run(1);
    EXPECT_THAT(input.joystickNames(), ElementsAre("First", "Second"));
    EXPECT_FALSE(input.isPadHeld(0, "LEFT"));
    EXPECT_TRUE(input.isPadHeld(1, "LEFT"));

    // Pads are asked for by position, not by id: once 7 is gone, 9 moves from 1 to 0 with LEFT
    // still held. The late press from 7 must not land on it.
    input.post(event::PadDisconnected{7});
    input.post(event::PadChanged{7, PadAction::btnA, true});
    run(1);
    EXPECT_TRUE(input.isPadHeld(0, "LEFT"));
    EXPECT_FALSE(input.isPadHeld(1, "LEFT"));
    EXPECT_THAT(listener.heard, ElementsAre());

    input.setPadsEnabled(false);
    EXPECT_FALSE(input.isPadHeld(0, "LEFT"));
    EXPECT_THAT(input.joystickNames(), ElementsAre("Second"));
}

TEST_F(InputTest, LosingTheFocusPausesAndLetsGoOfEverything) {
    input.post(event::FocusChanged{true});
    input.post(event::KeyChanged{Key::left, true});
    input.post(event::MouseButtonChanged{MouseButton::right, true});
    run(1);
    // Both changes come before the next step, yet neither may be lost. No release is posted, so
    // letting go is the work of the lost focus.
    input.post(event::FocusChanged{false});
    input.post(event::FocusChanged{true});
    run(3);
    EXPECT_THAT(listener.heard, ElementsAre("paused", "resumed"));
    EXPECT_FALSE(input.isHeld(Key::left));
    EXPECT_FALSE(input.isHeld(MouseButton::right));
}

TEST(StepClock, GivesSixtyStepsASecondAtAnyDisplayRateButDoesNotMakeUpForASleep) {
    for (const int rate : {8, 50, 60, 144}) {
        StepClock clock;
        int steps = 0;
        for (int picture = 0; picture < rate * 10; ++picture) steps += clock.advance(1.0 / rate);
        // blend is the part of a step still owed. At 8 pictures a second each is worth 7.5 steps;
        // adding blend also covers a last step that rounding leaves just short.
        EXPECT_NEAR(steps + clock.blend(), 600, 0.001) << rate;
        // An hour is 216,000 steps, of which fewer than 60 may be handed out.
        EXPECT_LT(clock.advance(3600), 60);
    }
}

}  // namespace
}  // namespace engine
