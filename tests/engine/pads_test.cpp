/*
 * Plugs a virtual SDL game controller in, works its buttons and stick, and follows the effect
 * through Pads into Input. Each pump passes the waiting SDL events on and then begins a step,
 * which is when Input shows them.
 */
#include "engine/platform/pads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(Pads, AVirtualPadIsPluggedInSteersByStickAndDpadAndIsPulledOut) {
    Input input;
    Pads pads;
    const auto pump = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) pads.translate(event, input);
        input.beginStep();
    };
    // Takes in pads that are really attached, so the virtual one gets the next free position.
    pump();
    const int pad = static_cast<int>(input.joystickNames().size());

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    pump();
    ASSERT_EQ(std::ssize(input.joystickNames()), pad + 1);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    pump();
    EXPECT_TRUE(input.padWentDown(pad, "PAUSE"));

    // Up is negative. The moves build on each other: -12000 does not press UP from rest but keeps
    // it held after -30000, and the D-pad holds it with the stick at 0.
    const struct {
        Sint16 stick;
        bool dpad, isUp;
    } moves[] = {{-12000, false, false}, {-30000, false, true}, {-12000, false, true},
                 {-30000, true, true},   {0, true, true},       {0, false, false}};
    for (const auto& [stick, dpad, isUp] : moves) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, stick);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, dpad);
        pump();
        EXPECT_EQ(input.isPadHeld(pad, "UP"), isUp) << stick << " " << dpad;
    }

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(std::ssize(input.joystickNames()), pad);
}

}  // namespace
}  // namespace engine
