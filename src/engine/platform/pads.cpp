/*
 * Turns SDL's controller events into changes of named actions and posts them to the input. Open
 * controllers are kept by instance id, each with one set of actions for its buttons and one for
 * its stick. An event updates one set, and only differences in the union of both are posted.
 * Letting go of the d-pad's left while the stick still points left therefore posts nothing.
 */
#include "engine/platform/pads.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadAction> buttonTable[] = {
    {SDL_CONTROLLER_BUTTON_A, PadAction::btnA},           {SDL_CONTROLLER_BUTTON_B, PadAction::btnB},
    {SDL_CONTROLLER_BUTTON_X, PadAction::btnX},           {SDL_CONTROLLER_BUTTON_Y, PadAction::btnY},
    {SDL_CONTROLLER_BUTTON_START, PadAction::pause},      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadAction::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadAction::down},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadAction::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadAction::right},
};

struct StickDirection {
    SDL_GameControllerAxis axis;
    int sign;
    PadAction action;
};

// SDL's vertical axis grows downwards, so up has the negative sign.
constexpr StickDirection stickTable[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, -1, PadAction::left},
    {SDL_CONTROLLER_AXIS_LEFTX, 1, PadAction::right},
    {SDL_CONTROLLER_AXIS_LEFTY, -1, PadAction::up},
    {SDL_CONTROLLER_AXIS_LEFTY, 1, PadAction::down},
};

// The two differ so that a stick resting at the edge does not flutter.
constexpr int pushedFrom = 14000;
// A stick at 12000 does not count when it comes from rest, but still does once it has been past
// 14000.
constexpr int heldFrom = 10000;

}  // namespace

// If this fails there are no pad events, and the game is played with the keys.
Pads::Pads() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Pads::~Pads() {
    // The controllers must be closed before their subsystem shuts down.
    for (const auto& [device, pad] : open) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: connect(event.cdevice.which, input); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Taking the entry out keeps its id and controller at hand for the lines below. A
            // device that was never opened gives an empty one.
            if (const auto gone = open.extract(event.cdevice.which)) {
                SDL_GameControllerClose(gone.mapped().controller);
                input.post(event::PadDisconnected{gone.key()});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: change(event.cbutton.which, event, input); break;
        case SDL_CONTROLLERAXISMOTION: change(event.caxis.which, event, input); break;
    }
}

// The index is only a place in SDL's present list of devices. Later events carry the instance id,
// so that is the key.
void Pads::connect(int index, Input& input) {
    const int device = SDL_JoystickGetDeviceInstanceID(index);
    // A device may be announced again when it is already open. SDL counts openings, and each pad
    // is closed just once.
    SDL_GameController* controller = open.contains(device) ? nullptr : SDL_GameControllerOpen(index);
    if (!controller) return;
    open[device] = {controller};
    const char* name = SDL_GameControllerName(controller);
    input.post(event::PadConnected{device, name ? name : "Pad"});
}

void Pads::change(int device, const SDL_Event& event, Input& input) {
    const auto found = open.find(device);
    if (found == open.end()) return;
    Pad& pad = found->second;
    const Actions before = pad.buttons | pad.stick;

    if (event.type == SDL_CONTROLLERAXISMOTION) {
        for (const auto& [axis, sign, action] : stickTable) {
            // This is the bitset's reference to the bit, not a copy, so the assignment below
            // changes the pad.
            auto isHeld = pad.stick[static_cast<int>(action)];
            if (axis == event.caxis.axis) isHeld = event.caxis.value * sign > (isHeld ? heldFrom : pushedFrom);
        }
    } else {
        for (const auto& [button, action] : buttonTable) {
            if (button == event.cbutton.button) pad.buttons[static_cast<int>(action)] = event.cbutton.state;
        }
    }

    const Actions after = pad.buttons | pad.stick;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) input.post(event::PadChanged{device, static_cast<PadAction>(i), after[i]});
    }
}

}  // namespace engine
